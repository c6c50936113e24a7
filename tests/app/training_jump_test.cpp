// Training jumps as a player reaches them, by the finger alone: the first start's tutorial jump
// played to its closing panel and home, the training card, the wind panel's steppers on the levels
// screen, a tap on the tutorial's hill in the grid, and for the easy control the profile window's
// CONTROL row first; the jump itself is played by scripted touches.
// The wind the jumper feels and the counters of the played game are read from the running game;
// the training jump after the tutorial is drawn, without the attempts row that offline training
// has not. At steady frames and on a slow, uneven device.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/statistics_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"
#include "tests/support/touch_steps.h"
#include "tests/support/tutorial_player.h"
#include "ui/hud/canvas_manager.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/windows/custom_window_empty_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace {

// The tutorial's hill, which every first start has.
constexpr int Venue = 6;
constexpr int Hill = 2;
// A fresh install's panel blows at 135 degrees, up against the jumper (the wind that carries
// most), at 2.5 m/s; each tap on its minus takes 0.1 m/s off, down to its calmest 0.2 m/s.
constexpr float HeadWindAngle = 135;
constexpr float FreshStrength = 2.5f;
constexpr int Seed = 11;
// A finger held through the flight at the angle the strong test jumper holds.
constexpr float SteeredAngle = -1;

struct Played {
    std::string panelText;  // what the wind panel showed when the hill was tapped
    float length = -1;
    float minAngle = 360, maxAngle = 0;  // the wind the jumper felt through the attempt
    float minStrength = 10, maxStrength = 0;
    int hillJumps = -1;  // the stored counters once the jump has ended
    int statisticsJumps = -1;
    bool attemptsRowShown = true;
    bool easyMode = false;  // the profile's control as the jump read it
};

float ScaleOf(const char* path) {
    GameObject* canvas = GameObject::Find(CanvasManager::ObjectName);
    GameObject* found = canvas ? canvas->FindChild(path) : nullptr;
    return found ? found->transform.LocalScale().x : -1;
}

GameObject* InProfile(const std::string& path) {
    GameObject* view = GameObject::Find("SkiJumperProfile");
    return view ? view->FindChild("SJPCanvas/" + path) : nullptr;
}

// The profile window from the home menu's header: the ID page's CONTROL row stepped from PRO to
// EASY, and the window closed, which stores the profile.
std::deque<TouchStep> ToEasyMode() {
    const std::string list = "ProfileSections/ID/Scroll View/Viewport";
    const std::string plus = list + "/Content/Settings/easy_mode/Value/Plus";
    return {TapAt([] { return CentreOf(HomeMenuNode().Find("Menu/Header/Profile")); }),
            WaitFor([] { return InProfile("ProfileSectionPicker/Tab4/Button") != nullptr; }),
            TapAt([] { return CentreOf(InProfile("ProfileSectionPicker/Tab4/Button")); }),
            ScrollIntoSight([list] { return UiNode(InProfile(list)); }, [plus] { return UiNode(InProfile(plus)); }),
            TapAt([plus] { return CentreOf(InProfile(plus)); }),
            TapAt([] {
                return CentreOf(GameObject::FindObjectOfType<CustomWindowEmptyManager>()->GetGameObject().FindChild(
                    "All/CloseButton"));
            }),
            WaitFor([] { return GameObject::Find("SkiJumperProfile") == nullptr; })};
}

// From home: the profile's control when asked for, the training card, the panel's minus until it
// shows `strength`, the tutorial's hill.
std::deque<TouchStep> ToTrainingJump(float strength, bool easyMode, Played& played) {
    std::deque<TouchStep> steps = easyMode ? ToEasyMode() : std::deque<TouchStep>{};
    for (TouchStep step : {TapHomePath(std::string(HomeMenu::TabBarPath) + "/PLAY"), TapTrainingCard(),
                           WaitFor([] { return LevelsNode().Valid(); })})
        steps.push_back(std::move(step));
    const int taps = static_cast<int>(std::lround((FreshStrength - strength) * 10));
    for (int tap = 0; tap < taps; ++tap)
        steps.push_back(TapLevelsPath(std::string(LevelsScreen::WindPanelPath) + "/WindValue-"));
    steps.push_back(WaitFor([&played] {
        played.panelText = LevelsNode().Find(LevelsScreen::WindPanelPath).Get<Text>()->GetText();
        return true;
    }));
    for (TouchStep& step : PickHill(HillPick(DataModel::HillType::BUILT_IN, Venue, Hill)))
        steps.push_back(std::move(step));
    return steps;
}

// One run from a fresh data folder: the tutorial to home, then the training jump with the panel
// at `strength`; once the loading card is gone it notes the attempts row and draws into
// `picture`, when one is named.
Played PlayTraining(float strength, bool easyMode, const FrameSchedule& schedule, std::optional<float> steeredAngle,
                    const std::filesystem::path& picture = {}) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-training-" + std::to_string(std::random_device{}()));
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frameSchedule = schedule;
    options.frames = FramesFor(schedule, 300);
    // The run's last frame, once the jump has ended, beside the picture taken at the gate.
    if (!picture.empty())
        options.screenshot = (picture.parent_path() / (picture.stem().string() + "_ended.png")).string();

    Played played;
    TutorialPlayer learner;
    int homeFrames = 0;
    TouchScript script(ToTrainingJump(strength, easyMode, played));
    std::optional<JumpDriver> driver;
    bool leftGate = false;
    bool looked = false;
    std::optional<double> shownSince;
    // The tutorial's drift too draws the same numbers every run, so that the training jump meets
    // the same frames of an uneven schedule.
    CommonFunctions::SeedRandom(Seed);
    RunGame(options, [&] {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (homeFrames < 30) {
            if (scene == ScenesNumeration::PlayScene) learner.Step();
            if (scene == ScenesNumeration::HomeScene && HomeMenuNode().Valid()) ++homeFrames;
            return true;
        }
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (script.Frame() || scene != ScenesNumeration::PlayScene || !sjrb) return true;
        if (!driver) {
            // From here the winds' drift and the posture's lift draw the same numbers every run.
            CommonFunctions::SeedRandom(Seed);
            driver.emplace(JumpScript{
                .secondsAtGate = 2,
                .takeOffAt = HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x - 0.6f,
                .steeredAngle = steeredAngle,
                // Well after leaving the table, some 0.7 s before touchdown.
                .landingDue =
                    [](const Flight& f) { return f.airTime > 0.5f && f.sinking > 0 && f.height < 0.7f * f.sinking; },
            });
        }
        // A second after the loading card has faded away: the canvas has laid out what the mode shows.
        if (!shownSince && !GameObject::Find("Fader")) shownSince = Time::UnscaledTime();
        if (!looked && shownSince && Time::UnscaledTime() - *shownSince > 1) {
            played.attemptsRowShown = ScaleOf("CanBeat") != 0 || ScaleOf("HillButtons") != 0;
            looked = true;
            if (!picture.empty()) {
                EXPECT_TRUE(Renderer::Current()->Screenshot(picture.string())) << picture;
            }
        }
        const State state = sjrb->GetComponent<StateManager>()->GetCurrentState();
        driver->Step(*sjrb);
        const WindGenerator* wind = sjrb->GetComponent<SkiJumperProperties>()->WindSource();
        played.minAngle = std::min(played.minAngle, wind->GetWindAngle());
        played.maxAngle = std::max(played.maxAngle, wind->GetWindAngle());
        played.minStrength = std::min(played.minStrength, wind->GetWindStrength());
        played.maxStrength = std::max(played.maxStrength, wind->GetWindStrength());
        // Lifting the steering finger may itself be the landing tap, so the end of the jump tells.
        leftGate = leftGate || state != State::STATE_GATE;
        if (!leftGate || state != State::STATE_ENDED) return true;
        MatchModel* match = GameModeManager::GameModel->match.get();
        CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
        if (player && player->GetResultsCount() > 0) played.length = player->GetResult(0).Length1;
        played.easyMode = ProfileLoaded::Get().MSP.easy_mode == 1;
        played.hillJumps = GlobalVariables::GetHillJumps(DataModel::HillType::BUILT_IN, Venue, Hill);
        played.statisticsJumps = StatisticsManager::GetJumpIterator();
        return false;
    });
    std::filesystem::remove_all(folder);
    EXPECT_EQ(learner.cards, TutorialInstructions) << "the first start's tutorial, played to its end";
    EXPECT_EQ(script.Remaining(), 0u) << "the training jump was reached from home";
    return played;
}

class TrainingJump : public ::testing::TestWithParam<ScheduleCase> {
protected:
    Played Play(float strength, std::optional<float> steeredAngle = SteeredAngle,
                const std::filesystem::path& picture = {}) {
        return PlayTraining(strength, false, GetParam().schedule, steeredAngle, picture);
    }
    Played PlayUnsteered(bool easyMode) { return PlayTraining(0.2f, easyMode, GetParam().schedule, std::nullopt); }
};

TEST_P(TrainingJump, FliesTheWindSetOnThePanelWithNoAttemptsRowOffline) {
    const std::filesystem::path pictures = std::filesystem::current_path() / "training-jump";
    std::filesystem::create_directories(pictures);
    // Drawn on the slow device alone: the picture draws every frame of the run.
    const bool drawn = GetParam().name == SlowUnevenSchedule().name;
    const Played head = Play(0.5f, SteeredAngle, drawn ? pictures / "after_tutorial.png" : std::filesystem::path());
    EXPECT_EQ(head.panelText, "0.5 m/s");
    ASSERT_GT(head.length, 10.0f);

    // Training locks the wind: within 2 degrees and 0.05 m/s of the panel's, and moving.
    EXPECT_GE(head.minAngle, HeadWindAngle - 2);
    EXPECT_LE(head.maxAngle, HeadWindAngle + 2);
    EXPECT_GE(head.minStrength, 0.5f - 0.05f);
    EXPECT_LE(head.maxStrength, 0.5f + 0.05f);
    EXPECT_GT(head.maxAngle - head.minAngle, 0.0f);
    EXPECT_GT(head.maxStrength - head.minStrength, 0.0f);

    // The jump is on the hill's counter and in the statistics, after the tutorial's on the same hill.
    EXPECT_EQ(head.hillJumps, 2);
    EXPECT_EQ(head.statisticsJumps, 2);
    EXPECT_FALSE(head.attemptsRowShown) << "offline, training is unlimited";
}

TEST_P(TrainingJump, AStrongerHeadWindOnThePanelCarriesTheJumpFarther) {
    const Played calm = Play(0.2f);
    const Played head = Play(2.0f);
    ASSERT_GT(calm.length, 10.0f);
    ASSERT_GT(head.length, 10.0f);
    EXPECT_EQ(calm.panelText, "0.2 m/s");
    // Near 6 m by the sport's wind compensation on this hill; the coarse steering of long frames
    // flies it a little less evenly.
    EXPECT_GT(head.length, calm.length + 4.0f) << calm.length << " m in calm air, " << head.length << " m";
    // With the seed fixed, the same scripted jump lands on the same centimetre.
    EXPECT_FLOAT_EQ(Play(0.2f).length, calm.length);
}

TEST_P(TrainingJump, TheEasyControlSetInTheProfileChangesTheJump) {
    const Played pro = PlayUnsteered(false);
    const Played easy = PlayUnsteered(true);
    EXPECT_FALSE(pro.easyMode);
    EXPECT_TRUE(easy.easyMode);
    ASSERT_GT(pro.length, 10.0f);
    ASSERT_GT(easy.length, 10.0f);
    // Unsteered, the air lifts a pro jumper's posture into the drag; easy mode holds it flat.
    EXPECT_GT(easy.length, pro.length + 5.0f) << pro.length << " m pro, " << easy.length << " m easy";
}

INSTANTIATE_TEST_SUITE_P(Schedules, TrainingJump, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
