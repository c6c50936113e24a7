// RefundTicker: the running server's refund of due payments every second, on a thread of its own,
// so that a payment falls back to its wallet even while no request comes; the same pass pays the
// tournaments' due prizes. Its first pass runs at once, which refunds what fell due while the
// server was stopped. It reads the server clock, so a test that moves the clock sees the next pass
// refund what is then due.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace LocalServer {

class Database;
class ServerClock;
struct TournamentPrizeRules;

class RefundTicker {
public:
    RefundTicker(const Database& database, const ServerClock& clock, const TournamentPrizeRules& prizes)
        : database_(database), clock_(clock), prizes_(prizes) {}
    ~RefundTicker() { Stop(); }
    RefundTicker(const RefundTicker&) = delete;
    RefundTicker& operator=(const RefundTicker&) = delete;

    void Start();
    // Returns once the pass under way, if any, has ended.
    void Stop();

private:
    void Run();

    const Database& database_;
    const ServerClock& clock_;
    const TournamentPrizeRules& prizes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace LocalServer
