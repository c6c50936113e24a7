/*
 * Turns the competitors of the current match into a table of ready texts, for one competition or
 * for the overall standings. PrintResults picks title and sorting order from the view, the scene
 * and the game mode, sorts, and then makes one row per competitor, with a pinned row beside them.
 * View, page and last table are shared static state, so RefreshResults can repeat the last print
 * and Reset has to clear it.
 */
#include "competition/printing/results_printer.h"

#include "competition/match/match_model.h"
#include "competition/panel/score_panel_texts.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/flags_loader.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"

#include <algorithm>
#include <climits>

namespace {

using ViewType = ResultManager::ResultsViewType;

struct TitleAndOrder {
    std::string title;
    SortingOrder order;
};

// A finished SEASON reads "SEASON FINAL RESULTS". TC has no title here and is sorted by points
// unless the config's orderType is other than 0.
TitleAndOrder Standings(GameMode mode, bool finished, const TableRewards* config) {
    const std::string final = finished ? "FINAL " : "";
    switch (mode) {
    case GameMode::TOURNAMENT: return {"TOURNAMENT " + final + "RESULTS", SortingOrder::SCORES_ALL};
    case GameMode::SEASON: return {"SEASON " + final + "RESULTS", SortingOrder::POINTS};
    case GameMode::DUEL: return {"DUEL " + final + "RESULTS", SortingOrder::SCORES_ALL};
    case GameMode::WORLD_CUP_ONLINE: return {"WORLD CUP " + final + "RESULTS", SortingOrder::POINTS};
    case GameMode::TC: return {"", !config || config->orderType == 0 ? SortingOrder::POINTS : SortingOrder::SCORES_ALL};
    default: return {"", SortingOrder::SCORES_ALL};
    }
}

TitleAndOrder Competition(int scene, const TableRewards* config) {
    // cid counts from 0 and the title from 1: cid 2 with a cCount of 8 reads "COMPETITION 3 / 8".
    if (scene == ScenesNumeration::KVRCup && config)
        return {config->nameWithSeason + "\nCOMPETITION " + std::to_string(ResultsPrinter::cid + 1) + " / " +
                    std::to_string(config->cCount),
                SortingOrder::SCORE};
    return {scene == ScenesNumeration::ResultsScene ? "COMPETITION RESULTS" : "", SortingOrder::SCORE};
}

// The rewards column of the final standings, from the rewards being shown.
void StandingsRewards(PrintedRow& row) {
    row.stateShown = false;
    const std::optional<TableRewards>& t = ResultsPrinter::t;
    if (!t) return;
    // Both ends count: with badgesMin 1 and badgesMax 3, keys 1, 2 and 3 get the badge.
    if (row.key >= t->badgesMin && row.key <= t->badgesMax) {
        row.rewards += "BADGE\n";
        row.hasRewards = true;
    }
    // An entry of 0 coins is no reward here.
    if (auto coins = t->coinsRewardsonEnd.find(row.key); coins != t->coinsRewardsonEnd.end() && coins->second > 0) {
        row.rewards += "<sprite=0> " + std::to_string(coins->second);
        row.hasRewards = true;
    }
}

void CompetitionRewards(PrintedRow& row, const TableRewards* config) {
    // Without a config there are no rewards, and RowFor writes "NO REWARDS".
    if (!config) return;
    if (config->ratingUpdate) {
        row.rewards += "RATING [+-]\n";
        row.hasRewards = true;
    }
    if (auto points = config->pointsRewardsonEach.find(row.key); points != config->pointsRewardsonEach.end()) {
        row.rewards += "POINTS [+" + std::to_string(points->second) + "]\n";
        row.hasRewards = true;
    }
    if (auto coins = config->coinsRewardsonEach.find(row.key); coins != config->coinsRewardsonEach.end()) {
        if (coins->second > 0) row.rewards += "<sprite=0> " + std::to_string(coins->second);
        row.hasRewards = true;
    }
}

// The texts of one row: the place and the score by the table's order.
void FillTexts(PrintedRow& row, const CompetitorMember& c, SortingOrder order, int hill, int rounding) {
    const CompetitorResult result = c.GetResult(hill);
    // SCORE ranks a single hill; the other orders take the cup position. The score below follows
    // the same split, while the distances come from the given hill in every order.
    const int place = order == SortingOrder::SCORE ? c.GetPosition(hill) : c.GetCupPosition();
    row.place = std::to_string(place);
    row.name = c.name;
    row.nation = FlagsLoader::GetShortcut(c.nation);
    row.distance1 = ScorePanelTexts::Distance(result.Length1, rounding);
    row.distance2 = ScorePanelTexts::Distance(result.Length2, rounding);
    row.score = order == SortingOrder::POINTS  ? std::to_string(c.GetOverallPoints())
                : order == SortingOrder::SCORE ? FormatFixed(result.OverallScore, 1)
                                               : FormatFixed(c.GetOverallScore(), 1);
}

// The key is the row's number across all pages, and the rewards are looked up by it, not by the
// place that is printed.
PrintedRow RowFor(CompetitorMember& c, int key, ViewType view, SortingOrder order, int hill, int rounding,
                  const TableRewards* config) {
    PrintedRow row;
    row.competitor = &c;
    row.key = key;
    if (view == ViewType::STANDINGS_FINAL)
        StandingsRewards(row);
    else
        CompetitionRewards(row, config);
    row.desc = row.hasRewards ? "REWARDS:" : "NO REWARDS";
    if (!row.hasRewards) row.rewards.clear();
    FillTexts(row, c, order, hill, rounding);
    return row;
}

// The local player's own row: shown once landed, kept while ENDED, hidden while waiting.
bool Pins(const CompetitorMember& c, int pinnedOrder) {
    // PrintResults starts pinnedOrder at INT_MIN, so the first landed or ended player is pinned
    // and a waiting one cannot be the first.
    switch (c.state()) {
    case PlayerState::State::LANDED: return c.orderNumber != pinnedOrder;
    case PlayerState::State::ENDED: return c.orderNumber > pinnedOrder;
    default: return c.orderNumber < pinnedOrder;
    }
}

}  // namespace

// The table is built aside and replaces lastTable at the end. The returned reference points to
// that shared table, so the next print changes what the caller sees.
const PrintedTable& ResultsPrinter::PrintResults(ViewType type, const PrintContext& context,
                                                 const TableRewards* config) {
    ResultManager::view_type = type;
    const bool printedHere = context.scene == ScenesNumeration::PlayScene ||
                             context.scene == ScenesNumeration::ResultsScene ||
                             context.scene == ScenesNumeration::KVRCup;
    MatchModel* match = context.game ? context.game->match.get() : nullptr;
    // In another scene or without a match the previous table is returned unchanged. view_type has
    // been set by then, but _last_type has not, so a refresh repeats the last view that got past
    // this check.
    if (!printedHere || !match) return lastTable;
    _last_type = type;
    PrintedTable table;
    table.view = type;
    table.customBarsShown = context.cupTable;
    const std::string leader = config && context.cupTable ? config->leaderUID : "";
    const bool cupScene = context.scene == ScenesNumeration::KVRCup && config;

    TitleAndOrder chosen = type == ViewType::STANDINGS_FINAL
                               ? Standings(context.game->gameType, context.competitionFinished, config)
                               : Competition(context.scene, config);
    if (type == ViewType::STANDINGS_FINAL) {
        table.topButtonsOn = !context.competitionFinished;
        // Replaces the mode's title, so the cup scene shows the cup's own name.
        if (cupScene) chosen.title = config->nameWithSeason + " STANDINGS";
    }
    if (cupScene)
        table.bottomInfo =
            std::to_string(page * results_on_one_page + 1) + " - " + std::to_string(results_on_one_page * (page + 1));
    table.title = chosen.title;
    // The order is also kept in the shared field, beyond this table.
    table.order = order = chosen.order;

    CompetitorsManager& competitors = match->CompetitorsManager;
    std::vector<CompetitorMember*> list = competitors.GetStartingOrder(false);
    // Sorts a list of pointers, so the rows below point to the match's own competitors, which have
    // to outlive the table's use of them.
    competitors.SortBy(order, Sorting::DESC, &list);
    competitors.RozdajPozycje(order);
    const int hill = match->Iterator.GetCurrentHillIterator();
    const bool withUsers = context.game->IsOnlineMode() || context.game->gameType == GameMode::TC;
    int pinnedOrder = INT_MIN;
    // Thirty competitors and a rowsCount of 50 give 30 rows; a negative rowsCount gives none.
    const int rows = std::min(static_cast<int>(list.size()), std::max(context.rowsCount, 0));
    table.rows.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        CompetitorMember& c = *list[static_cast<size_t>(i)];
        // Writes to the competitor itself, and sets false as well as true, so an old mark goes
        // from each printed one. A leader id of five characters or fewer marks nobody.
        c.isLeader = c.UID == leader && leader.size() > 5;
        // With 20 results on a page, the first row of page 1 gets key 21.
        table.rows.push_back(
            RowFor(c, i + page * results_on_one_page + 1, type, order, hill, context.distanceRounding, config));
        if (withUsers) table.rows.back().uid = c.UID;
        // A later player that passes Pins replaces the earlier one, so the table holds at most one
        // pinned row.
        if (c.Is(Participant::PLAYER) && Pins(c, pinnedOrder)) {
            table.pinned = table.rows.back();
            pinnedOrder = c.orderNumber;
        }
    }
    // Wins over the row pinned in the loop. This row gets its texts alone, with no key and no
    // rewards. The pointer is not owned, so it must stay valid until it is cleared.
    if (lastToOverride) {
        PrintedRow row;
        FillTexts(row, *lastToOverride, order, hill, context.distanceRounding);
        row.competitor = lastToOverride;
        table.pinned = row;
    }
    lastTable = std::move(table);
    return lastTable;
}

PrintContext ResultsPrinter::CurrentContext() {
    PrintContext context;
    context.scene = GlobalVariables::GetActiveSceneBuildIndex();
    context.cupTable = context.scene == ScenesNumeration::KVRCup;
    // A borrowed pointer that is null when no game runs; PrintResults checks for that.
    context.game = GameModeManager::GameModel.get();
    context.competitionFinished = ResultManager::IsCompetitionFinished();
    context.distanceRounding = GlobalVariables::GetSettings(SettingsType::DISTANCE_ROUNDING);
    return context;
}

const PrintedTable& ResultsPrinter::RefreshResults(const TableRewards* config) {
    return PrintResults(_last_type, CurrentContext(), config);
}

std::string ResultsPrinter::StandingsTitle(GameMode mode, bool finished) {
    // The missing config affects the sorting order of TC and no title, so null is enough.
    return Standings(mode, finished, nullptr).title;
}

bool ResultsPrinter::ResultsSwitchView() {
    Log::Info("CR ResultsSwitchView");
    const ViewType next =
        ResultManager::view_type == ViewType::COMPETITION ? ViewType::STANDINGS_FINAL : ViewType::COMPETITION;
    // The view changes even when the competition is finished. In that case nothing is printed here
    // and the false return tells the caller so.
    ResultManager::view_type = next;
    if (ResultManager::IsCompetitionFinished()) return false;
    PrintResults(next, CurrentContext(), t ? &*t : nullptr);
    return true;
}

// Brings cid into 0 to competitionsCount - 1: with 5 competitions a cid of 9 becomes 4. With none,
// the inner max keeps it at 0 instead of -1.
void ResultsPrinter::CheckVariablesPass(int competitionsCount) {
    if (cid < 0)
        cid = 0;
    else if (cid > competitionsCount - 1)
        cid = std::max(competitionsCount - 1, 0);
    page = std::clamp(page, 0, LastPage);
}

// Drops the borrowed competitor pointers too, both lastToOverride and those in the rows of
// lastTable. ResultManager's view_type is not touched.
void ResultsPrinter::Reset() {
    _last_type = ViewType::COMPETITION;
    order = SortingOrder::SCORE;
    lastToOverride = nullptr;
    t.reset();
    cid = 0;
    page = 0;
    lastTable = PrintedTable{};
}
