#include "server/config/client_config_file.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace LocalServer {

namespace {

constexpr const char* Host = "127.0.0.1";

nlohmann::json ClientConfig(const ServerConfig& config, int httpPort, int matchPort) {
    const std::string address = std::string("http://") + Host + ":" + std::to_string(httpPort);
    return {{"scheme", "http"},
            {"host", Host},
            {"http_port", httpPort},
            {"match_port", matchPort},
            {"secret_key", config.secretKey},
            {"handshake_marker", config.handshakeMarker},
            {"enc_iv", config.encIv},
            {"enc_pass", config.encPass},
            {"crypto_phrase", config.cryptoPhrase},
            {"probe_url", address + "/probe"}};
}

}  // namespace

bool WriteClientConfigFile(const std::filesystem::path& file, const ServerConfig& config, int httpPort, int matchPort,
                           std::string& problem) {
    // Unique per writer, so that two servers of one process never share a temporary.
    static std::atomic<int> written = 0;
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++written);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << ClientConfig(config, httpPort, matchPort).dump(2) << '\n';
        if (!out.flush()) {
            problem = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        problem = "cannot rename " + temporary.string() + " to " + file.string();
        return false;
    }
    return true;
}

}  // namespace LocalServer
