// The competitors screen reached from the home menu and used by a player's finger and keyboard
// alone: a new list named in the list-name window, opened on the players page, a competitor
// added, the default list loaded into it as a template, a competitor deleted, the list selected,
// and after a restart the list is still there, renamed and then deleted.
#include "ui/competitors/competitors_screen.h"
#include "app/game_app.h"
#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/list_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/touch_steps.h"
#include "ui/competitors/competitors_rows.h"
#include "ui/competitors/functions_testing.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"
#include "ui/navigation/navigation.h"
#include "ui/pickers/lists_section_picker.h"
#include "ui/windows/custom_window.h"
#include "ui/windows/custom_window_empty_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The step under way, for the messages.
int stepNumber = 0;

using Step = TouchStep;

// Reports a missing node as a failure and still returns a point, far off the screen, so the tap
// hits nothing and the script goes on to its end instead of stopping in the middle of a frame.
glm::vec2 FoundCentre(UiNode node) {
    if (!node.Valid()) {
        ADD_FAILURE() << "step " << stepNumber << " found nothing to tap";
        return {-1000, -1000};
    }
    return CentreOf(node);
}

// Looked up again on each call, since the canvas does not exist when the steps are built and
// belongs to a scene that is loaded later.
UiNode Screen() { return UiNode(GameObject::Find(FunctionsTesting::ScreenCanvas)); }
UiNode Body() { return Screen().Find("Body"); }

// The rows of a grid below `root`, in order.
std::vector<GameObject*> Rows(UiNode root, const char* gridPath) {
    std::vector<GameObject*> rows;
    UiNode grid = root.Find(gridPath);
    // A grid that is not there reads as one without rows, so a wrong page shows up as a list
    // mismatch after the run.
    if (!grid.Valid()) return rows;
    for (Transform* child : grid.Object()->transform.Children()) rows.push_back(&child->Owner());
    return rows;
}

std::vector<std::string> RowNames(UiNode root, const char* gridPath) {
    std::vector<std::string> names;
    // The first child of a row carries the name, for lists and competitors alike.
    for (GameObject* row : Rows(root, gridPath))
        names.push_back(CompetitorsRows::Child(*row, 0)->GetComponent<Text>()->GetText());
    return names;
}

// The first window that is not already closing, or null. A closing window can still be found by
// its tag, and without the check a step could tap into it.
GameObject* OpenWindow() {
    for (GameObject* root : GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag))
        if (CustomWindow* window = root->GetComponentInChildren<CustomWindow>(); window && !window->IsClosing())
            return root;
    return nullptr;
}

GameObject* Dialog() {
    DialogManager* manager = DialogManager::Find();
    return manager ? manager->pendingDialog.Get() : nullptr;
}

// Gives an empty text when no dialog is open, which then fails the comparison of the questions
// instead of reading a null dialog.
std::string DialogQuestion() {
    GameObject* dialog = Dialog();
    UiNode desc = dialog ? UiNode(dialog).Find("DialogPanel/ConfirmationDialog/Objects/Desc") : UiNode(nullptr);
    return desc.Valid() ? desc.Get<Text>()->GetText() : "";
}

// Takes a function and not a node, because the steps are all built before the game starts; the
// node is looked for when the tap asks for its place.
Step TapOn(std::function<UiNode()> node) {
    return TapAt([node] { return FoundCentre(node()); });
}

// Taps one child of a row, `part` being its index. With a window open the grid is searched inside
// that window, otherwise on the screen itself, so the same list path serves both: row 0 after the
// template button is DEFAULT in the picking window, row 1 with no window open is FRIENDS on the
// page. A row that does not exist makes at() throw.
Step TapRowPart(const char* gridPath, int row, int part) {
    return TapAt([gridPath, row, part] {
        UiNode root =
            OpenWindow() ? UiNode(OpenWindow()).Find("Canvas/Window/All/Content/CanvasPlayersList(Clone)") : Body();
        return FoundCentre(UiNode(CompetitorsRows::Child(*Rows(root, gridPath).at(static_cast<size_t>(row)), part)));
    });
}

// Typed into the focused field, then Return ends the edit.
Step Type(std::string text) {
    // Text goes in on frame 0, Return is down on frame 2 and up on frame 3; the step then idles
    // until frame 10 so that the finished edit can take effect before the next step. A field must
    // already have the focus.
    return [text](int frame) {
        if (frame == 0) Input::InjectText(text);
        if (frame == 2) Input::InjectKey(KeyCode::RETURN, true);
        if (frame == 3) Input::InjectKey(KeyCode::RETURN, false);
        return frame >= 10;
    };
}

// Notes the dialog's question, then taps its confirm button. The dialog has to be open when the
// step begins, as the question is read on frame 0, before the tap can close it. `questions` is
// held by reference and must outlive the run.
Step AnswerYes(std::vector<std::string>& questions) {
    auto tap = std::make_shared<Step>(
        TapOn([] { return UiNode(Dialog()).Find("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm"); }));
    return [&questions, tap](int frame) {
        if (frame == 0) questions.push_back(DialogQuestion());
        // The tap is driven on every frame, and the step ends only once the tap is done and frame
        // 60 is reached, which leaves time for the answer to be carried out and the rows to be
        // rebuilt.
        return (*tap)(frame) && frame >= 60;
    };
}

Step CloseWindow() {
    return TapOn([] { return UiNode(OpenWindow()).Find("Canvas/Window/All/CloseButton"); });
}

// Runs once and ends on the same frame, so it sees what the earlier steps have left.
Step Check(std::function<void()> check) {
    return [check](int) {
        check();
        return true;
    };
}

// Opens the MORE tab, taps the competitors entry and waits until the screen's canvas exists and
// more than 30 frames have passed.
std::deque<Step> OpenFromHome() {
    return {TapOn([] {
                return UiNode(GameObject::Find(HomeMenu::CanvasName)).Find(std::string(HomeMenu::TabBarPath) + "/MORE");
            }),
            TapOn([] {
                return UiNode(GameObject::Find(HomeMenu::CanvasName))
                    .Find(std::string(HomeMenu::MorePath) + "/SeasonConfigPlayers");
            }),
            [](int frame) { return Screen().Valid() && frame > 30; }};
}

class CompetitorsScreenTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        // An upper bound of 5400 frames, 90 s at 60 a second. A step that never ends runs into it,
        // and Play then reports the steps left over.
        options.frames = 60 * 90;
    }

    // Plays the steps from the home scene on and fails when they do not all run.
    void Play(std::deque<Step> steps) {
        int homeFrames = 0, stepFrame = 0;
        stepNumber = 0;
        RunGame(options, [&] {
            if (steps.empty()) return false;
            // The first step waits for 30 frames with the home scene active and its menu present.
            // The count is not taken back, so leaving the home scene later does not hold up the
            // script.
            if (homeFrames < 30) {
                if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene &&
                    GameObject::Find(HomeMenu::CanvasName))
                    ++homeFrames;
                return true;
            }
            // A step is called once a frame with its own count from 0 and stays at the front until
            // it returns true; the next one starts on the following frame.
            if (steps.front()(stepFrame++)) {
                steps.pop_front();
                stepFrame = 0;
                ++stepNumber;
            }
            return true;
        });
        EXPECT_TRUE(steps.empty()) << steps.size() << " steps were not reached";
        // Drops the state held in memory, so a second Play in the same test starts like a
        // restarted game and finds only what was stored.
        ResetProcessState();
    }
};

TEST_F(CompetitorsScreenTest, APlayerMakesAListFillsItFromATemplateAndFindsItAfterARestart) {
    // The steps only record into these locals, and the expectations follow after Play. The
    // starting values differ from the expected ones, such as -1 for the scene and true for
    // defaultSelected, so a check that never ran cannot pass.
    std::vector<std::string> questions;
    bool newProfileShown = false;
    std::vector<std::string> listsAtStart, listsAfterAdd, playersAfterAdd, playersAfterCopy, playersAfterDelete;
    std::string emptyTitle, titleAfterCopy, windowName;
    int scene = -1, pageAfterOpen = -1, defaultPlayers = 0;
    bool defaultSelected = true, friendsSelected = false;

    std::deque<Step> steps = OpenFromHome();
    const std::deque<Step> first = {
        Check([&] {
            scene = SceneManager::GetActiveScene().BuildIndex();
            listsAtStart = RowNames(Body(), CompetitorsScreen::ListsGridPath);
            defaultPlayers = SkiJumperProfileManager::GetSJPSelectedQuantity(0);
        }),
        TapOn([] { return Body().Find("Sections/Lists/AddListButton"); }),
        TapOn([] { return UiNode(OpenWindow()).Find("Canvas/Window/All/Content/InputField/Field"); }),
        Type("FRIENDS"),
        CloseWindow(),
        [&](int frame) {
            // Overwritten on each frame, so the value kept is the one from the last frame, after
            // the window has had time to close.
            listsAfterAdd = RowNames(Body(), CompetitorsScreen::ListsGridPath);
            return frame > 30;
        },
        TapRowPart(CompetitorsScreen::ListsGridPath, 1, CompetitorsRows::ListMain),
        Check([&] {
            pageAfterOpen = Body().Find("TabBar").Get<ListsSectionPicker>()->currentOpenedSection;
            emptyTitle = Body().Find("Sections/Players/Title").Get<Text>()->GetText();
        }),
        TapOn([] { return Body().Find("Sections/Players/AddPlayerButton"); }),
        [&](int frame) {
            const auto* window = GameObject::FindObjectOfType<CustomWindowEmptyManager>();
            newProfileShown = window && window->window_type == CustomWindowEmptyType::PROFILE;
            // Ends as soon as the profile window shows, or gives up after 60 frames so that the
            // script continues and newProfileShown tells the reason.
            return newProfileShown || frame > 60;
        },
        TapOn([] {
            auto* window = GameObject::FindObjectOfType<CustomWindowEmptyManager>();
            return UiNode(window ? window->GetGameObject().FindChild("All/CloseButton") : nullptr);
        }),
        [](int frame) { return frame > 30; },
        Check([&] { playersAfterAdd = RowNames(Body(), CompetitorsScreen::PlayersGridPath); }),
        TapOn([] { return Body().Find("Sections/Players/LoadListTemplateButton"); }),
        Check([&] { windowName = UiNode(OpenWindow()).Find("Canvas/Window/All/TitleAbove").Get<Text>()->GetText(); }),
        TapRowPart(CompetitorsScreen::ListsGridPath, 0, CompetitorsRows::ListMain),
        AnswerYes(questions),
        Check([&] {
            playersAfterCopy = RowNames(Body(), CompetitorsScreen::PlayersGridPath);
            titleAfterCopy = Body().Find("Sections/Players/Title").Get<Text>()->GetText();
        }),
        TapRowPart(CompetitorsScreen::PlayersGridPath, 1, CompetitorsRows::CompetitorDelete),
        AnswerYes(questions),
        Check([&] { playersAfterDelete = RowNames(Body(), CompetitorsScreen::PlayersGridPath); }),
        TapOn([] { return Body().Find("Sections/Players/BackToListsButton"); }),
        TapRowPart(CompetitorsScreen::ListsGridPath, 1, CompetitorsRows::ListToggle),
        Check([&] {
            defaultSelected = CompetitorsListManager::GetCLISTSelected(0);
            friendsSelected = CompetitorsListManager::GetCLISTSelected(1);
        }),
    };
    steps.insert(steps.end(), first.begin(), first.end());
    Play(std::move(steps));

    EXPECT_EQ(scene, ScenesNumeration::CompetitorsScene);
    EXPECT_EQ(listsAtStart, std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(listsAfterAdd, (std::vector<std::string>{"DEFAULT", "FRIENDS"}));
    EXPECT_EQ(pageAfterOpen, 1);
    EXPECT_EQ(emptyTitle, "LIST: FRIENDS  [0]");
    // The new competitor's profile opens in the profile window, and the grid shows it once closed.
    EXPECT_TRUE(newProfileShown);
    EXPECT_EQ(playersAfterAdd.size(), 1u);
    EXPECT_EQ(windowName, FunctionsTesting::PickTitleList);
    // Stops here if a question is missing, because both are read by index below.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], "DO WANT TO COPY DATA FROM LIST DEFAULT?");
    ASSERT_GT(playersAfterCopy.size(), 2u);
    // Loading a template replaces the list's content: the count equals that of the default list,
    // where adding to the one competitor already there would give one more.
    EXPECT_EQ(static_cast<int>(playersAfterCopy.size()), defaultPlayers);
    EXPECT_EQ(titleAfterCopy, "LIST: FRIENDS  [" + std::to_string(playersAfterCopy.size()) + "]");
    EXPECT_EQ(questions[1], "DO WANT TO DELETE " + playersAfterCopy[1] + "?");
    EXPECT_EQ(playersAfterDelete.size(), playersAfterCopy.size() - 1);
    // Only the second list was tapped, so selecting it must also have deselected the default one.
    EXPECT_FALSE(defaultSelected);
    EXPECT_TRUE(friendsSelected);

    // A second start: the list is still there with its competitors; renamed, then deleted.
    std::vector<std::string> listsAfterRestart, listsAfterRename, listsAfterDeletion, playersAfterRestart;
    std::string fieldHeld;
    // The deque was moved into Play, so it is filled anew before the second run.
    steps = OpenFromHome();
    const std::deque<Step> second = {
        Check([&] { listsAfterRestart = RowNames(Body(), CompetitorsScreen::ListsGridPath); }),
        TapRowPart(CompetitorsScreen::ListsGridPath, 1, CompetitorsRows::ListMain),
        Check([&] { playersAfterRestart = RowNames(Body(), CompetitorsScreen::PlayersGridPath); }),
        TapOn([] { return Body().Find("Sections/Players/BackToListsButton"); }),
        TapRowPart(CompetitorsScreen::ListsGridPath, 1, CompetitorsRows::ListRename),
        Check([&] {
            // The rename window opens with the current name in its field, and typing adds to it:
            // "FRIENDS" and " CUP" give "FRIENDS CUP".
            fieldHeld =
                UiNode(OpenWindow()).Find("Canvas/Window/All/Content/InputField/Field").Get<InputField>()->GetText();
        }),
        TapOn([] { return UiNode(OpenWindow()).Find("Canvas/Window/All/Content/InputField/Field"); }),
        Type(" CUP"),
        CloseWindow(),
        [&](int frame) {
            listsAfterRename = RowNames(Body(), CompetitorsScreen::ListsGridPath);
            return frame > 30;
        },
        TapRowPart(CompetitorsScreen::ListsGridPath, 1, CompetitorsRows::ListDelete),
        AnswerYes(questions),
        Check([&] { listsAfterDeletion = RowNames(Body(), CompetitorsScreen::ListsGridPath); }),
    };
    steps.insert(steps.end(), second.begin(), second.end());
    Play(std::move(steps));

    EXPECT_EQ(listsAfterRestart, (std::vector<std::string>{"DEFAULT", "FRIENDS"}));
    // Names and order must both match what was on the page before the restart, so the deletion was
    // stored too.
    EXPECT_EQ(playersAfterRestart, playersAfterDelete);
    EXPECT_EQ(fieldHeld, "FRIENDS");
    EXPECT_EQ(listsAfterRename, (std::vector<std::string>{"DEFAULT", "FRIENDS CUP"}));
    // `questions` carries over from the first run: its two plus the one for deleting the list.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[2], "DO WANT TO DELETE LIST FRIENDS CUP?");
    EXPECT_EQ(listsAfterDeletion, std::vector<std::string>{"DEFAULT"});
}

}  // namespace
