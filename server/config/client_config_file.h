// The client config file that points the game at this server (`skijump --server-config FILE`):
// its scheme, host and ports, the authority the client is to trust in https mode, its probe address
// and the secrets of its ServerConfig. It is written to a temporary file beside FILE and renamed over it, so that a
// reader waiting for FILE never sees half of it.
#pragma once

#include "server/config/server_config.h"

#include <filesystem>
#include <string>

namespace LocalServer {

// Where the client finds the server.
struct ClientAddress {
    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int httpPort = 0;
    int matchPort = 0;  // 0: no match server listens
    // The CA file, "ca_file"; none is written when empty, and the client trusts the system's.
    std::filesystem::path caFile;
};

// False with `problem` when the file cannot be written.
bool WriteClientConfigFile(const std::filesystem::path& file, const ServerConfig& config, const ClientAddress& address,
                           std::string& problem);

}  // namespace LocalServer
