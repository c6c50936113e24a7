// The HTTP client's per-frame poll with 16 requests in flight that a local server holds open, as
// a busy online screen has them, and with none in flight, as in every offline frame. The poll
// runs on the main thread in every frame, so it must stay far below a frame's budget.
#include "engine/core/engine.h"
#include "engine/net/http.h"
#include "engine/net/http_client.h"
#include "tests/engine/net/local_http_server.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

void BM_PollWith16RequestsHeldOpen(benchmark::State& state) {
    constexpr int InFlight = 16;
    LocalHttpServer server;
    Engine engine;
    HttpClient& client = HttpClient::Get();
    std::vector<PendingHttpResponse> pending;
    for (int i = 0; i < InFlight; ++i) {
        HttpRequest request;
        request.method = HttpMethod::GET;
        request.url = server.Url("/hold");
        request.totalTimeout = std::chrono::minutes(10);
        pending.push_back(Http::Send(request));
    }
    // Connected, sent and waiting for their replies before the timing starts.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.HeldSoFar() < InFlight && std::chrono::steady_clock::now() < giveUp) client.Poll();
    if (server.HeldSoFar() < InFlight) state.SkipWithError("the server never held every request");
    for (auto _ : state) client.Poll();
    if (client.InFlight() != InFlight) state.SkipWithError("a request ended while held");
}
BENCHMARK(BM_PollWith16RequestsHeldOpen)->Unit(benchmark::kMicrosecond);

void BM_PollWithNothingInFlight(benchmark::State& state) {
    Engine engine;
    HttpClient& client = HttpClient::Get();
    for (auto _ : state) client.Poll();
}
BENCHMARK(BM_PollWithNothingInFlight)->Unit(benchmark::kNanosecond);

}  // namespace
