// The request frame every script request travels in: what a POST carries, the frame it waits,
// which replies reach the handler and which take the failure path, and that a game without a
// server sends nothing at all.
#include "online/sync/request_frame.h"

#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "foundation/settings/global_variables.h"
#include "tests/engine/net/local_http_server.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Holds the routines, as "ServerCOM" does in the game.
class Holder : public Component {};

// Each request ends in one of two marks: the reply handler fills reply, or the failure handler
// sets failed. Both stay set until a test clears them, so a test that sends more than once has to
// reset them first.
class RequestFrameTest : public EngineStoreTest {
protected:
    // The config has to name a server, because with an empty one SendScriptRequest fails at once
    // without sending. The requests themselves go to the addresses that http.Url gives.
    void SetUp() override {
        EngineStoreTest::SetUp();
        ServerConfig config;
        config.scheme = "http";
        config.host = "127.0.0.1";
        GlobalVariables::SetServerConfig(config);
        holder = GameObject::Create("ServerCOM")->AddComponent<Holder>();
    }
    // Both handlers capture the fixture, so it has to outlive the routine that Holder runs.
    void Send(const std::string& address) {
        holder->StartCoroutine(SendScriptRequest(
            address, [this](const std::string& text) { reply = text; }, [this] { failed = true; }));
    }
    // Stops on either outcome, so a test still has to check which of the two came.
    bool Ended() {
        return PumpFramesUntil(*engine, [this] { return reply || failed; });
    }

    LocalHttpServer http;
    Holder* holder = nullptr;
    std::optional<std::string> reply;
    bool failed = false;
};

TEST_F(RequestFrameTest, PostsTheFormWithTheThreeHeadersAFrameLaterAndHandsTheReplyOver) {
    Send(http.Url("/echo?uid=player+one"));
    // The client does not exist yet at this point, so no request can have left in the starting
    // frame. One frame later it exists with one request in flight.
    EXPECT_EQ(HttpClient::Find(), nullptr) << "sent in the frame it was started";
    engine->RunFrame();
    ASSERT_NE(HttpClient::Find(), nullptr);
    EXPECT_EQ(HttpClient::Find()->InFlight(), 1u);
    ASSERT_TRUE(Ended());

    // The echo address answers with the body it was sent, so the reply is the form itself.
    EXPECT_EQ(reply, "myField=myData");
    ASSERT_EQ(http.Echoed().size(), 1u);
    const LocalHttpServer::Heard heard = http.Echoed().front();
    EXPECT_EQ(heard.method, "POST");
    EXPECT_EQ(heard.body, "myField=myData");
    EXPECT_EQ(heard.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(heard.userAgent, "DefaultBrowser");
    EXPECT_EQ(heard.cookie, "DummyCookie");
}

TEST_F(RequestFrameTest, AStatusOf400OrMoreTakesTheFailurePathAndLogsTheScriptWithoutItsQuery) {
    // 399 and 400 sit on either side of the limit: 399 still reaches the reply handler, 400 takes
    // the failure path.
    const struct {
        int status;
        bool fails;
    } cases[] = {{200, false}, {399, false}, {400, true}, {404, true}, {500, true}};
    for (const auto& c : cases) {
        // Without this reset, Ended would return at once on the outcome of the previous status.
        reply.reset();
        failed = false;
        LogCapture log;
        const std::string script = "/status/" + std::to_string(c.status);
        Send(http.Url(script + "?uid=secret-id"));
        ASSERT_TRUE(Ended()) << c.status;
        EXPECT_EQ(failed, c.fails) << c.status;
        EXPECT_EQ(reply.has_value(), !c.fails) << c.status;
        EXPECT_EQ(log.Contains(LogLevel::WARNING, script), c.fails) << c.status;
        // The warning names the script's path, but the uid in the query must not reach the log at
        // any level.
        EXPECT_FALSE(log.Contains("secret-id")) << c.status;
    }
}

TEST_F(RequestFrameTest, NoConnectionTakesTheFailurePath) {
    std::string address;
    {
        // The inner scope destroys this server before the request is sent, which leaves an address
        // where nothing listens.
        LocalHttpServer gone;
        address = gone.Url("/echo");
    }
    Send(address);
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(failed);
}

TEST_F(RequestFrameTest, WithoutAServerNothingIsSentAndTheFailurePathRunsAtOnceUnlogged) {
    GlobalVariables::SetServerConfig({});
    LogCapture log;
    Send(http.Url("/echo"));
    // Checked before a frame has run: the failure handler is called inside StartCoroutine, not a
    // frame later.
    EXPECT_TRUE(failed);
    // These frames give a request that was merely delayed the time to show up.
    engine->RunFrames(3);
    EXPECT_EQ(HttpClient::Find(), nullptr);
    EXPECT_EQ(http.Answered(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RequestFrameTest, AHandlerThatThrowsIsLoggedAndTheRoutineStillEnds) {
    LogCapture log;
    // The throwing handler sets neither reply nor failed, so the test waits on the routine's
    // handle instead of calling Ended.
    RoutineHandle routine = holder->StartCoroutine(
        SendScriptRequest(http.Url("/echo"), [](const std::string&) { throw std::runtime_error("bad record"); }));
    ASSERT_TRUE(PumpFramesUntil(*engine, [&] { return !holder->IsRoutineRunning(routine); }));
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "bad record"));
}

}  // namespace
