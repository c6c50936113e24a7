// The pixelation prompt of the play scene, reached from home by taps in landscape after the first
// start, whose camera reset pixelates the picture (level 5 in landscape): the prompt shows red,
// "DISABLE PIXELATION"; a tap switches pixelation off and turns it green, "ENABLE PIXELATION";
// a second tap brings the first start's levels back. The prompt's taps leave the jumper at the gate.
// The jump is then filmed pixelated at the landing, where the distance posts stand, to
// <build folder>/pixelation_pictures/ for a person to look at.
#include "app/scripted/jump_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"
#include "tests/support/played_game.h"
#include "tests/support/touch_steps.h"
#include "ui/hud/canvas_manager.h"
#include "ui/hud/disable_pixelation_pass.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

const HillPick TutorialHill(DataModel::HillType::BUILT_IN, 6, 2);

GameObject* Prompt() {
    GameObject* canvas = GameObject::Find(CanvasManager::ObjectName);
    return canvas ? canvas->FindChild(DisablePixelationPass::PromptName) : nullptr;
}

struct PromptLook {
    bool shown = false;
    std::string words;
    glm::vec4 colour{0};
    int portrait = -1, landscape = -1;
    bool pixelated = false;
    State state = State::STATE_ENDED;
};

PromptLook Look() {
    PromptLook look;
    GameObject* prompt = Prompt();
    look.shown = prompt && prompt->ActiveInHierarchy();
    if (prompt) {
        look.words = prompt->FindChild("Objects/ButtonConfirm")->GetComponent<Text>()->GetText();
        look.colour = prompt->FindChild("Background/Bottom/2")->GetComponent<Graphic>()->Color();
    }
    look.portrait = GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION_PORTRAIT);
    look.landscape = GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION_LANDSCAPE);
    CompleteCameraController* rig = CompleteCameraController::Find();
    look.pixelated = rig && rig->GetCamera() && rig->GetCamera()->effects.pixelation;
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    look.state = body ? body->GetComponent<StateManager>()->GetCurrentState() : State::STATE_ENDED;
    return look;
}

class PixelationPromptTest : public InstalledGameTest {};

TEST_F(PixelationPromptTest, ThePromptSwitchesTheFirstStartsPixelationOffAndOnAgain) {
    const std::filesystem::path pictures = PicturesIn("pixelation_pictures", "landscape_pixelated_landed.png");
    options.frames = 60 * 120;
    std::deque<TouchStep> steps{[](int frame) {
                                    return frame >= 30 && SceneManager::GetActiveScene().Name() == "HomeScene" &&
                                           HomeMenuNode().Valid();
                                },
                                TapTrainingCard()};
    for (TouchStep& step : PickHill(TutorialHill)) steps.push_back(std::move(step));
    // A second after the loading card has faded away, which takes every touch before.
    auto sinceFaded = std::make_shared<int>(0);
    steps.push_back([sinceFaded](int) { return !GameObject::Find("Fader") && ++*sinceFaded > 60; });
    std::vector<PromptLook> looks;
    auto look = [&looks, &pictures](int) {
        looks.push_back(Look());
        const std::string name = looks.back().pixelated ? "pixelated" : "sharp";
        EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("landscape_" + name + "_gate.png")));
        return true;
    };
    steps.push_back(look);
    steps.push_back(TapAt([] { return CentreOf(Prompt()->FindChild("Background/Bottom/2")); }, 60));
    steps.push_back(look);
    steps.push_back(TapAt([] { return CentreOf(Prompt()->FindChild("Background/Bottom/2")); }, 60));
    steps.push_back(look);
    TouchScript hand(std::move(steps));
    std::optional<JumpDriver> driver;
    int landedFrames = 0;
    StoreOrientation(true);
    RunGame(options, [&] {
        if (hand.Frame()) return true;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (!body) return true;
        if (!driver) driver.emplace(PlayedGame::GateToLanding());
        driver->Step(*body);
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        if (state == State::STATE_LANDED && ++landedFrames == 40) {
            looks.push_back(Look());
            return false;
        }
        return true;
    });

    ASSERT_EQ(looks.size(), 4u);
    const glm::vec4 red = DisablePixelationPass::red, green = DisablePixelationPass::green;
    struct Expected {
        const char* words;
        glm::vec4 colour;
        int portrait, landscape;
        bool pixelated;
    };
    const Expected expected[] = {{"DISABLE PIXELATION", red, 3, 5, true},
                                 {"ENABLE PIXELATION", green, 0, 0, false},
                                 {"DISABLE PIXELATION", red, 3, 5, true},
                                 {"DISABLE PIXELATION", red, 3, 5, true}};
    for (size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE("look " + std::to_string(i));
        EXPECT_TRUE(looks[i].shown);
        EXPECT_EQ(looks[i].words, expected[i].words);
        EXPECT_EQ(looks[i].colour, expected[i].colour);
        EXPECT_EQ(looks[i].portrait, expected[i].portrait);
        EXPECT_EQ(looks[i].landscape, expected[i].landscape);
        EXPECT_EQ(looks[i].pixelated, expected[i].pixelated);
    }
    // The prompt shows at the gate, and its taps belong to it: the jumper waits there.
    EXPECT_EQ(looks[0].state, State::STATE_GATE);
    EXPECT_EQ(looks[1].state, State::STATE_GATE);
    EXPECT_EQ(looks[2].state, State::STATE_GATE);
    EXPECT_EQ(looks[3].state, State::STATE_LANDED);
}

}  // namespace
