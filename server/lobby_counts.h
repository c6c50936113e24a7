// LobbyCounts: how many players wait for an online world cup and for a duel at each of the four
// stakes, kept in memory. duel_players_count.php reports them; a test sets them, as the match
// server's queues will.
#pragma once

#include <array>
#include <mutex>

namespace LocalServer {

struct DuelCounts {
    int worldCup = 0;
    std::array<int, 4> duelSlots{};  // by the stake selector's slot, 0..3
};

class LobbyCounts {
public:
    void Set(const DuelCounts& counts);
    DuelCounts Get() const;

private:
    mutable std::mutex mutex_;
    DuelCounts counts_;
};

}  // namespace LocalServer
