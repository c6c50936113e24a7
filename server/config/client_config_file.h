// The client config file that points the game at this server (`skijump --server-config FILE`):
// plain http to 127.0.0.1 on the server's port, its probe address and the secrets of its
// ServerConfig. It is written to a temporary file beside FILE and renamed over it, so that a
// reader waiting for FILE never sees half of it.
#pragma once

#include "server/config/server_config.h"

#include <filesystem>
#include <string>

namespace LocalServer {

// `matchPort` 0 says that no match server listens. False with `problem` when the file cannot be
// written.
bool WriteClientConfigFile(const std::filesystem::path& file, const ServerConfig& config, int httpPort, int matchPort,
                           std::string& problem);

}  // namespace LocalServer
