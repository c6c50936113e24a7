/*
 * Checks the pure calculations behind the results table: its height, its titles, its number texts
 * and the place of its holder. No engine or screen is built, because each function gets its result
 * from its arguments alone. The height cases run as a parameterised suite, one test per case, and
 * the rest are plain tables of input and expected output. Much of the value lies at the edges,
 * such as missing values, unknown states and canvases too short for a row.
 */
#include "ui/results/results_lines.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>

namespace {

using ResultsLines::Scene;

// One layout with its expected height. The description also serves as the failure message, so it
// states the reason for the number.
struct HeightCase {
    const char* what;
    float canvasHeight;
    bool portrait;
    Scene scene;
    int rows;
    float rowHeight;
    float expected;
    // True when the player's own row stands under the frame. It defaults to false so that most
    // cases can leave it out.
    bool lastResult = false;
};
// GoogleTest finds this by argument type and prints the description in place of the struct's raw
// bytes.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.what; }

class TableHeight : public ::testing::TestWithParam<HeightCase> {};

// The expected heights fit n rows with a gap of 10 between them: n * (rowHeight + 10) - 10. Ten
// rows of 100 give 1090 and three of 200 give 620.
TEST_P(TableHeight, HoldsWholeRowsAndIsNeverNegative) {
    const HeightCase c = GetParam();
    EXPECT_FLOAT_EQ(ResultsLines::TableHeight(c.canvasHeight, c.portrait, c.scene, c.rows, c.rowHeight, c.lastResult),
                    c.expected)
        << c.what;
}

// In landscape, 1080 less 410 leaves 670. Six rows need 650 and seven would need 760, so the
// answer is 650. Taking 60 more leaves 610, where only five rows fit, at 540. When not even one
// row fits the height is 0, not a sliver or a negative number.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableHeight,
    ::testing::Values(
        HeightCase{"30 compact rows in portrait: ten rows", 1920, true, Scene::PLAY, 30, 100, 1090},
        HeightCase{"3 expanded rows on a tall canvas", 1920, true, Scene::RESULTS, 3, 200, 620},
        HeightCase{"landscape leaves 410 for the frame: six rows", 1080, false, Scene::RESULTS, 30, 100, 650},
        HeightCase{"over the hill lying down the hill's name takes 60 more: five rows", 1080, false, Scene::PLAY, 30,
                   100, 540},
        HeightCase{"under the cup's panel and tabs: five rows", 1920, true, Scene::CUP, 30, 100, 540},
        HeightCase{"beside the cup's panel lying down: four rows", 1080, false, Scene::CUP, 30, 100, 430},
        HeightCase{"the player's own row under the frame takes one row", 1920, true, Scene::PLAY, 30, 100, 980, true},
        HeightCase{"lying down with the player's own row: four rows", 1080, false, Scene::PLAY, 30, 100, 430, true},
        HeightCase{"a canvas shorter than the frame", 600, true, Scene::PLAY, 30, 100, 0},
        HeightCase{"room for less than one row", 800, true, Scene::PLAY, 30, 100, 0}));

TEST(ResultsLines, StateTitles) {
    using State = MatchState::State;
    const std::pair<State, const char*> cases[] = {{State::CREATING, "SERIES 1"},
                                                   {State::BEFORESERIES1, "SERIES 1"},
                                                   {State::SERIES1, "SERIES 1"},
                                                   {State::AFTERSERIES1, "SERIES 1 RESULTS"},
                                                   {State::SERIES2, "SERIES 2"},
                                                   {State::AFTERSERIES2, "SERIES 2 RESULTS"},
                                                   {State::RESULTS, "COMPETITION RESULTS"},
                                                   {State::END, "FINAL RESULTS"}};
    for (const auto& [state, title] : cases) EXPECT_EQ(ResultsLines::StateTitle(state), title);
    // A value outside the enum gives an empty title.
    EXPECT_EQ(ResultsLines::StateTitle(static_cast<State>(42)), "");
    // The athlete index counts from zero, so 2 is shown as the third of 51.
    EXPECT_EQ(ResultsLines::NextAthleteTitle(2, 51), "NEXT ATHLETE: [3 / 51]");
}

TEST(ResultsLines, DistancesAndPoints) {
    EXPECT_EQ(ResultsLines::DistanceText(-1, 0), " - ");
    // The lowest float marks a value that is not there and prints nothing, while -1 prints a dash.
    EXPECT_EQ(ResultsLines::DistanceText(-FLT_MAX, 0), "");
    // Precision 2 goes down to the nearest half, so 95.27 becomes 95.0 and 95.87 becomes 95.5.
    // Precision 1 cuts to tenths, giving 95.2 where rounding would give 95.3, and 0 keeps the
    // hundredths.
    EXPECT_EQ(ResultsLines::DistanceText(95.27f, 2), "95.0");
    EXPECT_EQ(ResultsLines::DistanceText(95.87f, 2), "95.5");
    EXPECT_EQ(ResultsLines::DistanceText(95.27f, 1), "95.2");
    EXPECT_EQ(ResultsLines::DistanceText(95.27f, 0), "95.27");
    EXPECT_EQ(ResultsLines::PointsText(-1), "-");
    EXPECT_EQ(ResultsLines::PointsText(-FLT_MAX), "");
    // Points are rounded where distances are cut: 123.46 becomes 123.5.
    EXPECT_EQ(ResultsLines::PointsText(123.46f), "123.5");
    // The bracketed text appears only when the limited value says something new; 0 or a value
    // equal to the points leaves it empty.
    EXPECT_EQ(ResultsLines::PointsLimitedText(120, 0), "");
    EXPECT_EQ(ResultsLines::PointsLimitedText(120, 120), "");
    EXPECT_EQ(ResultsLines::PointsLimitedText(120, 100), "(100.0)");
}

TEST(ResultsLines, HolderPlaces) {
    // A table that is not shown is placed at 2000, and so is one in a scene of another kind, as
    // the last check has it. Tables on view have negative places.
    EXPECT_EQ(ResultsLines::HolderY(false, Scene::PLAY, true, false), 2000);
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::RESULTS, true, false), -350);
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::CUP, true, false), -1190);
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::CUP, false, false), -466);
    // The last flag moves the table in the portrait play scene 120 further down, from -430 to
    // -550.
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::PLAY, true, true), -550);
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::PLAY, true, false), -430);
    // Lying down the table starts below the hill's name in the play scene, below the margin in the
    // results scene.
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::PLAY, false, false), -290);
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::RESULTS, false, false), -160);
    EXPECT_EQ(ResultsLines::HolderY(true, Scene::OTHER, true, false), 2000);
}

}  // namespace
