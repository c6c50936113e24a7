// The hill creator's venue list reached from the home menu by a player's finger alone: the
// creator's card opens it on the online hills, the own-hills tab shows the player's stored venues
// (the venue buttons on each venue's first hill), and a tap on a hill
// starts the creator on it. A reopened list keeps the own-hills tab until a visit home. A venue's
// delete button asks and removes it from the device; its upload, which needs the server, is not
// available offline.
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/creator_steps.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/pickers/hill_creator_all_section_picker.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using Step = TouchStep;

// Looked up by name on every call, so no node is held across a scene change.
UiNode Screen() { return UiNode(GameObject::Find(CreatorAllViewScreen::CanvasName)); }

// The grid's direct children in grid order, hidden ones included. The list is empty when the grid
// is not found, so Items().at(n) throws instead of reading past the end.
std::vector<GameObject*> Items() {
    std::vector<GameObject*> items;
    UiNode grid = Screen().Find(CreatorAllViewScreen::PlayerGridPath);
    if (grid.Valid())
        for (Transform* child : grid.Object()->transform.Children()) items.push_back(&child->Owner());
    return items;
}

// What an item shows: "venue / hill".
std::string Shown(GameObject* item) {
    // The labels are read by position: the third child holds the venue, the fourth the hill.
    // Nothing is checked for null, so callers that walk the grid first filter on HillPickerData.
    const auto& content = item->FindChild("Content")->transform.Children();
    return content[2]->Owner().GetComponent<Text>()->GetText() + " / " +
           content[3]->Owner().GetComponent<Text>()->GetText();
}

// A page counts as hidden when its scale is zero, whatever its active state; a page that is not
// found counts as hidden too.
bool Visible(const char* page) {
    GameObject* node = Screen().Find(std::string("Body/Sections/") + page).Object();
    return node && node->transform.LocalScale().x > 0;
}

int ActiveScene() { return SceneManager::GetActiveScene().BuildIndex(); }

class CreatorAllViewTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60;
        std::vector<HillComplexData> venues;
        // Gives ALPINE PARK the hills HILL A and HILL B and FJORD BOWL its own HILL A, so the
        // venue and hill names together tell the three items apart.
        for (auto [name, hills] : {std::pair{"ALPINE PARK", 2}, std::pair{"FJORD BOWL", 1}}) {
            HillComplexData& venue = venues.emplace_back(SmallVenue(hills));
            venue.complex_name = name;
            for (int i = 0; i < hills; ++i)
                venue.hills[i].construction.hill_name = std::string("HILL ") + char('A' + i);
        }
        StoreCreatorVenues(std::move(venues));
    }

    // Plays the steps from the home scene on; fails when they do not all run.
    void Play(std::deque<Step> steps) {
        EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";
    }
};

TEST_F(CreatorAllViewTest, TheOwnHillsTabListsTheStoredVenuesAndATapOpensOneInTheCreator) {
    // The steps run only inside Play and write to these locals by reference, so the locals must
    // outlive that call and hold results only after it.
    bool onlineFirst = false, playerHidden = false, playerShown = false;
    std::vector<std::string> shown;
    std::vector<bool> venueButtons;
    HillPick tapped;
    std::deque<Step> steps = OpenCreatorListFromHome();
    // A step is repeated until it returns true; this one looks once, before the tab is changed.
    steps.push_back([&](int) {
        onlineFirst = Visible("OnlineHills");
        playerHidden = !Visible("PlayerHills");
        return true;
    });
    steps.push_back(ShowOwnHills());
    steps.push_back([&](int) {
        playerShown = Visible("PlayerHills") && !Visible("OnlineHills");
        for (GameObject* item : Items()) {
            // Children that carry no hill, or are scaled to nothing, are not part of what the
            // player sees.
            if (!item->GetComponent<HillPickerData>() || item->transform.LocalScale().x == 0) continue;
            shown.push_back(Shown(item));
            // Pushed together with the label, so both lists share their indices.
            venueButtons.push_back(item->FindChild("Additional/CreatorOnly")->transform.LocalScale().x > 0);
        }
        return true;
    });
    // The second venue's only hill.
    steps.push_back(TapAt([&] {
        // Counts the grid's children unfiltered: 0 and 1 are ALPINE PARK's hills, 2 is FJORD
        // BOWL's.
        GameObject* item = Items().at(2);
        // Recorded before the touch, because the tap leaves this scene and its items.
        tapped = item->GetComponent<HillPickerData>()->data.pick.value_or(HillPick());
        return CentreOf(item);
    }));
    // The game model is read only once the creator's scene is active.
    steps.push_back(WaitFor([] { return ActiveScene() == ScenesNumeration::CreatorScene; }));
    GameMode mode = GameMode::NONE;
    HillPick opened;
    steps.push_back([&](int) {
        if (GameModeManager::GameModel) {
            mode = GameModeManager::GameModel->gameType;
            if (const HillData* hill = GameModeManager::GameModel->GetCurrentHill())
                opened = HillPick(hill->hill_type, hill->CID, hill->HID);
        }
        return true;
    });
    Play(steps);

    EXPECT_TRUE(onlineFirst);
    EXPECT_TRUE(playerHidden);
    EXPECT_TRUE(playerShown);
    EXPECT_EQ(shown, (std::vector<std::string>{"ALPINE PARK / HILL A", "ALPINE PARK / HILL B", "FJORD BOWL / HILL A"}));
    // Only the first hill of a venue carries the buttons, so ALPINE PARK's HILL B has none.
    EXPECT_EQ(venueButtons, (std::vector<bool>{true, false, true}));
    // Venue and hill ids count from 0 here: CID 1 is the second stored venue, HID 0 its first
    // hill.
    EXPECT_EQ(tapped, HillPick(DataModel::HillType::CREATOR, 1, 0));
    EXPECT_EQ(mode, GameMode::CREATOR_MODE);
    EXPECT_EQ(opened, tapped);
}

// The text of the open dialog's panel; "" without one.
std::string DialogText(const char* panel) {
    // Each lookup may come back null, so this can be polled while no dialog is open; the waits
    // below take "" to mean that the dialog has closed.
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    GameObject* desc = dialog ? dialog->FindChild(std::string("DialogPanel/") + panel + "/Objects/Desc") : nullptr;
    return desc ? desc->GetComponent<Text>()->GetText() : "";
}

// Adds the orientation to the stored venues and Play of the base fixture; true means landscape.
class CreatorAllViewOrientationTest : public CreatorAllViewTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Orientations, CreatorAllViewOrientationTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Landscape" : "Portrait"; });

TEST_P(CreatorAllViewOrientationTest, AVenuesDeleteButtonAsksAndRemovesItAndItsUploadNeedsTheServer) {
    const bool landscape = GetParam();
    {
        // Stored before Play, so that the run starts in this orientation.
        StoreOrientation(landscape);
        // File names differ by orientation, so the second run does not overwrite the pictures of
        // the first.
        const std::filesystem::path pictures =
            PicturesIn("creator-all-view", landscape ? "own_hills_landscape.png" : "own_hills_portrait.png");
        std::string uploadAnswer, question;
        std::vector<std::string> left;
        std::deque<Step> steps = OpenCreatorListFromHome();
        steps.push_back(ShowOwnHills());
        // Returns a function, not a point: the grid does not exist yet while the steps are queued,
        // so the button is looked up when the tap runs. Item 0 is ALPINE PARK's first hill, the
        // one with the venue buttons. The name is kept as a bare pointer, which suits string
        // literals only.
        const auto button = [](const char* name) {
            return [name] { return CentreOf(Items().at(0)->FindChild(std::string("Additional/CreatorOnly/") + name)); };
        };
        steps.push_back(
            Picture(pictures / (landscape ? "own_hills_buttons_landscape.png" : "own_hills_buttons_portrait.png")));
        steps.push_back(TapAt(button("UploadHill")));
        steps.push_back([&](int) {
            uploadAnswer = DialogText("InformationDialog");
            return true;
        });
        // No step dismisses this dialog; the run waits for it to go before it touches the next
        // button.
        steps.push_back(WaitFor([] { return DialogText("InformationDialog").empty(); }));
        steps.push_back(TapAt(button("DeleteHill")));
        steps.push_back([&](int) {
            question = DialogText("ConfirmationDialog");
            return true;
        });
        // Gives null while no dialog is open, so the tap has no target until the question is
        // there.
        steps.push_back(TapWhenShown([] {
            DialogManager* dialogs = DialogManager::Find();
            GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
            return dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
        }));
        steps.push_back(WaitFor([] { return DialogText("ConfirmationDialog").empty(); }));
        // Frames 0 to 9 only pass, giving the grid time to change after the deletion; frame 10
        // reads it once.
        steps.push_back([&](int frame) {
            if (frame < 10) return false;
            for (GameObject* item : Items())
                if (item->GetComponent<HillPickerData>() && item->transform.LocalScale().x > 0)
                    left.push_back(Shown(item));
            return true;
        });
        Play(steps);
        EXPECT_EQ(uploadAnswer, "NOT AVAILABLE NOW") << landscape;
        EXPECT_EQ(question, "DELETE COMPLEX ALPINE PARK FROM DEVICE?") << landscape;
        // The button sits on one hill's item but deletes the whole venue: HILL A and HILL B both
        // go.
        EXPECT_EQ(left, std::vector<std::string>{"FJORD BOWL / HILL A"}) << landscape;
    }
}

}  // namespace
