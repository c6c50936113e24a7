// The heads-up display's panels: the countdown's numbers and colours, the speed's format, which
// panels HideAllShown leaves, the to-beat panel only in competitions with a distance, and the
// tutorial jump that keeps the speed and countdown from animating in.
#include "ui/hud/hud_manager.h"

#include "engine/store/store.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/invariant_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/hud/hud_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Unlike the canvas tests, these keep one display for the whole test: a later Play changes the
// game under it, and what one case leaves shown is still there in the next.
class HudTest : public UiTest {
protected:
    void Play(GameMode mode) {
        std::vector<HillData> hills(2);
        for (HillData& hill : hills) {
            hill.construction.k_point = 90;
            hill.construction.hill_size = 98;
        }
        GameModeManager::GameModel = GameModel::Create(mode, &hills, std::nullopt);
    }
    HUDManager& Hud() {
        if (!hud) {
            hud = HudLayout::BuildHud().Get<HUDManager>();
            engine->RunFrames(1);
        }
        return *hud;
    }
    // Plays each panel's animation to its end.
    void Settle() { engine->RunFrames(30); }
    // A panel's show and hide animations end at scale 1 and 0, so this is read after Settle;
    // before that it may lie in between.
    float ShownScale(HUDPanel panel) { return Hud().GetPanel(panel)->transform.LocalScale().x; }
    std::string State(HUDPanel panel) { return Hud().AnimatorOf(panel)->GetCurrentStateName(); }

    HUDManager* hud = nullptr;
};

TEST_F(HudTest, TheCountdownWritesWholeSecondsGreenUntilItsRedZero) {
    // No game has been set at this point. Showing the countdown before it has a time leaves the
    // text empty and the image yellow.
    Hud().ShowTime();
    EXPECT_EQ(Hud().MainTextOf(HUDPanel::COUNTDOWN), "");
    EXPECT_EQ(Hud().CountDownImage->Color(), ColorsLibrary::FromPacked(ColorsLibrary::yellow));
    struct Case {
        float time;
        const char* text;
        uint32_t colour;
    };
    // The colour follows the exact time and the text the whole number: 0.4 is written as "0" but
    // is still above zero and so green, while 0 itself is red. A negative time is written as it
    // is, not held at zero.
    for (const Case& c : {Case{10, "10", ColorsLibrary::green}, Case{1, "1", ColorsLibrary::green},
                          Case{0.4f, "0", ColorsLibrary::green}, Case{0, "0", ColorsLibrary::red},
                          Case{-1, "-1", ColorsLibrary::red}}) {
        Hud().SetCountDown(c.time);
        EXPECT_EQ(Hud().MainTextOf(HUDPanel::COUNTDOWN), c.text) << c.time;
        EXPECT_EQ(Hud().CountDownImage->Color(), ColorsLibrary::FromPacked(c.colour)) << c.time;
    }
}

TEST_F(HudTest, TheSpeedShowsOneDecimalAndAnimatesInOutsideTheTutorial) {
    Play(GameMode::TOURNAMENT);
    Hud().ShowSpeed(92.46f);
    Settle();
    EXPECT_EQ(Hud().MainTextOf(HUDPanel::SPEED), "92.5 km/h");
    EXPECT_EQ(ShownScale(HUDPanel::SPEED), 1);
    Hud().HideSpeed(false);
    Settle();
    EXPECT_EQ(ShownScale(HUDPanel::SPEED), 0);
}

TEST_F(HudTest, TheTutorialJumpWritesTheSpeedButKeepsItsPanelsIn) {
    // The flag is set before the panels are asked to show. The speed's text is still written, so
    // only the scale tells this jump from an ordinary one.
    Store::Current().SetInt("TUTORIAL_ON", 1);
    Play(GameMode::TRAINING);
    Hud().ShowSpeed(80);
    Hud().ShowTime();
    Settle();
    EXPECT_EQ(Hud().MainTextOf(HUDPanel::SPEED), "80.0 km/h");
    EXPECT_EQ(ShownScale(HUDPanel::SPEED), 0);
    EXPECT_EQ(ShownScale(HUDPanel::COUNTDOWN), 0);
}

TEST_F(HudTest, TheDistanceToBeatShowsOnlyInCompetitionsOnceItIsKnown) {
    struct Case {
        GameMode mode;
        float toBeat;
        bool shown;
    };
    // Both conditions are needed: a tournament with distance 0 shows nothing, and neither do
    // training, challenge or TC with 101.5.
    for (const Case& c : {Case{GameMode::TOURNAMENT, 101.5f, true}, Case{GameMode::SEASON, 88, true},
                          Case{GameMode::TOURNAMENT, 0, false}, Case{GameMode::TRAINING, 101.5f, false},
                          Case{GameMode::CHALLENGE, 101.5f, false}, Case{GameMode::TC, 101.5f, false}}) {
        Play(c.mode);
        // The display is shared by the cases, so the panel is put away first. Otherwise the season
        // case would leave it shown for the tournament without a distance, which expects it
        // hidden.
        Hud().HideToBeat(false);
        Hud().SetToBeat(c.toBeat);
        Hud().ShowToBeat();
        Settle();
        EXPECT_EQ(ShownScale(HUDPanel::TO_BEAT), c.shown ? 1 : 0) << static_cast<int>(c.mode) << " " << c.toBeat;
        if (c.shown) {
            EXPECT_EQ(Hud().MainTextOf(HUDPanel::TO_BEAT), FloatToText(c.toBeat) + " m");
        }
    }
}

TEST_F(HudTest, HidingTheDistanceToBeatWithAnimationNeedsItShown) {
    Play(GameMode::TOURNAMENT);
    // The panel has not been shown yet, so the animated hide is not started. The plain hide below
    // does not need it shown and goes straight to the end state.
    Hud().HideToBeat(true);
    EXPECT_NE(State(HUDPanel::TO_BEAT), "ToBeatHide");
    Hud().HideToBeat(false);
    EXPECT_EQ(State(HUDPanel::TO_BEAT), "ToBeatHideEnd");
    Hud().SetToBeat(120);
    Hud().ShowToBeat();
    // No frame has run since the show, so the hide is accepted as soon as the show was called,
    // without waiting for its animation to finish.
    Hud().HideToBeat(true);
    EXPECT_EQ(State(HUDPanel::TO_BEAT), "ToBeatHide");
}

TEST_F(HudTest, HideAllShownLeavesTheExceptedPanelAndWithoutOneTheTopRow) {
    Play(GameMode::TOURNAMENT);
    Hud().SetToBeat(120);
    struct Case {
        std::optional<HUDPanel> except;
        bool toBeatStays;
        bool countdownStays;
    };
    for (const Case& c :
         {Case{HUDPanel::TO_BEAT, true, false}, Case{HUDPanel::COUNTDOWN, false, true},
          Case{HUDPanel::SPEED, false, false}, Case{HUDPanel::RECORD, false, false}, Case{std::nullopt, true, true}}) {
        // The previous pass has hidden some of the panels, so all three are shown again and
        // settled before the next exception is tried.
        Hud().ShowSpeed(90);
        Hud().ShowToBeat();
        Hud().ShowTime();
        Settle();
        int resultPanelsHidden = 0;
        // The callback stands for the result panels, which are hidden through it. A fresh counter
        // in each pass checks that it is called exactly once, whatever the exception.
        Hud().resultPanelsHidden = [&](bool) { ++resultPanelsHidden; };
        Hud().HideAllShown(true, c.except);
        Settle();
        const int at = c.except ? HUDManager::GetI(*c.except) : -1;
        // The speed goes in all five cases, even in the one that names it as the exception.
        EXPECT_EQ(ShownScale(HUDPanel::SPEED), 0) << at;
        EXPECT_EQ(ShownScale(HUDPanel::TO_BEAT), c.toBeatStays ? 1 : 0) << at;
        EXPECT_EQ(ShownScale(HUDPanel::COUNTDOWN), c.countdownStays ? 1 : 0) << at;
        EXPECT_EQ(resultPanelsHidden, 1) << at;
    }
}

TEST_F(HudTest, SwitchingTheDisplayOffShrinksItWhole) {
    // The scale is set on the root at once, with no frame needed, so the panels' own scales play
    // no part in this check.
    Hud().SwitchUI(false);
    EXPECT_EQ(Hud().GetGameObject().transform.LocalScale(), glm::vec3(0));
    Hud().SwitchUI(true);
    EXPECT_EQ(Hud().GetGameObject().transform.LocalScale(), glm::vec3(1));
}

}  // namespace
