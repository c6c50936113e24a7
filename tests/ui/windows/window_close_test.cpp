// Pop-up windows: size and stacking rules, closing by a tap, the back key and replacement, and the
// colour picker's answer.
#include "competition/lists/competitor_lists.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/input_field.h"
#include "tests/support/log_capture.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/windows/color_picker_helper.h"
#include "ui/windows/custom_window_empty_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Windows are opened through the fixture or from their templates, closed by taps, the back key or
// CloseWindow, and judged by their layer, their size and the close actions that ran. Closing has
// two stages: the action runs at once and only once, while the object stays until its animation is
// over, so tests run frames before they expect it gone. Clean windows stack on rising layers,
// whereas opening an object window closes those already open. Back key presses go to a dialog
// before any window.
TEST_F(WindowTest, AZeroSideTakesTheDefaultSide) {
    struct Case {
        glm::vec2 asked, got;
    };
    // Each side is decided by itself: a missing width becomes 1040 and a missing height 1700,
    // while the other side keeps what was asked. The last case shows that a tiny width such as
    // 1e-6 counts as zero too.
    for (const Case c : {Case{{0, 0}, {1040, 1700}}, Case{{0, 1400}, {1040, 1400}}, Case{{900, 0}, {900, 1700}},
                         Case{{1e-6f, 0}, {1040, 1700}}})
        EXPECT_EQ(CustomWindowEmptyCleanManager::ValidSize(c.asked), c.got) << c.asked.x << " " << c.asked.y;
    GameObject* root = OpenClean("T", {}, {0, 1400});
    EXPECT_EQ(root->FindChild("Canvas/Window")->GetComponent<RectTransform>()->SizeDelta(), glm::vec2(1040, 1400));
}

TEST_F(WindowTest, CleanWindowsStackUpwardAndAForcedLayerStaysOutOfTheCount) {
    GameObject* first = OpenClean("FIRST");
    GameObject* second = OpenClean("SECOND");
    EXPECT_EQ(CustomWindow::Layer(*first), 29991);
    EXPECT_EQ(CustomWindow::Layer(*second), 29992);
    // The last argument forces layer 31000. Had this window joined the count, the third clean one
    // would not get 29993, the number right after the second.
    GameObject* forced = Templates::Instantiate(CustomWindowEmptyCleanManager::TemplatePath);
    forced->GetComponentInChildren<CustomWindowEmptyCleanManager>(true)->OpenWindowWithObject(nullptr, {}, "F", "", {},
                                                                                              {}, false, {}, {}, 31000);
    GameObject* third = OpenClean("THIRD");
    EXPECT_EQ(CustomWindow::Layer(*forced), 31000);
    EXPECT_EQ(CustomWindow::Layer(*third), 29993);
}

TEST_F(WindowTest, ATapOnTheCloseButtonRunsTheCloseActionOnceAndRemovesTheWindowAfterItsAnimation) {
    int closes = 0;
    GameObject* root = OpenClean("SETTINGS", [&] { ++closes; });
    // The Ref reads as null once the object is destroyed, so it can be asked after the window is
    // gone, when the raw pointer must no longer be used.
    const Ref<GameObject> kept(root);
    // Taken once while the window is fully open, and used again for the tap during the fade.
    const glm::vec2 button = CentreOfPart(root, "CloseButton");
    Tap(button);
    EXPECT_EQ(closes, 1);
    // The action has run, but the object is still there because its closing animation has only
    // begun.
    ASSERT_NE(kept.Get(), nullptr);
    // A second close while it fades: by a tap, the back key and the call itself.
    Tap(button);
    PressBack();
    WindowOf(root)->CloseWindow();
    EXPECT_EQ(closes, 1);
    // Long enough for the closing animation to end and the object to be removed.
    Frame(20);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(WindowTest, ATapOutsideTheCardClosesIt) {
    int closes = 0;
    GameObject* root = OpenClean("INFO", [&] { ++closes; });
    Tap({10, 10});
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(WindowOf(root)->IsClosing());
}

TEST_F(WindowTest, AFailingActionIsLoggedAndTheWindowStillCloses) {
    LogCapture log;
    int later = 0;
    GameObject* root = OpenClean("T", [] { throw std::runtime_error("save failed"); });
    const Ref<GameObject> kept(root);
    CustomWindow* window = WindowOf(root);
    // Both the window's close action and the first entry here throw. Each call is guarded
    // separately, so the second entry still runs and the closing goes on to its end.
    window->toRun = {[] { throw std::runtime_error("first"); }, [&] { ++later; }};
    window->CloseWindow();
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("Run FUNCTION ERR first"));
    Frame(20);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(WindowTest, AnObjectWindowReplacesTheOthersAfterTheirCloseActions) {
    int cleanCloses = 0;
    OpenClean("PARAMETERS", [&] { ++cleanCloses; });
    GameObject* root = Templates::Instantiate(CustomWindowEmptyManager::TemplatePath);
    auto* empty = root->GetComponentInChildren<CustomWindowEmptyManager>(true);
    std::vector<int> order;
    // The three actions are one ordered list, with the failing one in the middle to show where the
    // run stops.
    empty->OpenObject(
        GameObject::Create("Profile"),
        {[&] { order.push_back(1); }, [] { throw std::runtime_error("x"); }, [&] { order.push_back(3); }});
    Frame();
    // The clean window was closed properly, with its action, and not merely removed; afterwards
    // the object window is the only one open.
    EXPECT_EQ(cleanCloses, 1);
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_EQ(CustomWindow::Layer(*root), CustomWindowEmptyManager::ObjectLayer);
    // Its own actions depend on each other: the failing one stops the rest.
    empty->CloseWindow();
    // Only 1 was recorded: the exception in the second action keeps the third from running, unlike
    // the independent toRun entries of a clean window.
    EXPECT_EQ(order, std::vector<int>{1});
}

TEST_F(WindowTest, EachColourPickerHandsItsOwnColourToItsOwnCaller) {
    glm::vec4 red{0}, blue{0};
    GameObject* first = ColorPickerHelper::OpenPicker({1, 0, 0, 1}, [&](glm::vec4 c) { red = c; });
    GameObject* second = ColorPickerHelper::OpenPicker({0, 0, 1, 1}, [&](glm::vec4 c) { blue = c; });
    Frame(3);
    auto pickerOf = [](GameObject* root) {
        return root->FindChild("Canvas/Window/All/ColorPicker")->GetComponent<ColorPicker>();
    };
    // Only the first picker is changed, after the second was opened, and the two are closed in
    // reverse order. A colour shared between them would show up as green in blue or as blue in
    // red.
    pickerOf(first)->SetColor({0, 1, 0, 1});
    WindowOf(second)->CloseWindow();
    WindowOf(first)->CloseWindow();
    // The second picker was not touched, so its caller gets the colour it was opened with.
    EXPECT_NEAR(blue.b, 1, 1e-3f);
    EXPECT_NEAR(blue.r, 0, 1e-3f);
    EXPECT_NEAR(red.g, 1, 1e-3f);
    EXPECT_NEAR(red.r, 0, 1e-3f);
}

TEST_F(WindowTest, TheBackKeyClosesTheDialogFirstThenTheTopWindowOnly) {
    int lowerCloses = 0, upperCloses = 0;
    OpenClean("LOWER", [&] { ++lowerCloses; });
    OpenClean("UPPER", [&] { ++upperCloses; });
    manager->ShowSimpleConfirmationDialog("SURE?", true, {});
    Frame();
    PressBack();
    // The back key counts as a refusal, and neither window has heard of it yet.
    EXPECT_EQ(manager->PendingPanel()->result, ConfirmationDialog::CANCEL);
    EXPECT_EQ(upperCloses + lowerCloses, 0);
    // The dialog needs these frames to leave the screen; until then it would be the first to take
    // the back key.
    Frame(30);
    PressBack();
    EXPECT_EQ(upperCloses, 1);
    EXPECT_EQ(lowerCloses, 0);
    // The upper window is already closing and no longer takes the key, so this press reaches the
    // lower one.
    PressBack();
    EXPECT_EQ(lowerCloses, 1);
}

TEST_F(WindowTest, TheBackKeyRemovesADialogThatWasAnsweredButStayed) {
    int closes = 0;
    OpenClean("BELOW", [&] { ++closes; });
    // An answer whose dialog is not destroyed automatically keeps its panel on screen.
    manager->ShowSimpleConfirmationDialog("SURE?", false, {});
    Frame();
    // Answers the dialog without removing it, which leaves an answered panel lying over the
    // window.
    manager->PendingPanel()->OnYesBtnPressed();
    Frame(3);
    PressBack();
    // The first press is spent on the leftover panel; only the second one reaches the window
    // below.
    EXPECT_EQ(DialogsOnScreen(), 0);
    PressBack();
    EXPECT_EQ(closes, 1);
}

}  // namespace

namespace {

TEST_F(WindowTest, TheListNameWindowHoldsTheNameAndHandsBackTheEditedOne) {
    // The name is stored before the window opens, since the window is given only the list's
    // number, 3, and looks the name up.
    CompetitorsListManager::SetCLISTName(3, "NORDIC FRIENDS");
    GameObject* root = Templates::Instantiate(CustomWindowEmptyManager::TemplatePath);
    std::string ended;
    root->GetComponentInChildren<CustomWindowEmptyManager>(true)->ChangeListName(
        3, {}, [&](const std::string& name) { ended = name; });
    Frame();
    auto* field = root->GetComponentInChildren<InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), "NORDIC FRIENDS");
    EXPECT_EQ(CustomWindow::Layer(*root), CustomWindowEmptyManager::ListLayer);
    // This window is a low strip, 300 high instead of the default 1700, with the usual width.
    EXPECT_EQ(root->FindChild("Canvas/Window")->GetComponent<RectTransform>()->SizeDelta(), glm::vec2(1040, 300));
    field->SetText("ALPINE FRIENDS");
    // The end of editing is raised by hand with the field's text, and the callback must receive
    // exactly that text.
    field->onEndEdit.Invoke(field->GetText());
    EXPECT_EQ(ended, "ALPINE FRIENDS");
}

}  // namespace
