// What the play scene says to a player of a tournament reached from home by taps, offline: the
// player's first-series turn lets the gate countdown run out, every computer's turn is passed by a
// tap on the results overlay's "GONEXT", and the second-series jump takes off fifteen metres early
// and lands without a landing tap. The disqualification heads the score panel's column "DSQ" and
// its "GATE 0" leaves with the panel when the series table shows; the overlay's next-athlete line
// names the athlete whose turn it is, never one who has jumped; the coin doubler is not offered
// offline; the take-off tip says what its bar waits for as it first shows; the early take-off
// still flies, and the fall heads its column "FALL". At steady frames and on a slow, uneven
// device; drawn in portrait and landscape to "play-scene-texts/" under the build's tests/ folder.
#include "app/scripted/jump_driver.h"
#include "competition/match/match_model.h"
#include "competition/panel/advanced_panel_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/screen_looks.h"
#include "tests/support/touch_steps.h"
#include "ui/hud/hud_manager.h"
#include "ui/results/results_controller.h"
#include "ui/tutorial/tip_controller_take_off.h"
#include "ui/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Taps come a calm third of a second apart at 60 frames a second.
constexpr int TapEvery = 20;
// Metres before the take-off window that the second jump's two fingers press.
constexpr float EarlyBy = 15;

std::string TextAt(GameObject* root, const std::string& path) {
    GameObject* found = root ? root->FindChild(path) : nullptr;
    const Text* text = found ? found->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "<missing>";
}

bool Never(const Flight&) { return false; }

// Both are on the screen and share no area.
bool Apart(const GameObject* a, const GameObject* b) {
    if (!a || !b) return false;
    const auto ra = a->GetComponent<RectTransform>()->GetWorldCorners();
    const auto rb = b->GetComponent<RectTransform>()->GetWorldCorners();
    return ra[2].x <= rb[0].x || rb[2].x <= ra[0].x || ra[2].y <= rb[0].y || rb[2].y <= ra[0].y;
}

bool ScaledUp(const GameObject* object) { return object && object->transform.LocalScale().x > 0.99f; }

struct Seen {
    std::string dsqHeading;
    bool dsqPanelShown = false;
    bool tableAfterCountdown = false;
    bool gateOverTable = true;
    bool hillNameOverTable = true;
    int nextLinesRead = 0;
    // Next-athlete lines that named someone else than the athlete whose turn it was, or an athlete
    // who had already jumped in the series.
    std::vector<std::string> wrongNextLines;
    bool doublerOffered = false;
    std::string tipMessage = "<not shown>";
    float secondLength = -1;
    std::string fallHeading;
};

// The player's two turns on the tournament's first hill and the computers' turns between them.
// With `pictures` the screens are drawn as they are read.
TouchStep PlayTheHill(Seen& seen, std::optional<std::filesystem::path> pictures, std::string suffix) {
    struct Progress {
        std::optional<JumpDriver> driver;
        std::optional<glm::vec2> tap;
        int turns = 0;
        int endedFrames = 0;
        bool tipRead = false;
    };
    auto p = std::make_shared<Progress>();
    const auto draw = [pictures, suffix](const char* name) {
        if (pictures) {
            EXPECT_TRUE(Renderer::Current()->Screenshot(*pictures / (name + suffix)));
        }
    };
    return [&seen, p, draw](int frame) {
        if (p->tap) {
            Input::InjectTouch(0, TouchPhase::ENDED, *p->tap);
            p->tap.reset();
            return false;
        }
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        HillProperties* played = HillComplexManager::PlayedHill();
        MatchModel* match = GameModeManager::GameModel ? GameModeManager::GameModel->match.get() : nullptr;
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene || !loop || !body || !played ||
            !match)
            return false;
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        AdvancedPanelManager* panel = AdvancedPanelManager::Find();
        GameObject* scores = panel ? panel->GetPaneL(PanelPart::RESULTS) : nullptr;
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            if (!p->driver) {
                p->endedFrames = 0;
                if (p->turns == 0) {
                    p->driver.emplace(JumpScript{.pushOff = false, .landingDue = Never});
                } else {
                    p->driver.emplace(JumpScript{.secondsAtGate = 2,
                                                 .takeOffAt = played->jumpHill.bounceStart.x - EarlyBy,
                                                 .landingDue = Never,
                                                 .landingTaps = 0});
                }
            }
            p->driver->Step(*body);
            GameObject* tip = GameObject::Find(TipControllerTakeOff::ObjectName);
            if (p->turns == 1 && !p->tipRead && ScaledUp(tip)) {
                p->tipRead = true;
                seen.tipMessage = ScaledUp(tip->FindChild("Message")) ? TextAt(tip, "Message/Desc") : "";
                draw("take_off_tip");
            }
            if (state != State::STATE_ENDED || ++p->endedFrames < 2 * TapEvery) return false;
            if (p->turns == 0) {
                seen.dsqPanelShown = panel && panel->IsShown() && panel->panelTypeOpened == PanelType::DSQ;
                seen.dsqHeading = TextAt(scores, "Data/Caption 1ST");
                draw("countdown_run_out");
                JumpDriver::HandBack();
                p->turns = 1;
                p->driver.reset();
                return false;
            }
            seen.secondLength = match->CompetitorsManager.GetPlayer()->GetResult(0).Length2;
            seen.fallHeading = TextAt(scores, "Data/Caption 2ND");
            draw("fall");
            return true;
        }
        p->driver.reset();
        const ResultsController* results = ResultsController::Find();
        GameObject* canvas = GameObject::Find(ResultsController::CanvasName);
        GameObject* goNext = canvas ? canvas->FindChild("OverlayHolder/GONEXT") : nullptr;
        if (!results || !results->Shown() || !goNext || !goNext->ActiveInHierarchy() || frame % TapEvery != 0)
            return false;
        if (p->turns == 1 && !seen.tableAfterCountdown) {
            seen.tableAfterCountdown = true;
            const HUDManager* hud = HUDManager::Find();
            seen.gateOverTable = hud && ScaledUp(hud->GetPanel(HUDPanel::COUNTDOWN));
            seen.hillNameOverTable =
                !Apart(GameObject::Find("CanvasHill/HillNamePlate"), canvas->FindChild("Holder/InfoTop"));
            draw("table_after_countdown");
        }
        const CompetitorMember* turn = loop->currentAthlete;
        const std::string named = TextAt(canvas, "Holder/InfoBottom/NextTitle/NextDesc");
        if (turn) {
            ++seen.nextLinesRead;
            const CompetitorResult result = turn->GetResult(0);
            const bool jumped = match->Iterator.IsFirstSeries() ? result.Length1 >= 0 : result.Length2 >= 0;
            if (named != turn->name || jumped) seen.wrongNextLines.push_back(named);
        }
        seen.doublerOffered = seen.doublerOffered || ScaledUp(canvas->FindChild("OverlayHolder/PlayAdDoubler"));
        p->tap = CentreOf(goNext);
        Input::InjectTouch(0, TouchPhase::BEGAN, *p->tap);
        return false;
    };
}

void ExpectWhatThePlayerIsTold(const Seen& seen) {
    EXPECT_TRUE(seen.dsqPanelShown);
    EXPECT_EQ(seen.dsqHeading, "DSQ");
    EXPECT_TRUE(seen.tableAfterCountdown);
    EXPECT_FALSE(seen.gateOverTable) << "the countdown's 0 stood over the series table";
    EXPECT_FALSE(seen.hillNameOverTable) << "the hill's name stood over the table's title";
    EXPECT_GT(seen.nextLinesRead, 40);
    EXPECT_TRUE(seen.wrongNextLines.empty())
        << seen.wrongNextLines.size() << " lines, first: " << seen.wrongNextLines[0];
    EXPECT_FALSE(seen.doublerOffered) << "offline no advert can double the coins";
    EXPECT_EQ(seen.tipMessage, TutorialManager::TakeOffText);
    // The wind is drawn at random: an early take-off in a strong tail wind lands short of 10 m.
    EXPECT_GT(seen.secondLength, 5) << "the early take-off flew";
    EXPECT_EQ(seen.fallHeading, "FALL");
}

class PlaySceneTexts : public InstalledGameTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(PlaySceneTexts, ATournamentSaysWhatEndedEachJumpAndWhoJumpsNext) {
    options.frameSchedule = GetParam().schedule;
    options.frames = FramesFor(options.frameSchedule, 400);
    Seen seen;
    EXPECT_EQ(PlayFromHome(options, {TapHomePath(HomePlayCard(1)), PlayTheHill(seen, std::nullopt, "")}), 0u);
    ExpectWhatThePlayerIsTold(seen);
}

INSTANTIATE_TEST_SUITE_P(Schedules, PlaySceneTexts, SteadyAndSlowUneven(), ScheduleCaseName);

class PlaySceneTextsLooks : public InstalledGameTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(PlaySceneTextsLooks, ATournamentsTextsAreDrawn) {
    const ScreenLook look = GetParam();
    const std::filesystem::path pictures = PicturesIn("play-scene-texts", "last_frame" + look.FileSuffix());
    StoreOrientation(!look.Portrait());
    options.frames = 60 * 400;
    Seen seen;
    int homeFrames = 0;
    TouchScript script({TapHomePath(HomePlayCard(1)), PlayTheHill(seen, pictures, look.FileSuffix())});
    RunGame(options, [&] {
        if (homeFrames < 30) {
            if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid())
                ++homeFrames;
            return true;
        }
        return script.Frame();
    });
    EXPECT_EQ(script.Remaining(), 0u);
    ExpectWhatThePlayerIsTold(seen);
    for (const char* name : {"countdown_run_out", "table_after_countdown", "take_off_tip", "fall"})
        EXPECT_TRUE(std::filesystem::exists(pictures / (name + look.FileSuffix()))) << name;
}

INSTANTIATE_TEST_SUITE_P(Looks, PlaySceneTextsLooks,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
