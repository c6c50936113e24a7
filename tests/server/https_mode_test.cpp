// https mode: the server serves its scripts with the certificate it is given, only over TLS, and
// the client config it writes points at the name the certificate gives and the authority that
// signed it.
#include "tests/server/server_fixture.h"
#include "tests/support/test_certificates.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using namespace LocalServer;

namespace {

// Each test has a throwaway authority sign its certificates, writes them as files into a
// ScratchFolder and hands their paths to TestServer::Start in the order certificate, key,
// authority. The first test starts a server for each set of certificate names, compares the client
// config with the port the server reports, then connects as that config says. The second gives one
// server a run of files it has to refuse, and finally a good set.
TlsFiles Written(const TestCertificateFiles& files) { return {files.certificate, files.key, files.authority}; }

TEST(HttpsMode, TheClientConfigNamesTheCertificatesHostAndAuthorityAndTheServerAnswersThere) {
    // names is what the certificate is issued for, host what the config must then say. When a
    // certificate carries both, the address is expected although the DNS name comes first.
    const struct {
        const char* names;
        const char* host;
    } cases[] = {
        {"DNS:localhost,IP:127.0.0.1", "127.0.0.1"},
        {"DNS:localhost", "localhost"},
        {"IP:127.0.0.1", "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        ScratchFolder folder;
        const TestIdentity authority = MakeTestAuthority("Skijump Server Test Authority");
        const TestCertificateFiles files =
            WriteTestCertificateFiles(folder.Path(), "server", authority, IssueServerIdentity(authority, c.names));
        TestServer server(folder.Path() / "server.db");
        ASSERT_TRUE(server.Start(0, Written(files)));
        const std::filesystem::path clientConfig = folder.Path() / "client.json";
        std::string problem;
        ASSERT_TRUE(server.WriteClientConfig(clientConfig, problem)) << problem;

        std::ifstream in(clientConfig);
        // The false turns parse exceptions off, so malformed text gives a discarded value here
        // instead of a throw.
        const nlohmann::json written = nlohmann::json::parse(in, nullptr, false);
        // Start was given port 0, so the real port is known only by asking the running server.
        const int port = server.HttpPort();
        EXPECT_EQ(written["scheme"], "https");
        EXPECT_EQ(written["host"], c.host);
        EXPECT_EQ(written["http_port"], port);
        EXPECT_EQ(written["ca_file"], files.authority.string());
        EXPECT_EQ(written["probe_url"], "https://" + std::string(c.host) + ":" + std::to_string(port) + "/probe");

        httplib::SSLClient secure(c.host, port);
        // The test authority is in no system store; with it set, the handshake succeeds only if
        // the certificate chains to it and covers the host.
        secure.set_ca_cert_path(files.authority.c_str());
        secure.enable_server_certificate_verification(true);
        const httplib::Result reply = secure.Head("/probe");
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        // Same port without TLS. A false Result means no HTTP response came at all, which is
        // stricter than an error status.
        httplib::Client plain("127.0.0.1", port);
        EXPECT_FALSE(plain.Head("/probe")) << "answered in clear";
    }
}

TEST(HttpsMode, DoesNotStartWithACertificateItCannotServe) {
    ScratchFolder folder;
    const TestIdentity authority = MakeTestAuthority("Skijump Server Test Authority");
    const TestCertificateFiles good =
        WriteTestCertificateFiles(folder.Path(), "good", authority, IssueServerIdentity(authority));
    // Properly signed and paired with its own key, so only its names can be the reason to refuse
    // it.
    const TestCertificateFiles elsewhere = WriteTestCertificateFiles(
        folder.Path(), "elsewhere", authority, IssueServerIdentity(authority, "DNS:example.com,IP:10.0.0.1"));
    const TestCertificateFiles other =
        WriteTestCertificateFiles(folder.Path(), "other", authority, IssueServerIdentity(authority));
    const struct {
        const char* what;
        TlsFiles files;
    } cases[] = {
        {"a certificate for another host", Written(elsewhere)},
        {"a key of another certificate", {good.certificate, other.key, good.authority}},
        {"no certificate file", {folder.Path() / "missing.pem", good.key, good.authority}},
        {"no key file", {good.certificate, folder.Path() / "missing.pem", good.authority}},
    };
    TestServer server(folder.Path() / "server.db");
    for (const auto& c : cases) {
        EXPECT_FALSE(server.Start(0, c.files)) << c.what;
        // A refused start must leave no port reported; the last check below relies on the same
        // object being startable after four failures.
        EXPECT_EQ(server.HttpPort(), 0) << c.what;
    }
    EXPECT_TRUE(server.Start(0, Written(good))) << "the same server starts with files it can serve";
}

}  // namespace
