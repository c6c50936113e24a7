/*
 * Repeats one database transaction on a background thread until Stop sets a flag and wakes it. The
 * mutex guards that flag, not the database work.
 */
#include "server/refund_ticker.h"

#include "server/db/database.h"
#include "server/server_clock.h"
#include "server/tables/payment_refunds.h"
#include "server/tournaments/tournament_payout.h"

#include <chrono>
#include <cstdio>

namespace LocalServer {

namespace {

constexpr std::chrono::seconds TickInterval{1};

}  // namespace

void RefundTicker::Start() {
    // A second Start while the thread runs does nothing; after Stop has joined it, Start can run
    // it again.
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void RefundTicker::Stop() {
    if (!thread_.joinable()) return;
    {
        // Set under the mutex, so the change cannot slip between Run's test of the flag and its
        // sleep, where the wake would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void RefundTicker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Unlocked during the pass, so that Stop can set the flag meanwhile; the wait below then
        // sees it without sleeping.
        lock.unlock();
        try {
            database_.Transaction([this](Connection& db) {
                RefundDuePayments(db, clock_.Now());
                PayDueTournamentPrizes(db, clock_.Now(), prizes_);
            });
        } catch (const DatabaseError& error) {
            // The next pass, or the next request, tries again.
            std::fprintf(stderr, "skijump-testserver: refunds: %s\n", error.what());
        }
        lock.lock();
        wake_.wait_for(lock, TickInterval, [this] { return stopping_; });
    }
}

}  // namespace LocalServer
