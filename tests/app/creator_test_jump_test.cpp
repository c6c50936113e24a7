// The creator's test jump by a player's finger alone, from the home menu: a stored venue opened in
// the creator (which plays its own music), its TEST JUMP screen, the wind turned and weakened on the screen's panel, the jump
// button; a jump flown on the edited hill in that wind, with the venue's hill switcher on the
// canvas; and the back button to the creator on the same venue. At steady frames and on a slow,
// uneven device. The screens are drawn by the real renderer under "creator-e2e/".
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"
#include "jumper/wind/wind_generator.h"
#include "presentation/sound/background_music.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/creator_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/hud/canvas_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

namespace {

using Step = TouchStep;

int ActiveScene() { return SceneManager::GetActiveScene().BuildIndex(); }

bool Shown(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    return object && object->ActiveInHierarchy() && object->transform.LocalScale().x > 0;
}

Step TapPath(std::string path) {
    return TapAt([path] { return CentreOf(GameObject::Find(path)); });
}

GameSettings* WindPanel() {
    GameObject* panel = GameObject::Find("CanvasTest/Wind/WindPanel");
    return panel ? panel->GetComponent<GameSettings>() : nullptr;
}

std::string PlayCanvasPath(const std::string& child) { return std::string(CanvasManager::ObjectName) + "/" + child; }

// What the test saw of the jump.
struct TestJump {
    float panelAngle = -1, panelStrength = -1;
    GameMode mode = GameMode::NONE;
    int playedCID = -2;
    std::string switcherText;
    bool backShown = false;
    float minAngle = 360, maxAngle = 0, minStrength = 10, maxStrength = 0;
    float length = -1;
    int musicInCreator = -1;
    GameMode modeAfter = GameMode::NONE;
    int editedCID = -2;
};

class CreatorTestJump : public InstalledGameTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frameSchedule = GetParam().schedule;
        options.frames = FramesFor(options.frameSchedule, 60 * 8);
        out = PicturesIn("creator-e2e", "test_jump_last_frame_" + GetParam().name + ".png");
        HillComplexData venue = SmallVenue(1);
        venue.complex_name = "FJORD BOWL";
        cid = StoreCreatorVenues({venue}).front();
    }

    std::filesystem::path out;
    int cid = 0;
};

TEST_P(CreatorTestJump, FliesTheEditedHillInThePanelsWindAndReturnsToTheCreator) {
    const std::string suffix = "_" + GetParam().name + ".png";
    TestJump seen;
    std::deque<Step> steps = OpenFirstOwnVenueFromHome();
    int musicAtHome = -1;
    steps.push_front([&](int) {
        if (BGSoundScript* music = BGSoundScript::Instance()) musicAtHome = music->CurrentSetID();
        return true;
    });
    steps.push_back([&](int frame) {
        if (frame < 60) return false;
        if (BGSoundScript* music = BGSoundScript::Instance()) seen.musicInCreator = music->CurrentSetID();
        return true;
    });
    steps.push_back(TapPath("Canvas/Screens/TestJumpButton"));
    steps.push_back(WaitFor([] { return HillCreatorManager::cur_view == HCView::WIND_TEST && WindPanel(); }));
    int iteratorBefore = -1;
    steps.push_back([&](int) {
        iteratorBefore = WindPanel()->iterator;
        return true;
    });
    // Five steps down from the strongest wind and the direction two steps round.
    for (int i = 0; i < 5; ++i) steps.push_back(TapPath("CanvasTest/Wind/WindPanel/WindValue-"));
    for (int i = 0; i < 2; ++i) steps.push_back(TapPath("CanvasTest/Wind/WindPanel/WindDirection+"));
    steps.push_back([&](int) {
        seen.panelAngle = GameSettings::GetWindAngle(WindPanel()->iterator);
        seen.panelStrength = WindPanel()->windStrength;
        return true;
    });
    steps.push_back(ScreenPicture(out / ("test_jump_screen" + suffix)));
    steps.push_back(TapPath("CanvasTest/TestRunButton"));
    std::optional<JumpDriver> driver;
    bool leftGate = false;
    steps.push_back([&](int) {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (ActiveScene() != ScenesNumeration::PlayScene || !sjrb || !HillComplexManager::PlayedHill()) return false;
        if (!driver) {
            const ::GameModel* game = GameModeManager::GameModel.get();
            seen.mode = game->GetCurrentGameMode();
            seen.playedCID = game->GetCurrentHill()->CID;
            GameObject* number = GameObject::Find(PlayCanvasPath(CanvasManager::HillSwitcherName) + "/Text");
            seen.switcherText = number ? number->GetComponent<Text>()->GetText() : "";
            seen.backShown = Shown(PlayCanvasPath("BackButton"));
            driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
        }
        driver->Step(*sjrb);
        const State state = sjrb->GetComponent<StateManager>()->GetCurrentState();
        leftGate = leftGate || state != State::STATE_GATE;
        if (leftGate && state != State::STATE_ENDED) {
            const WindGenerator* wind = sjrb->GetComponent<SkiJumperProperties>()->WindSource();
            seen.minAngle = std::min(seen.minAngle, wind->GetWindAngle());
            seen.maxAngle = std::max(seen.maxAngle, wind->GetWindAngle());
            seen.minStrength = std::min(seen.minStrength, wind->GetWindStrength());
            seen.maxStrength = std::max(seen.maxStrength, wind->GetWindStrength());
        }
        if (!leftGate || state != State::STATE_ENDED) return false;
        MatchModel* match = GameModeManager::GameModel->match.get();
        CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
        if (player && player->GetResultsCount() > 0) seen.length = player->GetResult(0).Length1;
        return true;
    });
    steps.push_back([](int frame) { return frame > 30; });
    steps.push_back(ScreenPicture(out / ("test_jump_flown" + suffix)));
    steps.push_back(TapPath(PlayCanvasPath("BackButton")));
    steps.push_back(WaitFor([] {
        return ActiveScene() == ScenesNumeration::CreatorScene && HillCreatorManager::cur_view == HCView::HILL &&
               Shown("Canvas");
    }));
    steps.push_back([&](int frame) {
        if (frame < 60) return false;
        seen.modeAfter = GameModeManager::GameModel->GetCurrentGameMode();
        seen.editedCID = HillCreatorManager::CurrentCID;
        return true;
    });
    steps.push_back(ScreenPicture(out / ("test_jump_back_in_creator" + suffix)));
    EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";

    // The creator plays its own music.
    EXPECT_EQ(musicAtHome, BGSoundScript::HomeSet);
    EXPECT_EQ(seen.musicInCreator, BGSoundScript::CreatorSet);
    // The panel's wind, as the player set it.
    EXPECT_FLOAT_EQ(seen.panelStrength, 2.0f);
    EXPECT_FLOAT_EQ(seen.panelAngle, GameSettings::GetWindAngle(iteratorBefore + 2));
    // The jump: a test of the edited venue, in that wind (locked: it drifts within 2 degrees and
    // 0.05 m/s), with the switcher of its hills and the way back.
    EXPECT_EQ(seen.mode, GameMode::CREATOR_TESTING);
    EXPECT_EQ(seen.playedCID, cid);
    EXPECT_EQ(seen.switcherText, "1 / 1");
    EXPECT_TRUE(seen.backShown);
    EXPECT_GE(seen.minAngle, seen.panelAngle - 2);
    EXPECT_LE(seen.maxAngle, seen.panelAngle + 2);
    EXPECT_GE(seen.minStrength, seen.panelStrength - 0.05f);
    EXPECT_LE(seen.maxStrength, seen.panelStrength + 0.05f);
    EXPECT_GT(seen.length, 10.0f);
    // Back in the creator, editing the same venue.
    EXPECT_EQ(seen.modeAfter, GameMode::CREATOR_MODE);
    EXPECT_EQ(seen.editedCID, cid);
}

INSTANTIATE_TEST_SUITE_P(Schedules, CreatorTestJump, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
