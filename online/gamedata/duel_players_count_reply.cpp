/*
 * Turns a TAB-separated list of counts into store entries, choosing each key by position alone.
 * Once the list is long enough, each field is read and stored independently.
 */
#include "online/gamedata/duel_players_count_reply.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view What = "DUEL PLAYERS COUNT";
constexpr size_t LargestReply = 4 * 1024;
// The world cup and the four duel stakes: a shorter list is a reply cut short.
constexpr size_t FewestCounts = 5;

// The duel slots start one place after the world cup, so position 3 is stored as
// Duel_players_count2.
std::string CountKey(size_t position) {
    return position == 0 ? "World_Cup_players_count" : "Duel_players_count" + std::to_string(position - 1);
}

}  // namespace

void StoreDuelPlayersCount(std::string_view reply) {
    if (!ReplyReadable(reply, LargestReply, What)) return;
    const std::vector<std::string_view> counts = SplitRecords(reply, '\t');
    if (counts.size() < FewestCounts) {
        LogRefusedReply(What, std::to_string(counts.size()) + " counts");
        return;
    }
    // Runs over the full list, not just the required five: a sixth count goes to
    // Duel_players_count4.
    for (size_t i = 0; i < counts.size(); ++i) {
        if (const std::optional<int> count = ReadInt(counts[i]))
            Store::Current().SetInt(CountKey(i), *count);
        else
            Log::Warning("DUEL PLAYERS COUNT " + std::to_string(i) + " NOT A NUMBER");
    }
}
