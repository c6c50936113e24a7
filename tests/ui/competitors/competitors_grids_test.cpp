// The two competitor grids on the competitors screen, headless, tapped as a player would: what the
// built-in list lets nobody change, one list selected at a time but many competitors, deleted
// slots left out of the rows and the title, and a list added with its name window closed at once.
#include "competition/lists/competitor_lists.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/competitors/competitors_rows.h"
#include "ui/competitors/competitors_screen.h"
#include "ui/competitors/functions_testing.h"
#include "ui/navigation/navigation.h"
#include "ui/windows/custom_window.h"
#include "ui/windows/custom_window_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lists = CompetitorsListManager;
using Slots = SkiJumperProfileManager;
namespace Rows = CompetitorsRows;

// Starts with lists 0 to 2, each holding competitors in slots 0 to 2. List 0 plays the built-in
// list and list 1 is the selected one. The screen is not built in SetUp(), so a test can change
// this data before it is first shown.
class CompetitorsGridsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterWindowTemplates();
        CompetitorsScreen::RegisterTemplates();
        for (int list = 0; list < 3; ++list) {
            Lists::CreateNewCLIST();
            Lists::SetCLISTName(list, list == 0 ? "DEFAULT" : "LIST " + std::to_string(list));
            for (int slot = 0; slot < 3; ++slot)
                ProfileLoaded::DefaultSkiJumperProfile(list, Slots::CreateNewSJP(list));
        }
        Lists::SetCLISTSelected(1, true);
    }
    // Builds the screen on the first call and returns the same one later. Each call also runs two
    // frames, so a helper that goes through it reads the grids after recent changes have been
    // processed.
    UiNode Screen() {
        if (!screen) screen = CompetitorsScreen::Build();
        Frame(2);
        return UiNode(screen).Find("Body");
    }
    // Returns the rows in child order, read afresh on each call. An index here is a position in
    // the grid, not a slot: with slot 1 deleted, row 1 shows slot 2.
    std::vector<GameObject*> RowsOf(const char* grid) {
        std::vector<GameObject*> rows;
        for (Transform* child : Screen().Find(grid).Object()->transform.Children()) rows.push_back(&child->Owner());
        return rows;
    }
    // at() throws when the row does not exist, so a missing row fails the test instead of reading
    // past the end.
    Button* Part(const char* grid, int row, int part) {
        return Rows::Child(*RowsOf(grid).at(static_cast<size_t>(row)), part)->GetComponent<Button>();
    }
    // Taps halfway between two opposite corners: corners at (100, 200) and (300, 260) give a touch
    // at (200, 230). Unlike onClick.Invoke(), this goes through the input, so a button that is not
    // interactable can be seen to ignore it.
    void TapPart(const char* grid, int row, int part) {
        const auto corners = Rows::Child(*RowsOf(grid).at(static_cast<size_t>(row)), part)
                                 ->GetComponent<RectTransform>()
                                 ->GetWorldCorners();
        Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
    }
    float ScaleOf(const char* path) { return Screen().Find(path).Object()->transform.LocalScale().x; }

    GameObject* screen = nullptr;
};

constexpr const char* ListsGrid = CompetitorsScreen::ListsGridPath;
constexpr const char* PlayersGrid = CompetitorsScreen::PlayersGridPath;

TEST_F(CompetitorsGridsTest, TheBuiltInListCanBeOpenedButNeitherRenamedDeletedNorEdited) {
    Screen();
    EXPECT_FALSE(Part(ListsGrid, 0, Rows::ListDelete)->IsInteractable());
    EXPECT_FALSE(Part(ListsGrid, 0, Rows::ListRename)->IsInteractable());
    EXPECT_TRUE(Part(ListsGrid, 1, Rows::ListDelete)->IsInteractable());

    TapPart(ListsGrid, 0, Rows::ListMain);
    EXPECT_EQ(ListLoaded::listID(), 0);
    EXPECT_EQ(RowsOf(PlayersGrid).size(), 3u);
    EXPECT_FALSE(Part(PlayersGrid, 1, Rows::CompetitorToggle)->IsInteractable());
    EXPECT_FALSE(Part(PlayersGrid, 1, Rows::CompetitorDelete)->IsInteractable());
    // The two buttons are hidden by a scale of 0 and can still be found by path.
    EXPECT_EQ(ScaleOf("Sections/Players/AddPlayerButton"), 0);
    EXPECT_EQ(ScaleOf("Sections/Players/LoadListTemplateButton"), 0);
    TapPart(PlayersGrid, 1, Rows::CompetitorToggle);
    // The tap on the locked toggle changes nothing: the competitor stays selected and no dialog
    // opens.
    EXPECT_TRUE(Slots::GetSJPSelected(0, 1));
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr);
}

TEST_F(CompetitorsGridsTest, OneListIsSelectedAtATimeButCompetitorsEachOnTheirOwn) {
    Screen();
    TapPart(ListsGrid, 2, Rows::ListToggle);
    // List 1 was selected in SetUp(); choosing list 2 must clear it without a tap of its own.
    EXPECT_FALSE(Lists::GetCLISTSelected(1));
    EXPECT_TRUE(Lists::GetCLISTSelected(2));
    EXPECT_EQ(ListLoaded::listID(), 2);

    TapPart(ListsGrid, 2, Rows::ListMain);
    TapPart(PlayersGrid, 0, Rows::CompetitorToggle);
    // The competitors start out selected, so one tap turns slot 0 off while slots 1 and 2 keep
    // their state.
    EXPECT_FALSE(Slots::GetSJPSelected(2, 0));
    EXPECT_TRUE(Slots::GetSJPSelected(2, 1));
    EXPECT_TRUE(Slots::GetSJPSelected(2, 2));
}

TEST_F(CompetitorsGridsTest, ADeletedCompetitorLeavesTheRowsAndTheNextOneTakesANewSlot) {
    // Deleted before the screen is first built, which leaves slots 0 and 2 in list 1.
    Slots::DeleteSJP(1, 1);
    Screen();
    FunctionsTesting::OpenListPass(1, true);
    EXPECT_EQ(RowsOf(PlayersGrid).size(), 2u);
    EXPECT_EQ(Screen().Find("Sections/Players/Title").Get<Text>()->GetText(), "LIST: LIST 1  [2]");

    // The profile screen is not there: the player is told, and the new competitor is listed.
    Screen().Find("Sections/Players/AddPlayerButton").Get<Button>()->onClick.Invoke();
    Frame(2);
    // The new competitor gets slot 3 and the freed slot 1 is not reused. Slots 0, 2 and 3 make the
    // three rows and the [3] in the title.
    EXPECT_TRUE(Slots::GetSJPEnabled(1, 3));
    EXPECT_TRUE(Slots::GetSJPSelected(1, 3));
    EXPECT_EQ(RowsOf(PlayersGrid).size(), 3u);
    EXPECT_EQ(Screen().Find("Sections/Players/Title").Get<Text>()->GetText(), "LIST: LIST 1  [3]");
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), Navigation::NotAvailable);
    // Closes the message and gives it time to go, so that it does not catch the tap on the grid
    // below.
    TapButton("InformationDialog/Objects/Desc");
    Frame(60);

    // The profile screen's hook shows (list, slot) and hands the closing back.
    std::vector<int> shown;
    FunctionsTesting::openProfileView = [&](int list, int slot, FunctionsTesting::ActionList onClose) {
        shown = {list, slot};
        for (const auto& action : onClose) action();
    };
    TapPart(PlayersGrid, 1, Rows::CompetitorMain);
    // Row 1 holds slot 2 because slot 1 is deleted, so the hook must receive the slot and not the
    // row number.
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
}

TEST_F(CompetitorsGridsTest, ANewListWhoseNameWindowClosesAtOnceIsListedWithoutAName) {
    Screen().Find("Sections/Lists/AddListButton").Get<Button>()->onClick.Invoke();
    Frame(2);
    GameObject* root = GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag).at(0);
    // Nothing is typed before closing, yet the list has to stay, as index 3 with an empty name.
    root->GetComponentInChildren<CustomWindow>()->CloseWindow();
    Frame(30);
    const std::vector<GameObject*> rows = RowsOf(ListsGrid);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Lists::GetCLISTEnabled(3));
    EXPECT_EQ(Rows::Child(*rows[3], Rows::ListName)->GetComponent<Text>()->GetText(), "");
}

TEST_F(CompetitorsGridsTest, DeletingAListAsksFirstAndOnlyDisablesIt) {
    Screen();
    TapPart(ListsGrid, 2, Rows::ListDelete);
    // The second "LIST" belongs to the name "LIST 2", which is put into the question as it is.
    EXPECT_EQ(Node("ConfirmationDialog/Objects/Desc").Get<Text>()->GetText(), "DO WANT TO DELETE LIST LIST 2?");
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    Frame(2);
    EXPECT_FALSE(Lists::GetCLISTEnabled(2));
    // The name can still be read after the deletion; only the enabled flag and the row are gone,
    // so the indices of other lists do not shift.
    EXPECT_EQ(Lists::GetCLISTName(2), "LIST 2");
    EXPECT_EQ(RowsOf(ListsGrid).size(), 2u);
}

}  // namespace
