// The loopback name that a server certificate names, so that the client config the test server
// writes in https mode addresses it by a name its certificate check accepts. The test server asks
// it before it serves https.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace LocalServer {

// "127.0.0.1" when the certificate in the PEM file names that address, else "localhost" when it
// names that host; nothing when it names neither or cannot be read.
std::optional<std::string> CertificateHost(const std::filesystem::path& certificateFile);

}  // namespace LocalServer
