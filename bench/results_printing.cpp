// Printing a 50-row results table: the sort by the view's order, the places, each row's texts
// and rewards and the pinned row, as after every turn of a tournament with the built-in field.
// Target: under 5 ms.
#include "app/process_state.h"
#include "competition/match/match_model.h"
#include "competition/printing/results_printer.h"
#include "foundation/games/game_model.h"
#include "foundation/scenes/scenes_numeration.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int Competitors = 50;

// Builds a tournament on one built-in hill whose results are fixed, yet arrive out of order, so
// the sort has real work. 37 shares no factor with 50, so the 50 lengths are all different, from
// 100 to 149; 53 shares none with 70, so the scores differ too, within 90 to 159. Competitor 1
// gets 137 and 143, competitor 2 gets 124 and 126.
std::unique_ptr<GameModel> FiftyCompetitors() {
    auto game = std::make_unique<GameModel>();
    game->gameType = GameMode::TOURNAMENT;
    game->match = std::make_unique<MatchModel>(0);
    game->match->SetHillsIDs({HillPick(DataModel::HillType::BUILT_IN, 0, 0)});
    for (int i = 0; i < Competitors; ++i) {
        game->match->AddPlayer(CompetitorMember("uid-" + std::to_string(i), i, "Jumper Number " + std::to_string(i),
                                                DataModel::Countries::NORWAY, Participant::CPU, 1,
                                                static_cast<uint16_t>(i + 1), 0, 1, {1, 1, 1}, {1, 1, 1}));
        // Relies on AddPlayer putting the new competitor last in the list.
        CompetitorMember* c = game->match->GetPlayers().back();
        // A copy: the length and score set on it reach the competitor through SetScoreDirectly.
        CompetitorResult r = c->GetResult(0);
        r.Length1 = 100.0f + static_cast<float>(i * 37 % 50);
        r.OverallScore = 90.0f + static_cast<float>(i * 53 % 70);
        c->SetScoreDirectly(r);
        c->OverrideOverallScore(r.OverallScore);
    }
    return game;
}

void BM_PrintFiftyRowTable(benchmark::State& state) {
    ResetProcessState();
    const std::unique_ptr<GameModel> game = FiftyCompetitors();
    TableRewards rewards;
    rewards.ratingUpdate = true;
    rewards.pointsRewardsonEach = {{1, 100}, {2, 80}, {3, 60}};
    rewards.coinsRewardsonEach = {{1, 50}, {2, 30}};
    PrintContext context;
    context.scene = ScenesNumeration::ResultsScene;
    // A plain pointer: `game` keeps ownership and has to outlive the loop.
    context.game = game.get();
    context.distanceRounding = 2;
    for (auto _ : state) {
        // Bound by reference, so no copy of the table is added here to the timed work.
        const PrintedTable& table =
            ResultsPrinter::PrintResults(ResultManager::ResultsViewType::COMPETITION, context, &rewards);
        benchmark::DoNotOptimize(table.rows.data());
    }
    // Read before the reset below, while the last printed table still stands.
    state.counters["rows"] = static_cast<double>(ResultsPrinter::lastTable.rows.size());
    ResetProcessState();
}
BENCHMARK(BM_PrintFiftyRowTable)->Unit(benchmark::kMillisecond);

}  // namespace
