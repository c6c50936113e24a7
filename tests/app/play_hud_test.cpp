// The heads-up display in the real play scene. The first start's tutorial jump, flown by injected
// touches only, has no gate countdown (the learner waits at the gate longer than its ten seconds
// and still jumps), shows a new player's take-off tip on the in-run and the take-off's distance
// after it, and the take-off speed in its text while the tutorial keeps the panel from animating
// in; the canvas around it names the hill and the wind. A jump of the tournament started from home
// by its card, against the computer field, counts down at the gate and shows the speed panel in
// flight (and the distance to beat at the gate when there is a leader); its flight is drawn to
// "hud-shots/hud_flight_<look>.png" in the working directory (the build's tests/ folder under
// ctest), in the theme and the orientation the run's stored settings give.
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_mode_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/played_game.h"
#include "tests/support/screen_looks.h"
#include "tests/support/tournament_steps.h"
#include "ui/hud/canvas_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/tutorial/tip_controller_take_off.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

std::string CanvasText(std::string_view path) {
    GameObject* object = GameObject::Find(std::string("CanvasHill/") + std::string(path));
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "<missing>";
}

bool Shown(const HUDManager& hud, HUDPanel panel) { return hud.GetPanel(panel)->transform.LocalScale().x > 0.99f; }

StateManager* Jumper() {
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    return body ? body->GetComponent<StateManager>() : nullptr;
}

TEST(PlayHud, TheTutorialJumpHasNoGateCountdownAndShowsTheTakeOffSpeedInItsText) {
    PlayedGame game(80);
    std::optional<JumpDriver> driver;
    std::set<std::string> countdowns;
    std::string speedInFlight;
    bool speedPanelShown = false;
    bool disqualified = false;
    bool tipShownBeforeTakeOff = false;
    bool quitSeen = false;
    float quitLargest = 0;
    float indicatorFurthest = 0;
    std::string tipAfterTakeOff;
    std::string hillName, wind;
    glm::vec4 contrast{0}, titleColour{0};
    RunGame(game.options, [&] {
        HUDManager* hud = HUDManager::Find();
        StateManager* sm = Jumper();
        if (SceneManager::GetActiveScene().Name() != "PlayScene" || !hud || !sm) return true;
        const State state = sm->GetCurrentState();
        if (state == State::STATE_GATE) countdowns.insert(hud->MainTextOf(HUDPanel::COUNTDOWN));
        // The canvas' quit button hides itself when it starts and never shows in the jump.
        if (GameObject* quit = state == State::STATE_FLYING ? GameObject::Find("QuitButton") : nullptr) {
            quitSeen = true;
            quitLargest = std::max(quitLargest, quit->transform.LocalScale().x);
        }
        // A new player's take-off tip: under the jumper on the in-run, its indicator running on
        // towards the edge, then the take-off's distance from the window.
        if (GameObject* tip = GameObject::Find(TipControllerTakeOff::ObjectName)) {
            const bool shown = tip->transform.LocalScale().x == 1;
            if (state == State::STATE_INAIR || state == State::STATE_PREBOUNCE) tipShownBeforeTakeOff |= shown;
            if (shown) {
                const float x = tip->FindChild("Indicator")->GetComponent<RectTransform>()->AnchoredPosition().x;
                indicatorFurthest = std::max(indicatorFurthest, x);
            }
            if (state == State::STATE_FLYING && tipAfterTakeOff.empty())
                tipAfterTakeOff = tip->FindChild("Value")->GetComponent<Text>()->GetText();
        }
        if (state == State::STATE_FLYING && speedInFlight.empty()) {
            speedInFlight = hud->MainTextOf(HUDPanel::SPEED);
            speedPanelShown = Shown(*hud, HUDPanel::SPEED);
            hillName = CanvasText("HillNameText");
            wind = CanvasText("WindValue");
            contrast = CanvasManager::Find()->current_saved;
            if (GameObject* title = GameObject::Find("CanvasHill/GameModeTitle/Title"))
                titleColour = title->GetComponent<Text>()->Color();
        }
        if (!driver) {
            // Twelve seconds at the gate, past the countdown a competition would run.
            JumpScript script = PlayedGame::GateToLanding();
            script.secondsAtGate = 12;
            driver.emplace(script);
        }
        if (state == State::STATE_ENDED) disqualified = true;
        driver->Step(*GameObject::Find(JumperObjectNames::PlayerBodyPath));
        return state != State::STATE_LANDED;
    });
    EXPECT_EQ(countdowns, std::set<std::string>{""}) << "no countdown number at the tutorial's gate";
    EXPECT_FALSE(disqualified) << "the learner was sent off the gate";
    EXPECT_TRUE(quitSeen);
    EXPECT_EQ(quitLargest, 0) << "the quit button showed";
    EXPECT_TRUE(tipShownBeforeTakeOff);
    EXPECT_GT(indicatorFurthest, TipControllerTakeOff::BarInset) << "the indicator never ran";
    EXPECT_TRUE(std::regex_match(tipAfterTakeOff, std::regex(R"([+-]?\d\.\d\d m)"))) << tipAfterTakeOff;
    EXPECT_TRUE(std::regex_match(speedInFlight, std::regex(R"(\d{2,3}\.\d km/h)"))) << speedInFlight;
    EXPECT_FALSE(speedPanelShown) << "the tutorial jump keeps the speed panel in";
    EXPECT_FALSE(hillName.empty());
    EXPECT_TRUE(std::regex_match(wind, std::regex(R"(\d+\.\d m/s)"))) << wind;
    // The canvas took its colour from what lies behind it, and its words on the bare background
    // wear it.
    EXPECT_EQ(contrast.a, 1.0f) << "no contrast colour was chosen";
    EXPECT_EQ(titleColour, contrast);
}

// Every computer athlete of the field jumps before the player's first turn ends, so by the player's
// second turn at the latest somebody leads; from then on the gate shows how far to beat them. The
// tournament is started from home by its card.
using PlayHudTournament = InstalledGameTest;

TEST_F(PlayHudTournament, ACompetitionShowsTheDistanceToBeatAtTheGateOnceSomebodyLeads) {
    options.frames = 60 * 400;
    std::string toBeat;
    float handedDistance = 0;
    int kPoint = 0;
    std::set<std::string> countdowns;
    TournamentByTaps hand{.watch = [&](GameLoop&) {
        HUDManager* hud = HUDManager::Find();
        StateManager* sm = Jumper();
        if (!hud || !sm || sm->GetCurrentState() != State::STATE_GATE) return false;
        countdowns.insert(hud->MainTextOf(HUDPanel::COUNTDOWN));
        if (!Shown(*hud, HUDPanel::TO_BEAT)) return false;
        toBeat = hud->MainTextOf(HUDPanel::TO_BEAT);
        handedDistance = hud->ToBeat();
        kPoint = HillComplexManager::PlayedHill()->HD.construction.k_point;
        return true;
    }};
    const std::shared_ptr<int> attempts = hand.attempts;
    PlayFromHome(options, {TapHomePath(HomePlayCard(1)), PlayTournamentByTaps(std::move(hand))});
    ASSERT_FALSE(toBeat.empty()) << "the to-beat panel never showed in " << *attempts << " attempts";
    EXPECT_TRUE(std::regex_match(toBeat, std::regex(R"(\d+(\.\d+)? m)"))) << toBeat;
    // A distance on this hill (the tournament's draw may give a K20 or a flying hill), not a score.
    EXPECT_GT(handedDistance, 0.4f * static_cast<float>(kPoint)) << kPoint;
    EXPECT_LT(handedDistance, 1.6f * static_cast<float>(kPoint)) << kPoint;
    // The player's gate counts down from 10 in a competition.
    EXPECT_TRUE(countdowns.count("10")) << "the countdown starts at 10";
    EXPECT_TRUE(countdowns.count("9"));
}

// Both rows of panels lie inside the screen's safe margin once the play scene is laid out, in
// portrait and in landscape.
TEST(PlayHud, ThePanelRowsStayInsideTheSafeMarginInBothOrientations) {
    for (bool landscape : {false, true}) {
        PlayedGame game(20);
        game.StoreLook(true, landscape);
        std::vector<std::string> outside;
        bool wide = false;
        int frames = 0;
        RunGame(game.options, [&] {
            if (SceneManager::GetActiveScene().Name() != "PlayScene" || !HUDManager::Find()) return true;
            // Past the layout pass a quarter of a second after the scene's first frames.
            if (++frames < 60) return true;
            wide = !Screen::IsPortrait();
            const float margin = 48.0f * std::min(Screen::Width(), Screen::Height()) / 1080.0f - 1;
            for (const char* row :
                 {"CanvasPanelTop/PanelsHolder/PanelTop", "CanvasPanelBottom/PanelsHolder/PanelBottom"}) {
                const auto corners =
                    UiNode(HUDManager::Find()->GetGameObject().FindChild(row)).Rect().GetWorldCorners();
                if (corners[0].x < margin || corners[0].y < margin || corners[2].x > Screen::Width() - margin ||
                    corners[2].y > Screen::Height() - margin)
                    outside.push_back(row);
            }
            return false;
        });
        EXPECT_EQ(wide, landscape);
        EXPECT_TRUE(outside.empty()) << (landscape ? "landscape: " : "portrait: ") << outside.front();
    }
}

class PlayHudFlight : public InstalledGameTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(PlayHudFlight, ATournamentJumpShowsTheSpeedInFlight) {
    const ScreenLook look = GetParam();
    StoreLook(look.dark, !look.Portrait());
    // The real renderer draws every frame; its own last-frame picture goes beside the flight's.
    const std::filesystem::path folder = PicturesIn("hud-shots", "last_frame" + look.FileSuffix());
    const std::filesystem::path picture = folder / ("hud_flight" + look.FileSuffix());
    std::filesystem::remove(picture);
    options.frames = 60 * 120;
    std::string toBeat, speed;
    bool toBeatShown = false, speedShown = false;
    int flyingFrames = 0;
    TournamentByTaps hand{.watch = [&](GameLoop&) {
        HUDManager* hud = HUDManager::Find();
        StateManager* sm = Jumper();
        if (!hud || !sm) return false;
        if (sm->GetCurrentState() == State::STATE_GATE && Shown(*hud, HUDPanel::TO_BEAT)) {
            toBeatShown = true;
            toBeat = hud->MainTextOf(HUDPanel::TO_BEAT);
        }
        if (sm->GetCurrentState() == State::STATE_FLYING && ++flyingFrames == 40) {
            speed = hud->MainTextOf(HUDPanel::SPEED);
            speedShown = Shown(*hud, HUDPanel::SPEED);
            EXPECT_TRUE(Renderer::Current()->Screenshot(picture));
            return true;
        }
        return false;
    }};
    EXPECT_EQ(PlayFromHome(options, {TapHomePath(HomePlayCard(1)), PlayTournamentByTaps(std::move(hand))}), 0u);
    // The player may open the series, with nobody to beat yet; once shown it reads in metres.
    if (toBeatShown) {
        EXPECT_TRUE(std::regex_match(toBeat, std::regex(R"(\d+(\.\d+)? m)"))) << toBeat;
    }
    EXPECT_TRUE(speedShown);
    EXPECT_TRUE(std::regex_match(speed, std::regex(R"(\d{2,3}\.\d km/h)"))) << speed;
    EXPECT_TRUE(std::filesystem::exists(picture));
}

INSTANTIATE_TEST_SUITE_P(Looks, PlayHudFlight, AllScreenLooks(), ScreenLookName);

}  // namespace
