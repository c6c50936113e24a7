// The controls make one script fail, answer nothing or answer late, and leave the others alone.
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <chrono>
#include <future>

using namespace LocalServer;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Gives the game data script one known value, so its normal reply is never empty and a reply
// emptied by a control can be told from an ordinary one.
class ControlsTest : public ServerTest {
protected:
    ControlsTest() { server.SetGameData("SR_ID", "7"); }

    // The exact body of an undisturbed reply, which the tests expect again once a control is
    // lifted or a delay has passed.
    const std::string gameData = Reply::Records(Reply::Nul, {{"SR_ID:", "7"}});
};

TEST_F(ControlsTest, AStatusOverrideAnswersThatStatusEmptyUntilItIsEnded) {
    server.SetStatus(Scripts::GameData, 503);
    const httplib::Result failed = PostScript(Scripts::GameData);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 503);
    EXPECT_EQ(failed->body, "");
    EXPECT_EQ(server.RequestLog().back().verdict, "refused:status-override");
    // Sent while the override is still in force, to show that it binds to one script.
    EXPECT_EQ(PostScript(Scripts::DuelPlayersCount)->status, 200);

    // Status 0 lifts the override.
    server.SetStatus(Scripts::GameData, 0);
    EXPECT_EQ(PostScript(Scripts::GameData)->body, gameData);
}

TEST_F(ControlsTest, AnEmptyReplyAnswers200WithNothing) {
    server.SetEmptyReply(Scripts::GameData, true);
    const httplib::Result empty = PostScript(Scripts::GameData);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 200);
    EXPECT_EQ(empty->body, "");
    // Status 200 with an empty body says nothing about the cause; the log names the control.
    EXPECT_EQ(server.RequestLog().back().verdict, "refused:empty-reply");

    server.SetEmptyReply(Scripts::GameData, false);
    EXPECT_EQ(PostScript(Scripts::GameData)->body, gameData);
}

TEST_F(ControlsTest, ADelayHoldsTheReplyBackAtLeastThatLong) {
    server.SetReplyDelay(Scripts::GameData, 300ms);
    // Taken before the request is sent, so the measured span covers the whole delay. Only the
    // lower bound is checked, which a slow machine cannot break.
    const Clock::time_point sent = Clock::now();
    const httplib::Result late = PostScript(Scripts::GameData);
    EXPECT_GE(Clock::now() - sent, 300ms);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->body, gameData);
}

TEST_F(ControlsTest, StoppingTheServerEndsADelayThatARequestWaitsOut) {
    server.SetReplyDelay(Scripts::GameData, 1h);
    // PostScript blocks until the reply comes, so it needs a thread of its own while this one
    // stops the server.
    std::future<httplib::Result> reply = std::async(std::launch::async, [&] { return PostScript(Scripts::GameData); });
    const Clock::time_point stopping = Clock::now();
    server.Stop();
    // Far below the hour of the delay and far above a normal stop, so the test passes only if Stop
    // does not sit the delay out.
    EXPECT_LT(Clock::now() - stopping, 30s);
    // The lambda uses the fixture, so the thread has to end before the test does. What the request
    // got back is left open.
    reply.wait();
}

}  // namespace
