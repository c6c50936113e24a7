// The cup table's own buttons: a competition or a page on, kept within the tournament's
// competitions and the ten pages, each asking the server for that table; the competition buttons
// stand only over a competition's results.
#include "ui/results/cup_table_buttons.h"
#include "competition/printing/results_printer.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "tests/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CupTableButtonsTest = UiTest;

// One press: which pair of buttons it belongs to, its direction, and the competition and page
// before and after. Both values are listed because a move along one must leave the other alone.
struct MoveCase {
    bool competition;
    int step;
    int cidBefore, pageBefore;
    int cidAfter, pageAfter;
};

TEST_F(CupTableButtonsTest, EachMoveStaysWithinTheTournamentAndFetchesTheTable) {
    std::vector<bool> fetches;
    // Replaces the server request with a recorder of its silent flag, so nothing leaves the test.
    ServiceHooks::Current().getKvrCupLeaderboardScores = [&](bool silent) { fetches.push_back(silent); };
    TableRewards cup;
    // Three competitions give valid indices 0 to 2.
    cup.cCount = 3;
    ResultsPrinter::t = cup;
    // From competition 0, page 4, a step of 1 gives competition 1 and still page 4. At competition
    // 2 or page 9 a step up holds, and at 0 a step down holds.
    const MoveCase cases[] = {
        {true, 1, 0, 4, 1, 4},  {true, 1, 2, 4, 2, 4},  {true, -1, 0, 0, 0, 0},
        {false, 1, 1, 3, 1, 4}, {false, 1, 1, 9, 1, 9}, {false, -1, 1, 0, 1, 0},
    };
    for (const MoveCase& c : cases) {
        ResultsPrinter::cid = c.cidBefore;
        ResultsPrinter::page = c.pageBefore;
        fetches.clear();
        if (c.competition)
            CupTableButtons::MoveCompetition(c.step);
        else
            CupTableButtons::MovePage(c.step);
        EXPECT_EQ(ResultsPrinter::cid, c.cidAfter) << c.cidBefore << " " << c.step;
        EXPECT_EQ(ResultsPrinter::page, c.pageAfter) << c.pageBefore << " " << c.step;
        // Exactly one request, not silent, follows each press, including presses at an end where
        // the index did not move.
        EXPECT_EQ(fetches, std::vector<bool>{false});
    }
    // The printer's values and the hooks are shared by the whole process, so they are put back for
    // the tests that follow.
    ResultsPrinter::Reset();
    ServiceHooks::Reset();
}

TEST_F(CupTableButtonsTest, TheCompetitionButtonsStandOnlyOverACompetitionsResults) {
    UiNode canvas = UiNode::Canvas("Canvas");
    UiNode bottom = canvas.Node("InfoBottom");
    bottom.Label("NextCustom", "", 36);
    CupTableButtons::Build(bottom, glm::vec4(1));
    using View = ResultManager::ResultsViewType;
    for (const View view : {View::COMPETITION, View::STANDINGS_FINAL}) {
        CupTableButtons::Show(bottom, view);
        // The competition bar is hidden by scale over the final standings, while the page bar
        // stays at 1 in both views.
        EXPECT_EQ(bottom.Find(CupTableButtons::CompetitionBar).Object()->transform.LocalScale().x,
                  view == View::COMPETITION ? 1 : 0);
        EXPECT_EQ(bottom.Find(CupTableButtons::PageBar).Object()->transform.LocalScale().x, 1);
    }
}

}  // namespace
