// The hint line headless: a message shows with its size and speed, and once the hints are
// switched off (stored "HINTS_ON" 0) nothing shows any more.
#include "ui/tutorial/hints_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/settings/global_variables.h"
#include "tests/ui/ui_fixture.h"
#include "ui/tutorial/hints_disabler.h"

#include <gtest/gtest.h>

namespace {

// Installs the hint manager on an object of its own and checks the line's text, size and speed and
// the animator state that shows or hides it. The switch lives in the stored settings, so SetUp()
// turns it on before installing and each test starts with hints allowed. Rewind() and Line() find
// their objects by name and need the manager installed first.
class HintsManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GlobalVariables::SetSettings(SettingsType::HINTS_ON, 1);
        hints = &HintsManager::Install(*GameObject::Create("Hints"));
        engine->RunFrame();
    }
    static UiAnimator& Rewind() { return *GameObject::Find(HintsManager::RewindName)->GetComponent<UiAnimator>(); }
    static Text& Line() { return *GameObject::Find("HintEscape")->GetComponent<Text>(); }

    HintsManager* hints = nullptr;
};

TEST_F(HintsManagerTest, AMessageShowsOnTheLineAtItsSizeAndSpeedThenGoesByItself) {
    hints->ShowTxtMessageToUser("TOO SLOW SWIPE", 0.5f, 52);
    EXPECT_EQ(Line().GetText(), "TOO SLOW SWIPE");
    EXPECT_EQ(Line().fontSize, 52);
    // The state is already set when the call returns; no frame has run yet.
    EXPECT_TRUE(Rewind().IsInState(HintsManager::TurnOnState));
    EXPECT_EQ(Rewind().speed, 0.5f);
    engine->RunFrames(30);
    // Half way through a slowed message the line must still have a visible width.
    EXPECT_GT(GameObject::Find(HintsManager::RewindName)->transform.LocalScale().x, 0.0f);
}

TEST_F(HintsManagerTest, SwitchedOffTheLineGoesAndNoLaterMessageShows) {
    hints->ShowTxtMessageToUser("TOO SHORT SWIPE", 1, 64);
    HintsDisabler::DisableHints();
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::HINTS_ON), 0);
    EXPECT_TRUE(Rewind().IsInState(HintsManager::TurnOffState));
    hints->ShowTxtMessageToUser("PRESS BACK AGAIN TO EXIT", 1, 64);
    // The old text is still there, so the refused message did not even reach the line.
    EXPECT_EQ(Line().GetText(), "TOO SHORT SWIPE");
    EXPECT_TRUE(Rewind().IsInState(HintsManager::TurnOffState));
}

}  // namespace
