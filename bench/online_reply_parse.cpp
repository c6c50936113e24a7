// The game data reply is the largest that the home screen reads while the player waits: a
// 1,000-record NUL reply (line breaks replaced, records and fields split, every record's key
// compared, the loose lookup run once) must be read in well under a millisecond, and handled
// whole (checked, read, its keys and 990 tiles stored as JSON) in under a millisecond too.
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "foundation/helpers/helper_functions.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/replies/key_lookup.h"
#include "online/replies/reply_records.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Tiles of 13 fields with a line break in their texts, then the keyed values; `firstTid` tells
// one list of tiles from another.
std::string GameDataReply(int firstTid = 0) {
    std::string reply;
    for (int i = firstTid; i < firstTid + 990; ++i)
        reply += "GMODE:\t" + std::to_string(i) + "\t3\tWORLD CUP<br />FINAL\tinfo one\tinfo two\tHINT\t20\t0\t" +
                 "CLOSED\t12\t40\ticon_cup" + '\0';
    for (const char* keyed : {"SR_ID:\t812", "BR:\t0", "BC:\t1", "CT_A:\t3", "SERVER_IP:\t127.0.0.1",
                              "SERVER_PORT:\t40124", "KVR_CUP_TIMERANGE:\t2024-01-01 - 2024-02-01",
                              "KVR_CUP_PRIZES:\t100,50,20", "DISCORD_LINK:\thttps://chat.test/x"}) {
        reply += keyed;
        reply += '\0';
    }
    return reply + "TCJSON:\t{}";
}

void BM_ReadGameDataReply(benchmark::State& state) {
    const std::string body = GameDataReply();
    for (auto _ : state) {
        const std::string text = HelperFunctions::ReplaceBRwithNewline(body);
        const std::vector<ReplyFields> records = ReadRecords(text, '\0');
        int tiles = 0;
        std::string_view revision;
        for (const ReplyFields& record : records) {
            if (HasKey(record, "GMODE:") && record.size() >= 13) ++tiles;
            if (HasKey(record, "SR_ID:") && record.size() >= 2) revision = record[1];
        }
        benchmark::DoNotOptimize(tiles);
        benchmark::DoNotOptimize(revision);
        benchmark::DoNotOptimize(FindKeyValueInResponse(text, "TCJSON:", '\0', '\t'));
    }
    state.counters["records"] = static_cast<double>(ReadRecords(body, '\0').size());
}
BENCHMARK(BM_ReadGameDataReply)->Unit(benchmark::kMicrosecond);

// The handler writes the settings store and asks which scene is active.
struct StoreAndEngine {
    ScratchStore store{"reply"};
    Engine engine;
};

// The refresh every five minutes on the home screen: the same tiles, stored already.
void BM_HandleGameDataReply(benchmark::State& state) {
    StoreAndEngine world;
    const std::string body = GameDataReply();
    GameDataSymchronized::HandleResult(body);
    for (auto _ : state) GameDataSymchronized::HandleResult(body);
    state.counters["tiles"] =
        static_cast<double>(GameDataSymchronized::gmsds ? GameDataSymchronized::gmsds->size() : 0);
    GameDataSymchronized::Reset();
}
BENCHMARK(BM_HandleGameDataReply)->Unit(benchmark::kMicrosecond);

// Other tiles at every reply, each list stored as JSON. It has no goal: new tiles come rarely,
// and a few of them, not a thousand.
void BM_HandleGameDataReplyWithNewTiles(benchmark::State& state) {
    StoreAndEngine world;
    const std::string bodies[] = {GameDataReply(0), GameDataReply(1)};
    size_t next = 0;
    for (auto _ : state) GameDataSymchronized::HandleResult(bodies[next++ % 2]);
    GameDataSymchronized::Reset();
}
BENCHMARK(BM_HandleGameDataReplyWithNewTiles)->Unit(benchmark::kMicrosecond);

}  // namespace
