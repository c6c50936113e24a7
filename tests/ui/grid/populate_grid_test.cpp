// The hill grid headless: the fillers that close its last row, the lock of a one-tap grid and its
// release when the started game fails, and the season's chosen list edited from the grids.
#include "ui/grid/populate_grid.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/scenes/manage_level.h"
#include "tests/ui/ui_fixture.h"
#include "ui/grid/hill_picker_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PickerType = PopulateGrid::PickerType;

TEST(HillGridFillers, CloseTheLastRowAndAddAWholeRowAfterAFullOne) {
    struct Case {
        int count;
        float perRow;
        int fillers;
    };
    // With 29 hills in rows of 4 the last row holds 1, so 3 fillers close it; 28 fill their rows
    // exactly and get 4 more. In rows of 1 every row is full, so 36 hills and an empty grid both
    // get 1 filler.
    for (const Case c : {Case{29, 4, 3}, Case{28, 4, 4}, Case{36, 1, 1}, Case{0, 1, 1}, Case{35, 3, 1}})
        EXPECT_EQ(PopulateGrid::FillerCount(c.count, c.perRow), c.fillers) << c.count << " per " << c.perRow;
}

HillMiniData Hill(int cid, int hid) {
    HillMiniData hill;
    hill.SetData(DataModel::HillType::BUILT_IN, cid, hid, "HILL " + std::to_string(cid), "VENUE", 90, 98,
                 DataModel::Countries::UNKNOWN, "", "");
    return hill;
}

class HillGridTest : public UiTest {
protected:
    // The type is set before the first frame runs, so the grid already knows what it is for when
    // that frame fills it.
    PopulateGrid* Grid(PickerType type) {
        auto* grid = GameObject::Create("Grid")->AddComponent<PopulateGrid>();
        grid->pick_type = type;
        engine->RunFrame();
        return grid;
    }
    // Reads the shared season list in its order and with its repeats, so the tests can compare
    // moves and double picks directly.
    static std::vector<int> ChosenCIDs() {
        std::vector<int> cids;
        for (const HillMiniData& hill : GameDataManager::Instance().tcHillList) cids.push_back(hill.pick->CID);
        return cids;
    }
};

TEST_F(HillGridTest, ALevelsGridOpensItsLockAgainWhenTheTrainingCannotStart) {
    GameObject::Create(ManageLevel::ObjectName)->AddComponent<ManageLevel>();
    PopulateGrid* grid = Grid(PickerType::LEVELS);
    // Nothing is stored under this venue, so no game can start on it.
    PopulateGrid::OnClick(Hill(77, 0), PickerType::LEVELS, false, 0);
    EXPECT_TRUE(grid->allowInput);
}

TEST_F(HillGridTest, AnEmptyStoreStillGivesTheTitleOfThePlayersHillsAndARowOfFillers) {
    PopulateGrid* grid = Grid(PickerType::LEVELS);
    std::vector<std::string> names;
    for (Transform* child : grid->GetTransform().Children()) names.push_back(child->Owner().Name());
    // With no hills stored there is one filler, as in the count of 0 in rows of 1 above, and it
    // stands before the title.
    EXPECT_EQ(names, (std::vector<std::string>{"Filler", "Title"}));
}

TEST_F(HillGridTest, ASeasonGridTakesRepeatedTapsAndItsChosenListMovesOnlyInsideItself) {
    Grid(PickerType::SEASON);
    // The same hill tapped twice gives two entries, so the list is not a set and an entry is known
    // by its place rather than by its hill.
    PopulateGrid::OnClick(Hill(6, 0), PickerType::SEASON, true, 0);
    PopulateGrid::OnClick(Hill(6, 0), PickerType::SEASON, true, 0);
    PopulateGrid::OnClick(Hill(11, 0), PickerType::SEASON, true, 0);
    EXPECT_EQ(ChosenCIDs(), (std::vector<int>{6, 6, 11}));

    PopulateGrid* view = Grid(PickerType::SEASON_VIEW_ONLY);
    // Presses a list button on the entry at that place. The entry is fetched anew each time and
    // must show the same hill as the list there; the frame afterwards lets the view catch up
    // before the next press.
    const auto press = [&](int item, const char* button) {
        GameObject& entry = view->GetTransform().Children()[static_cast<std::size_t>(item)]->Owner();
        ASSERT_EQ(entry.GetComponent<HillPickerData>()->data.pick->CID, ChosenCIDs()[static_cast<std::size_t>(item)]);
        entry.FindChild(std::string("Additional/ConfigOnly/") + button)->GetComponent<Button>()->onClick.Invoke();
        engine->RunFrame();
    };
    // At the ends nothing moves: the first entry cannot go up, nor the last one down, and neither
    // wraps round to the other end.
    press(0, "MoveUp");
    EXPECT_EQ(ChosenCIDs(), (std::vector<int>{6, 6, 11}));
    press(2, "MoveDown");
    EXPECT_EQ(ChosenCIDs(), (std::vector<int>{6, 6, 11}));
    // The entry at place 2 changes places with the one before it, so 6, 6, 11 becomes 6, 11, 6.
    press(2, "MoveUp");
    EXPECT_EQ(ChosenCIDs(), (std::vector<int>{6, 11, 6}));
    // Just the pressed entry goes, and the other 6 stays. The view then has exactly two children,
    // so it holds no title and no fillers.
    press(0, "DeleteHill");
    EXPECT_EQ(ChosenCIDs(), (std::vector<int>{11, 6}));
    EXPECT_EQ(view->GetTransform().Children().size(), 2u);
}

}  // namespace
