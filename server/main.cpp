// skijump-testserver: the local test server as a process of its own, for a person (tools/server) or
// a test that starts it. It serves until SIGINT or SIGTERM, then stops cleanly and exits 0. With
// --tls-cert and --tls-key it serves https, and the client config it writes names the CA file of
// --tls-ca.
// --match-port is kept for the match server to come: nothing listens on it yet, and the client
// config file says 0.
#include "server/scripts/script_table.h"
#include "server/test_server.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include <pthread.h>

using namespace LocalServer;

namespace {

constexpr const char* Usage =
    "usage: skijump-testserver --db FILE [--config server.json] [--http-port N] [--match-port N]"
    " [--client-config OUT] [--tls-cert FILE --tls-key FILE [--tls-ca FILE]]\n";

std::optional<std::map<std::string, std::string>> Options(int argc, char** argv) {
    static const char* const Known[] = {"--db",       "--config",  "--http-port", "--match-port", "--client-config",
                                        "--tls-cert", "--tls-key", "--tls-ca"};
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc || std::find(std::begin(Known), std::end(Known), name) == std::end(Known))
            return std::nullopt;
        options[name] = argv[i + 1];
    }
    if (!options.contains("--db")) return std::nullopt;
    const bool tls = options.contains("--tls-cert");
    if (options.contains("--tls-key") != tls || (options.contains("--tls-ca") && !tls)) return std::nullopt;
    return options;
}

// The port of option `name`, 0 when it is not given, -1 when it is no port.
int Port(const std::map<std::string, std::string>& options, const std::string& name) {
    const auto found = options.find(name);
    if (found == options.end()) return 0;
    const std::string& text = found->second;
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port > 65535) return -1;
    return port;
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "skijump-testserver: %s\n", problem.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Options(argc, argv);
    const int httpPort = options ? Port(*options, "--http-port") : -1;
    const int matchPort = options ? Port(*options, "--match-port") : -1;
    if (httpPort < 0 || matchPort < 0) {
        std::fputs(Usage, stderr);
        return 2;
    }

    ServerConfig config;
    if (options->contains("--config")) {
        std::string problem;
        std::optional<ServerConfig> loaded = ServerConfig::Load(options->at("--config"), problem);
        if (!loaded) return Fail(problem);
        config = std::move(*loaded);
    }

    // Blocked before any thread starts, so that every thread inherits the mask and the signals
    // reach only the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::optional<TlsFiles> tls;
    if (options->contains("--tls-cert")) {
        const auto authority = options->find("--tls-ca");
        tls = TlsFiles{options->at("--tls-cert"), options->at("--tls-key"),
                       authority == options->end() ? "" : authority->second};
    }

    try {
        TestServer server(options->at("--db"), std::move(config));
        if (!server.Start(httpPort, tls)) {
            if (tls)
                return Fail("cannot serve https on port " + std::to_string(httpPort) + " with " +
                            tls->certificate.string() + " and " + tls->key.string() +
                            " (a certificate for 127.0.0.1 or localhost and its key)");
            return Fail("cannot listen on port " + std::to_string(httpPort));
        }
        if (options->contains("--client-config")) {
            std::string problem;
            if (!server.WriteClientConfig(options->at("--client-config"), problem)) return Fail(problem);
        }
        std::printf("skijump-testserver: serving %s://127.0.0.1:%d%s\n", tls ? "https" : "http", server.HttpPort(),
                    std::string(BasePath).c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
    } catch (const DatabaseError& error) {
        return Fail(error.what());
    }
    return 0;
}
