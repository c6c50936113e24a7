// Area competition/printing: the results table's printing: its title, order, places, rewards and
// the player's pinned row.
// ResultsPrinter: prints the results table as plain rows the results screens draw: the title and
// order chosen by the view and the game mode, the places handed out, each row's texts and
// rewards, and the local player's row pinned at the bottom. The competition loop refreshes it
// after every turn; the paging of a cup table lives here too.
#pragma once

#include "competition/control/result_manager.h"
#include "competition/match/competitors_manager.h"
#include "competition/printing/table_rewards.h"
#include "foundation/games/game_mode.h"

#include <optional>
#include <string>
#include <vector>

class GameModel;

struct PrintedRow {
    CompetitorMember* competitor = nullptr;
    int key = 0;  // the place number across pages
    std::string place, name, nation, distance1, distance2, score;
    // The user whose info the row's button opens: set in a network game and a custom tournament.
    std::string uid;
    std::string desc;     // "REWARDS:" or "NO REWARDS"
    std::string rewards;  // the collected rewards text
    bool hasRewards = false;
    bool stateShown = true;  // the row's "ExtraInfo/State"
};

struct PrintedTable {
    ResultManager::ResultsViewType view = ResultManager::ResultsViewType::COMPETITION;
    SortingOrder order = SortingOrder::SCORE;
    std::string title;
    std::vector<PrintedRow> rows;
    // The local player's own row at the bottom, when it is shown.
    std::optional<PrintedRow> pinned;
    std::string bottomInfo;
    bool topButtonsOn = true;
    bool customBarsShown = false;
};

// Where the table is printed and from what: the scenes and the game decide the title and order.
struct PrintContext {
    int scene = 0;
    const GameModel* game = nullptr;
    bool competitionFinished = false;
    // The cup table (the results controller's table type 1).
    bool cupTable = false;
    // Rows in the table; competitors beyond them have no row.
    int rowsCount = 1000;
    int distanceRounding = 0;
};

class ResultsPrinter {
public:
    static inline ResultManager::ResultsViewType _last_type = ResultManager::ResultsViewType::COMPETITION;
    static inline SortingOrder order = SortingOrder::SCORE;
    static inline CompetitorMember* lastToOverride = nullptr;
    // The cup table's paging and the rewards shown.
    static inline std::optional<TableRewards> t;
    static inline int cid = 0;
    static inline int page = 0;
    static constexpr int results_on_one_page = 10;
    static constexpr int LastPage = 9;
    // The table last printed, for the screens that draw it.
    static inline PrintedTable lastTable;

    static const PrintedTable& PrintResults(ResultManager::ResultsViewType type, const PrintContext& context,
                                            const TableRewards* config);
    // Prints the last view again, in the running game's context.
    static const PrintedTable& RefreshResults(const TableRewards* config = nullptr);
    static void SetViewType(ResultManager::ResultsViewType type) { ResultManager::view_type = type; }
    // The standings' title of a game mode ("TOURNAMENT RESULTS", ...), empty where it has none.
    static std::string StandingsTitle(GameMode mode, bool finished);
    // Switches between the competition and the standings; false (nothing printed) once finished.
    static bool ResultsSwitchView();
    static void OverrideLastResultView(CompetitorMember* competitor) { lastToOverride = competitor; }
    static CompetitorMember* GetOverrided() { return lastToOverride; }
    // `cid` within the config's competitions, `page` within 0 .. 9.
    static void CheckVariablesPass(int competitionsCount);
    // The running game's scene, mode and settings.
    static PrintContext CurrentContext();

    static void Reset();
};
