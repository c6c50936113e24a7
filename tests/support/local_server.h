// LocalServerRun: the local test server embedded in a test, on a fresh database in a folder of its
// own, with the client config file that points the game at it (`--server-config`); over https, it
// serves with a certificate of an authority made for the run, whose CA file the config names. The
// online services' tests and the game's runs against a server use it; their test binaries link the
// server's library and the test certificates. Header-only, since the other binaries do not.
#pragma once

#include "server/test_server.h"
#include "tests/support/test_certificates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

class LocalServerRun {
public:
    enum class Transport { Http, Https };

    explicit LocalServerRun(Transport transport = Transport::Http, LocalServer::ServerConfig config = {})
        : folder(std::filesystem::temp_directory_path() / ("skijump-server-" + std::to_string(std::random_device{}()))),
          server((std::filesystem::create_directories(folder), folder / "server.db"), std::move(config)) {
        std::optional<LocalServer::TlsFiles> tls;
        if (transport == Transport::Https) {
            const TestIdentity authority = MakeTestAuthority("Skijump Local Server Authority");
            const TestCertificateFiles files =
                WriteTestCertificateFiles(folder, "server", authority, IssueServerIdentity(authority));
            tls = LocalServer::TlsFiles{files.certificate, files.key, files.authority};
        }
        EXPECT_TRUE(server.Start(0, tls));
        std::string problem;
        EXPECT_TRUE(server.WriteClientConfig(ConfigFile(), problem)) << problem;
    }
    ~LocalServerRun() {
        server.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    LocalServerRun(const LocalServerRun&) = delete;
    LocalServerRun& operator=(const LocalServerRun&) = delete;

    std::filesystem::path ConfigFile() const { return folder / "client.json"; }
    // The scripts the server was asked for, oldest first.
    std::vector<std::string> Scripts() const {
        std::vector<std::string> scripts;
        for (const LocalServer::RequestLogRow& row : server.RequestLog()) scripts.push_back(row.script);
        return scripts;
    }

    std::filesystem::path folder;
    LocalServer::TestServer server;
};
