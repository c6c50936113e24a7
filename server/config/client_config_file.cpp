/*
 * Builds the client's settings as JSON from the server's config and address, then puts them in
 * place in two steps: a complete temporary file first, a rename second. A failure at either step
 * returns false with the reason in `problem`, and `file` keeps what it held before.
 */
#include "server/config/client_config_file.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace LocalServer {

namespace {

nlohmann::json ClientConfig(const ServerConfig& config, const ClientAddress& address) {
    const std::string base = address.scheme + "://" + address.host + ":" + std::to_string(address.httpPort);
    nlohmann::json client = {{"scheme", address.scheme},
                             {"host", address.host},
                             {"http_port", address.httpPort},
                             {"match_port", address.matchPort},
                             {"secret_key", config.secretKey},
                             {"handshake_marker", config.handshakeMarker},
                             {"enc_iv", config.encIv},
                             {"enc_pass", config.encPass},
                             {"crypto_phrase", config.cryptoPhrase},
                             {"probe_url", base + "/probe"},
                             {"strict_mode", config.strict}};
    if (!address.caFile.empty()) client["ca_file"] = address.caFile.string();
    return client;
}

}  // namespace

bool WriteClientConfigFile(const std::filesystem::path& file, const ServerConfig& config, const ClientAddress& address,
                           std::string& problem) {
    // Unique per writer, so that two servers of one process never share a temporary.
    static std::atomic<int> written = 0;
    std::filesystem::path temporary = file;
    // The process id tells processes apart and the counter tells calls within one apart:
    // "client.json" becomes, say, "client.json.tmp-4211-1". The suffix is appended to the name, so
    // the temporary stays in the target's directory, where a rename can replace the target in one
    // step.
    temporary += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++written);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << ClientConfig(config, address).dump(2) << '\n';
        // This one check covers a failed open, too: the stream is then already in a failed state,
        // the write does nothing and the flush reports it.
        if (!out.flush()) {
            problem = "cannot write " + temporary.string();
            return false;
        }
    }
    // The block above has closed the stream by now, so the whole text is in the temporary before
    // it takes the final name.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // The overload with an error code does not throw, so the caller still gets false and the
        // message about the rename if the removal fails as well.
        std::filesystem::remove(temporary, error);
        problem = "cannot rename " + temporary.string() + " to " + file.string();
        return false;
    }
    return true;
}

}  // namespace LocalServer
