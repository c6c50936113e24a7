// The network module's assertions: requests come from the game's own code, so one without an
// address, a body on a request that carries none, a time-out of nothing, or a request or a poll
// from a thread other than the main one is a programmer's mistake that stops the Checked build.
#include "engine/net/http.h"
#include "engine/net/http_client.h"

#include "tests/support/assert_death_test.h"

#include <functional>
#include <thread>

namespace {

struct Mistake {
    const char* what;
    std::function<void()> make;
    const char* failure;
};

HttpRequest Request(HttpMethod method, const char* url) {
    HttpRequest request;
    request.method = method;
    request.url = url;
    return request;
}

class NetAssertDeathTest : public AssertDeathTest {};

TEST_F(NetAssertDeathTest, ARequestHasAnAddressABodyOnlyOnAPostAndTimeOuts) {
    Engine engine;
    HttpRequest headWithBody = Request(HttpMethod::HEAD, "http://127.0.0.1/");
    headWithBody.body = "x=1";
    HttpRequest noTime = Request(HttpMethod::POST, "http://127.0.0.1/");
    noTime.totalTimeout = std::chrono::milliseconds(0);
    const Mistake mistakes[] = {
        {"no address", [] { Http::Send(Request(HttpMethod::POST, "")); }, "assertion failed: !request.url.empty\\(\\)"},
        {"a body on a HEAD", [&] { Http::Send(headWithBody); },
         "assertion failed: request.body.empty\\(\\) \\|\\| request.method == HttpMethod::POST"},
        {"no total time", [&] { Http::Send(noTime); }, "assertion failed: .*request.totalTimeout.count\\(\\) > 0"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

TEST_F(NetAssertDeathTest, OnlyTheMainThreadSendsAndPolls) {
    Engine engine;
    HttpClient& client = HttpClient::Get();
    const Mistake mistakes[] = {
        {"a send", [] { std::thread([] { Http::Send(Request(HttpMethod::POST, "http://127.0.0.1/")); }).join(); },
         "assertion failed: std::this_thread::get_id\\(\\) == ownerThread"},
        {"a poll", [&] { std::thread([&] { client.Poll(); }).join(); },
         "assertion failed: std::this_thread::get_id\\(\\) == ownerThread"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
