// The HTTP client against a server in this process: replies of every status, what a POST carries,
// the time-outs, refusals, the caps on a reply, many requests at once, and requests given up in
// every way a window can give one up.
#include "engine/net/http_client.h"

#include "engine/core/game_object.h"
#include "engine/net/http_transfer.h"
#include "tests/engine/net/asker.h"
#include "tests/engine/net/local_http_server.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A port of this machine held bound but never listened on, so that a connection to it is refused.
class SilentPort {
public:
    SilentPort() : socketId(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The zero port left by the initializer makes bind take any free port. The number it took
        // is known only once getsockname has written it back into address, in network byte order,
        // hence the ntohs below.
        bind(socketId, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    // The port stays taken for as long as the object lives, so a test keeps its SilentPort until
    // the request to it has ended.
    ~SilentPort() { close(socketId); }
    int port = 0;

private:
    int socketId;
};

class HttpClientTest : public testing::Test {
protected:
    // The engine goes first, and with it the client's connections, then the server.
    LocalHttpServer server;
    // Members are built in the order declared and destroyed in reverse, so moving this above
    // server would let the server go while requests are still open. The client reference comes
    // after it, to be taken while an engine exists.
    Engine engine;
    HttpClient& client = HttpClient::Get();

    // The counter is static and outlives each test, so tests that expect an exact count, such as 0
    // or 16, need it cleared first.
    void SetUp() override { Asker::resumptions = 0; }
    // Starts the routine at once, so a request refused on the spot already has its response when
    // this returns; otherwise frames must run first. A test that destroys the component or its
    // object must not use the pointer after the frame that ends it.
    Asker* Ask(HttpRequest request) {
        auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
        asker->StartCoroutine(asker->Ask(std::move(request)));
        return asker;
    }
    // Returns true without running a frame when nothing is in flight, and false once the pump's
    // time limit has passed.
    bool PumpUntilIdle() {
        return PumpFramesUntil(engine, [&] { return client.InFlight() == 0; });
    }
};

TEST_F(HttpClientTest, AReplyOfAnyStatusResumesItsRoutineInTheFrameWhosePollEndedIt) {
    struct Case {
        HttpMethod method;
        const char* path;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {HttpMethod::POST, "/status/200", 200, "status 200"},
        {HttpMethod::POST, "/status/404", 404, "status 404"},
        {HttpMethod::GET, "/status/500", 500, "status 500"},
        // The connection probe: the status alone.
        {HttpMethod::HEAD, "/status/200", 200, ""},
    };
    for (const Case& c : cases) {
        const Asker* asker = Ask(MakeRequest(c.method, server.Url(c.path)));
        ASSERT_TRUE(PumpUntilIdle()) << c.path;
        ASSERT_TRUE(asker->response) << c.path;
        // The pump checks its condition after each frame and stops at the first with nothing in
        // flight, so the frame count is still that of the frame that ended the request. A routine
        // resumed one frame later would have no response yet above.
        EXPECT_EQ(asker->resumedInFrame, Time::FrameCount()) << c.path;
        EXPECT_EQ(asker->response->failure, HttpFailure::NONE) << c.path;
        EXPECT_EQ(asker->response->status, c.status) << c.path;
        EXPECT_EQ(asker->response->body, c.body) << c.path;
        EXPECT_EQ(asker->response->error, "") << c.path;
    }
    // One for each case, the HEAD included: cpp-httplib serves it from the GET route, whose
    // handler counts it before the reply is written.
    EXPECT_EQ(server.Answered(), 4);
}

TEST_F(HttpClientTest, APostCarriesItsBodyAndHeadersAsSent) {
    HttpRequest request = MakeRequest(HttpMethod::POST, server.Url("/echo"));
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"User-Agent", "DefaultBrowser"},
                       {"Cookie", "DummyCookie"}};
    // Long enough that a client waiting for "100 Continue" would hold it back.
    request.body = "myField=" + std::string(3000, 'a') + "%26%3D+b";
    // The request is passed as a copy, so its body is still here to compare with what the server
    // heard and what came back.
    const Asker* asker = Ask(request);
    ASSERT_TRUE(PumpUntilIdle());
    // Must stop the test when it fails, since the next line reads the first element.
    ASSERT_EQ(server.Echoed().size(), 1u);
    const LocalHttpServer::Heard heard = server.Echoed()[0];
    EXPECT_EQ(heard.method, "POST");
    EXPECT_EQ(heard.body, request.body);
    EXPECT_EQ(heard.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(heard.userAgent, "DefaultBrowser");
    EXPECT_EQ(heard.cookie, "DummyCookie");
    ASSERT_TRUE(asker->response);
    EXPECT_EQ(asker->response->body, request.body);
}

TEST_F(HttpClientTest, ARequestTheServerHoldsPastItsTotalTimeOutFailsAsATimeOut) {
    HttpRequest request = MakeRequest(HttpMethod::GET, server.Url("/hold"));
    request.totalTimeout = std::chrono::milliseconds(300);
    const Asker* asker = Ask(request);
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_TRUE(asker->response);
    EXPECT_EQ(asker->response->failure, HttpFailure::TIME_OUT);
    EXPECT_NE(asker->response->error, "");
    // Shows that the request did reach its handler, so the time ran out while waiting for the
    // reply and not while connecting. That handler stays blocked until the server's destructor
    // releases it.
    EXPECT_EQ(server.HeldSoFar(), 1);
}

TEST_F(HttpClientTest, APortNobodyListensOnFailsAsAConnectionFailure) {
    const SilentPort silent;
    const Asker* asker = Ask(MakeRequest(HttpMethod::POST, "http://127.0.0.1:" + std::to_string(silent.port) + "/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_TRUE(asker->response);
    EXPECT_EQ(asker->response->failure, HttpFailure::CONNECTION);
    EXPECT_EQ(asker->response->status, 0);
    EXPECT_NE(asker->response->error, "");
}

TEST_F(HttpClientTest, PlainHttpOffThisMachineIsRefusedAtOnceAndLogged) {
    // Has to exist before Ask, because the refusal is logged while Ask runs.
    const LogCapture log;
    const Asker* asker = Ask(MakeRequest(HttpMethod::POST, "http://example.invalid/php8/kvr/27/getData.php?uid=7"));
    // The routine went straight on: no frame ran, and nothing is in flight.
    ASSERT_TRUE(asker->response);
    EXPECT_EQ(asker->response->failure, HttpFailure::REFUSED_SCHEME);
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_TRUE(log.HasLine("HTTP REQUEST REFUSED: PLAIN HTTP GOES ONLY TO THIS MACHINE, NOT TO example.invalid"));
}

TEST_F(HttpClientTest, AReplysBodyIsTakenWholeUpToItsCapAndRefusedBeyond) {
    const std::string cap = std::to_string(HttpTransfer::MaxBodyBytes);
    // One byte past the cap, so that the two sizes together pin the limit exactly: the cap itself
    // is taken, the next size refused.
    const std::string overCap = std::to_string(HttpTransfer::MaxBodyBytes + 1);
    struct Case {
        std::string path;
        HttpFailure failure;
        size_t bodySize;
    };
    const Case cases[] = {
        // A hostile 10 MB reply arrives whole, for its reader to refuse.
        {"/body/10000000", HttpFailure::NONE, 10000000},
        {"/chunked/10000000", HttpFailure::NONE, 10000000},
        {"/body/" + cap, HttpFailure::NONE, HttpTransfer::MaxBodyBytes},
        // Refused from its announced length, and cut off as it comes when it announces none.
        {"/body/" + overCap, HttpFailure::TOO_LARGE, 0},
        {"/chunked/" + overCap, HttpFailure::TOO_LARGE, 0},
        {"/header/70000", HttpFailure::TOO_LARGE, 0},
    };
    for (const Case& c : cases) {
        const Asker* asker = Ask(MakeRequest(HttpMethod::GET, server.Url(c.path)));
        ASSERT_TRUE(PumpUntilIdle()) << c.path;
        ASSERT_TRUE(asker->response) << c.path;
        EXPECT_EQ(asker->response->failure, c.failure) << c.path;
        // A reply refused as too large hands over an empty body, even when part of it had already
        // come in chunks.
        EXPECT_EQ(asker->response->body.size(), c.bodySize) << c.path;
    }
}

TEST_F(HttpClientTest, SixtyFourRequestsAtOnceAllComeBackEachWithItsOwnReply) {
    std::vector<const Asker*> askers;
    for (int i = 0; i < 64; ++i) {
        HttpRequest request = MakeRequest(HttpMethod::POST, server.Url("/echo"));
        request.body = "n=" + std::to_string(i);
        askers.push_back(Ask(request));
    }
    // A request counts as in flight from the moment it is sent, before any frame has polled. The
    // server has 24 handler threads, so with 64 requests some wait their turn there.
    EXPECT_EQ(client.InFlight(), 64u);
    ASSERT_TRUE(PumpUntilIdle());
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(askers[i]->response) << i;
        EXPECT_EQ(askers[i]->response->failure, HttpFailure::NONE) << i;
        EXPECT_EQ(askers[i]->response->status, 200) << i;
        // Each body is different, "n=0" to "n=63", so a reply handed to the wrong routine would
        // show here.
        EXPECT_EQ(askers[i]->response->body, "n=" + std::to_string(i));
    }
    EXPECT_EQ(server.Echoed().size(), 64u);
}

TEST_F(HttpClientTest, ARequestGivenUpBeforeItsReplyLeavesNothingBehindAndNeverResumes) {
    struct GivingUp {
        const char* way;
        std::function<void(Asker&)> giveUp;
    };
    const GivingUp ways[] = {
        {"the routine stopped", [](Asker& asker) { asker.StopAllCoroutines(); }},
        {"the component destroyed", [](Asker& asker) { Destroy(&asker); }},
        {"the object destroyed", [](Asker& asker) { Destroy(&asker.GetGameObject()); }},
        {"the object deactivated", [](Asker& asker) { asker.GetGameObject().SetActive(false); }},
    };
    for (const GivingUp& w : ways) {
        Asker* asker = Ask(MakeRequest(HttpMethod::GET, server.Url("/hold")));
        // No frame has run since Ask, and a request goes out only with a poll, so this count
        // cannot include it yet. The wait below then ends when this very request is in its
        // handler.
        const int held = server.HeldSoFar();
        ASSERT_TRUE(PumpFramesUntil(engine, [&] { return server.HeldSoFar() == held + 1; })) << w.way;
        w.giveUp(*asker);
        // A destruction takes effect at the end of the frame.
        engine.RunFrame();
        EXPECT_EQ(client.InFlight(), 0u) << w.way;
    }
    // The late replies go out to closed connections.
    server.Release();
    // Each of the four ways left one handler blocked. Once released, each counts itself as
    // answered before its reply is written, so the extra frames that follow give a late reply the
    // time to resume a routine wrongly.
    ASSERT_TRUE(PumpFramesUntil(engine, [&] { return server.Answered() == 4; }));
    engine.RunFrames(10);
    EXPECT_EQ(Asker::resumptions, 0);
}

TEST_F(HttpClientTest, RequestsGivenUpAtEveryStageLeaveNoTransferBehind) {
    std::vector<Asker*> beforeAnyPoll;
    std::vector<Asker*> atTheServer;
    for (int i = 0; i < 16; ++i) beforeAnyPoll.push_back(Ask(MakeRequest(HttpMethod::GET, server.Url("/hold"))));
    // Sixteen held requests leave eight of the server's 24 handler threads free. Holding 24 or
    // more could keep the status requests below from ever being answered, and the wait for their
    // resumptions would time out.
    for (int i = 0; i < 16; ++i) atTheServer.push_back(Ask(MakeRequest(HttpMethod::GET, server.Url("/hold"))));
    for (int i = 0; i < 16; ++i) Ask(MakeRequest(HttpMethod::POST, server.Url("/status/200")));
    for (Asker* asker : beforeAnyPoll) asker->StopAllCoroutines();
    // Stopping a routine drops its request at once, without a frame: 48 were sent, 16 stopped, 32
    // remain.
    EXPECT_EQ(client.InFlight(), 32u);
    // Both conditions are needed: the second group has reached the server and the third has
    // finished, which leaves 32 - 16 = 16 in flight.
    ASSERT_TRUE(PumpFramesUntil(engine, [&] { return server.HeldSoFar() == 16 && Asker::resumptions == 16; }));
    EXPECT_EQ(client.InFlight(), 16u);
    for (Asker* asker : atTheServer) Destroy(&asker->GetGameObject());
    engine.RunFrame();
    EXPECT_EQ(client.InFlight(), 0u);
    // The requests stopped before any poll never reached the server.
    server.Release();
    engine.RunFrames(10);
    // The hold route counts arrivals even after the release, so a stopped request that still went
    // out would raise this above 16.
    EXPECT_EQ(server.HeldSoFar(), 16);
    EXPECT_EQ(Asker::resumptions, 16);
}

// Does not use the fixture, whose engine lives until the test is over: here it has to end midway,
// in the inner scope, while the server outlives it. The counter is therefore reset by hand.
TEST(HttpClientEnd, AnEngineEndingWithRequestsInFlightResumesNoRoutine) {
    LocalHttpServer server;
    Asker::resumptions = 0;
    {
        Engine engine;
        for (int i = 0; i < 16; ++i) {
            auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
            asker->StartCoroutine(asker->Ask(MakeRequest(HttpMethod::GET, server.Url("/hold"))));
        }
        ASSERT_TRUE(PumpFramesUntil(engine, [&] { return server.HeldSoFar() == 16; }));
        EXPECT_EQ(HttpClient::Get().InFlight(), 16u);
    }
    // Read after the engine is gone, which works because the counter is static and belongs to no
    // component.
    EXPECT_EQ(Asker::resumptions, 0);
}

}  // namespace
