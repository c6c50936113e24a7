// The tutorial jump played by a player who only reads the screen: from the home menu's TUTORIAL
// button, each instruction card is answered with the touches it asks for (a tap at the gate, two
// fingers at the take-off, a finger slid the way the flight tip's arrow points, the landing tap),
// the time stands still while an instruction waits, and the attempt after the landing shows the
// closing panel, whose tap leads home. The first start's tutorial is drawn at an instruction, with
// the flight tip and at the closing panel to "tutorial-shots/tutorial_<step><look>.png" in the
// working directory (the build's tests/ folder under ctest).
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/played_game.h"
#include "tests/support/screen_looks.h"
#include "ui/home/home_menu.h"
#include "ui/tutorial/tip_controller_flight.h"
#include "ui/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const glm::vec2 TapPoint(540, 700);
const glm::vec2 LeftFinger(400, 800);
const glm::vec2 RightFinger(680, 800);

void Tap(glm::vec2 at) {
    Input::InjectTouch(0, TouchPhase::BEGAN, at);
    Input::InjectTouch(0, TouchPhase::ENDED, at);
}

glm::vec2 CentreOf(UiNode node) {
    const auto corners = node.Rect().GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

bool Visible(const char* path) {
    const GameObject* object = GameObject::Find(path);
    return object && object->transform.LocalScale().x > 0.99f;
}

State JumperState() {
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    auto* states = body ? body->GetComponent<StateManager>() : nullptr;
    return states ? states->GetCurrentState() : State::STATE_GATE;
}

// What the player answers to each card, read off the screen once the card has popped up.
class TutorialPlayer {
public:
    // One frame of touches; `onCard` hears each new card's text once it is fully shown.
    void Step(const std::function<void(const std::string&)>& onCard = {}) {
        TutorialManager* tutorial = TutorialManager::Find();
        if (!tutorial) return;
        minTimeScale = std::min(minTimeScale, Time::TimeScale());
        const std::string card = Visible("TutorialManagerHolder/Objects") ? tutorial->DescText() : "";
        if (!card.empty() && (cards.empty() || cards.back() != card)) {
            cards.push_back(card);
            waited = 0;
            if (onCard) onCard(card);
        }
        ++waited;
        Answer(cards.empty() ? "" : cards.back(), card.empty());
    }

    std::vector<std::string> cards;
    float minTimeScale = 1;
    float takeOffTimeScale = -1;

private:
    void Answer(const std::string& card, bool hidden) {
        if (card == "TAP TO START" && !hidden && waited == 60) Tap(TapPoint);
        if (card.starts_with("FAST SWIPE UP") && !hidden && waited == 30) {
            takeOffTimeScale = Time::TimeScale();
            Input::InjectTouch(0, TouchPhase::BEGAN, LeftFinger);
            Input::InjectTouch(1, TouchPhase::BEGAN, RightFinger);
            fingersDown = true;
        } else if (fingersDown) {
            Input::InjectTouch(0, TouchPhase::ENDED, LeftFinger);
            Input::InjectTouch(1, TouchPhase::ENDED, RightFinger);
            fingersDown = false;
        }
        const bool steer = card == "TRANSIT TO FLYING POSITION SMOOTHLY" || card.starts_with("HOLD FINGER");
        if (steer && waited > 10) Steer();
        if (card == "TAP OR DOUBLE TAP TO LAND" && waited == 20) {
            Lift();
            Tap(TapPoint);
        }
        // The jump over, a tap hands the turn on; on the closing panel a tap leads home.
        if (JumperState() == State::STATE_ENDED && ++endedFrames == 60) Tap(TapPoint);
        if (card.starts_with("GOOD LUCK!") && waited == 90) Tap(TapPoint);
    }

    // The arrow points up while the skis are too low and turns over while they are too high; the
    // finger follows it in small steps until the tick shows.
    void Steer() {
        GameObject* tips = GameObject::Find("TutorialManagerHolder/Tips");
        auto* tip = tips ? tips->GetComponent<TipControllerFlight>() : nullptr;
        if (!steering) {
            Input::InjectTouch(0, TouchPhase::BEGAN, finger);
            steering = true;
            return;
        }
        if (tip && tip->CurrentSprite() == 1) {
            const bool turnedOver = tips->transform.Children()[0]->LocalEulerAngles().z > 90;
            finger.y += turnedOver ? -3.0f : 3.0f;
        }
        Input::InjectTouch(0, TouchPhase::MOVED, finger);
    }

    void Lift() {
        if (!steering) return;
        Input::InjectTouch(0, TouchPhase::ENDED, finger);
        steering = false;
    }

    int waited = 0;
    int endedFrames = 0;
    bool fingersDown = false;
    bool steering = false;
    glm::vec2 finger{540, 1000};
};

const std::vector<std::string> Instructions{
    "TAP TO START",
    "FAST SWIPE UP TO TAKE-OFF (OR TWO FINGERS TAP)",
    "TRANSIT TO FLYING POSITION SMOOTHLY",
    "HOLD FINGER ON SCREEN.\nCONTROL POSITION.\nKEEP IT STABLE",
    "TAP OR DOUBLE TAP TO LAND",
    TutorialManager::SummaryText,
};

class TutorialFromHome : public InstalledGameTest {};

TEST_F(TutorialFromHome, ThePlayerFollowsEachInstructionToTheClosingPanelAndHome) {
    options.frames = 60 * 90;
    TutorialPlayer player;
    int homeFrames = 0;
    bool leftHome = false;
    bool backHome = false;
    float homeTimeScale = 0;
    RunGame(options, [&] {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (scene == ScenesNumeration::HomeScene && !leftHome) {
            UiNode menu(GameObject::Find(HomeMenu::CanvasName));
            ++homeFrames;
            if (homeFrames == 30) Tap(CentreOf(menu.Find(std::string(HomeMenu::TabBarPath) + "/MORE")));
            if (homeFrames == 60) Tap(CentreOf(menu.Find(std::string(HomeMenu::MorePath) + "/ReplayTutorial")));
        }
        if (scene == ScenesNumeration::PlayScene) {
            leftHome = true;
            player.Step();
        }
        backHome = leftHome && scene == ScenesNumeration::HomeScene;
        if (backHome) homeTimeScale = Time::TimeScale();
        return !backHome;
    });
    EXPECT_EQ(player.cards, Instructions);
    EXPECT_FLOAT_EQ(player.takeOffTimeScale, TutorialManager::stop_time) << "the take-off card waits in frozen time";
    EXPECT_TRUE(backHome) << "the closing panel's tap leads home";
    EXPECT_EQ(homeTimeScale, 1.0f);
    ResetProcessState();
    EXPECT_EQ(Store::Open(folder)->GetInt("TUTORIAL_ON", 1), 0) << "the tutorial is done";
}

class TutorialLooks : public ::testing::TestWithParam<ScreenLook> {};

// The first start opens the tutorial jump by itself.
TEST_P(TutorialLooks, TheFirstStartsTutorialIsDrawnAtItsCards) {
    const ScreenLook look = GetParam();
    const std::filesystem::path folder = std::filesystem::current_path() / "tutorial-shots";
    std::filesystem::create_directories(folder);
    PlayedGame game(90);
    game.options.screenshot = (folder / ("last_frame" + look.FileSuffix())).string();
    TutorialPlayer player;
    bool themed = false;
    std::vector<std::filesystem::path> pictures;
    std::string pending;
    int delay = 0;
    RunGame(game.options, [&] {
        if (!look.Portrait()) PlayedGame::HoldLandscape();
        if (!themed) {
            Store::Current().SetInt("DARKMODE_ON", look.dark ? 1 : 0);
            ThemeController::RefreshState();
            themed = true;
        }
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene) return true;
        player.Step([&](const std::string& card) {
            if (card.starts_with("FAST SWIPE UP")) pending = "instruction";
            if (card == "TRANSIT TO FLYING POSITION SMOOTHLY") pending = "flight_tip";
            if (card.starts_with("GOOD LUCK!")) pending = "summary";
            delay = 0;
        });
        // Drawn once the card and the tip stand still.
        if (!pending.empty() && ++delay == 20) {
            pictures.push_back(folder / ("tutorial_" + pending + look.FileSuffix()));
            EXPECT_TRUE(Renderer::Current()->Screenshot(pictures.back()));
            pending.clear();
        }
        return player.cards.empty() || !player.cards.back().starts_with("GOOD LUCK!") || delay < 20;
    });
    ASSERT_EQ(pictures.size(), 3u) << player.cards.size() << " cards seen";
    for (const auto& picture : pictures) EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
}

INSTANTIATE_TEST_SUITE_P(Looks, TutorialLooks,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
