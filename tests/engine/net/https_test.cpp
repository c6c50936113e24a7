// The https path against a server in this process whose certificate a throwaway authority signed:
// the request goes through only when that authority is the one trusted, a certificate error is an
// ordinary failure, and nothing is ever sent again in clear.
#include "engine/net/http_client.h"

#include "engine/core/game_object.h"
#include "tests/engine/net/asker.h"
#include "tests/engine/net/local_http_server.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/test_certificates.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A CA file for one test run.
class CaFile {
public:
    CaFile(const std::string& name, X509& authority)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".pem")) {
        std::ofstream(path) << PemOf(authority);
    }
    ~CaFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

class HttpsTest : public testing::Test {
protected:
    TestIdentity authority = MakeTestAuthority("Skijump Test Authority");
    TestIdentity otherAuthority = MakeTestAuthority("Another Test Authority");
    TestIdentity identity = IssueServerIdentity(authority);
    CaFile authorityFile{"skijump-net-authority", *authority.certificate};
    CaFile otherAuthorityFile{"skijump-net-other-authority", *otherAuthority.certificate};
    LocalHttpServer secure{identity.certificate.get(), identity.key.get()};
    Engine engine;

    const Asker& Ask(HttpRequest request) {
        auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
        asker->StartCoroutine(asker->Ask(std::move(request)));
        EXPECT_TRUE(PumpFramesUntil(engine, [&] { return HttpClient::Get().InFlight() == 0; }));
        return *asker;
    }
};

TEST_F(HttpsTest, ARequestGoesThroughOnlyWhenTheServersAuthorityIsTrusted) {
    struct Case {
        const char* trusting;
        std::string host;
        std::string caFile;
        HttpFailure failure;
        int answered;
    };
    const Case cases[] = {
        {"the authority that signed it", "127.0.0.1", authorityFile.path, HttpFailure::NONE, 1},
        {"the same, by name", "localhost", authorityFile.path, HttpFailure::NONE, 1},
        {"the system's authorities", "127.0.0.1", "", HttpFailure::CERTIFICATE, 0},
        {"another authority", "127.0.0.1", otherAuthorityFile.path, HttpFailure::CERTIFICATE, 0},
        {"a CA file that is not there", "127.0.0.1", "/nonexistent/skijump-ca.pem", HttpFailure::CERTIFICATE, 0},
    };
    for (const Case& c : cases) {
        const int answeredBefore = secure.Answered();
        HttpRequest request = MakeRequest(HttpMethod::POST, secure.Url("/status/200", c.host));
        request.caFile = c.caFile;
        const Asker& asker = Ask(request);
        ASSERT_TRUE(asker.response) << c.trusting;
        EXPECT_EQ(asker.response->failure, c.failure) << c.trusting << ": " << asker.response->error;
        EXPECT_EQ(asker.response->status, c.failure == HttpFailure::NONE ? 200 : 0) << c.trusting;
        EXPECT_EQ(secure.Answered() - answeredBefore, c.answered) << c.trusting;
    }
}

TEST_F(HttpsTest, AnHttpsAddressOfAPlainServerFailsAndIsNeverSentInClear) {
    const LocalHttpServer plain;
    HttpRequest request =
        MakeRequest(HttpMethod::POST, "https://127.0.0.1:" + std::to_string(plain.Port()) + "/status/200");
    request.caFile = authorityFile.path;
    // The plain server may sit on the handshake's bytes waiting for the end of a request line.
    request.connectTimeout = std::chrono::milliseconds(500);
    const Asker& asker = Ask(request);
    ASSERT_TRUE(asker.response);
    EXPECT_NE(asker.response->failure, HttpFailure::NONE);
    EXPECT_EQ(plain.Answered(), 0);
}

}  // namespace
