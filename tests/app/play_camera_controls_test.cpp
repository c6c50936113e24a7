// The player's own camera controls in the real play scene of the first start: the free camera
// by keyboard (left Control, W held, Escape) and mouse (a right-button drag), a preset by key,
// the wheel's zoom, and the camera panel by touch
// (the camera button, a preset button, the shake level and the reverse box). The open panel is
// drawn to "camera-shots/panel_portrait.png" and the scene after it closes to "panel_closed.png".
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/camera_switch.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/default_gameplay_cam.h"
#include "presentation/cameras/keyboard_mouse_input_flags.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/cameras/universal_camera_controller.h"
#include "tests/support/played_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

CompleteCameraController* Rig() { return CompleteCameraController::Find(); }

glm::vec3 CameraPosition() { return GameObject::Find("CameraHolder/Main Camera")->transform.Position(); }

glm::vec2 CentreOf(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (!object) {
        ADD_FAILURE() << path << " is not on screen";
        return glm::vec2(-1000);
    }
    const auto corners = UiNode(object).Rect().GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

// Runs the play scene and calls the step of each listed play-scene frame (counted from the first
// frame with the player's jumper and the rig), a key or touch at a time as the player gives them.
// With `screenshot` the frames are drawn by the real renderer and the last one written there.
void PlayFrames(const std::map<int, std::function<void()>>& steps, const std::filesystem::path& screenshot = {},
                bool landscape = false) {
    PlayedGame game(60);
    game.options.screenshot = screenshot.string();
    if (landscape) game.StoreLook(true, true);
    int frame = 0;
    RunGame(game.options, [&] {
        if (SceneManager::GetActiveScene().Name() != "PlayScene" || !Rig() ||
            !GameObject::Find(JumperObjectNames::PlayerBodyPath))
            return true;
        ++frame;
        if (auto step = steps.find(frame); step != steps.end()) step->second();
        return frame < steps.rbegin()->first;
    });
    ASSERT_EQ(frame, steps.rbegin()->first) << "the play scene was not reached";
}

void Key(KeyCode key) { Input::InjectKey(key, true); }
void KeyUp(KeyCode key) { Input::InjectKey(key, false); }
void Press(std::string_view path) { Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(path)); }
void Release(std::string_view path) { Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(path)); }

State JumperState() {
    return GameObject::Find(JumperObjectNames::PlayerBodyPath)->GetComponent<StateManager>()->GetCurrentState();
}

TEST(PlayCameraControls, LeftControlFliesTheCameraByKeysAndEscapeGivesItBack) {
    glm::vec3 before{0}, detached{0}, flown{0};
    bool hudHiddenWhileFree = false, hudBack = false, freeAfterEscape = true;
    State stateWhileFree = State::STATE_ENDED;
    CameraPreset picked = CameraPreset::CAM_3D;
    float turnedFrom = 0, turned = 0, zoom = 0;
    // After the fader has uncovered the scene, which takes the touches until then.
    constexpr int Start = 200;
    PlayFrames({
        {Start + 0, [&] { before = CameraPosition(); }},
        {Start + 1, [] { Key(KeyCode::LEFT_CONTROL); }},
        {Start + 2, [] { KeyUp(KeyCode::LEFT_CONTROL); }},
        {Start + 4,
         [&] {
             detached = CameraPosition();
             hudHiddenWhileFree = KeyboardMouseInputFlags::CameraFree && !GameObject::Find("CanvasHill");
             Key(KeyCode::W);
         }},
        // A tap that would release the jumper from the gate is not the jumper's while the camera flies.
        {Start + 10,
         [] {
             Input::InjectTouch(0, TouchPhase::BEGAN, {300, 900});
         }},
        {Start + 11,
         [] {
             Input::InjectTouch(0, TouchPhase::ENDED, {300, 900});
         }},
        // A drag with the right button turns the flying camera a tenth of a degree per pixel; the
        // pointer's first position moves nothing.
        {Start + 20,
         [] {
             Input::InjectMouseMove({500, 900});
         }},
        {Start + 21,
         [] {
             Input::InjectMouseButton(1, true, {500, 900});
         }},
        {Start + 22, [&] { turnedFrom = UniversalCameraController::Control()->rotation_to_set.y; }},
        {Start + 23,
         [] {
             Input::InjectMouseMove({600, 900});
         }},
        {Start + 25,
         [&] {
             turned = UniversalCameraController::Control()->rotation_to_set.y - turnedFrom;
             Input::InjectMouseButton(1, false, {600, 900});
         }},
        {Start + 34,
         [&] {
             KeyUp(KeyCode::W);
             flown = CameraPosition();
             stateWhileFree = JumperState();
         }},
        {Start + 35, [] { Key(KeyCode::ESCAPE); }},
        {Start + 36, [] { KeyUp(KeyCode::ESCAPE); }},
        {Start + 38,
         [&] {
             freeAfterEscape = KeyboardMouseInputFlags::CameraFree;
             hudBack = GameObject::Find("CanvasHill") != nullptr;
             Key(KeyCode::ALPHA3);
         }},
        {Start + 39, [] { KeyUp(KeyCode::ALPHA3); }},
        {Start + 41,
         [&] {
             picked = Rig()->currentPreset.preset_type;
             Input::InjectMouseScroll({0, 1});
         }},
        {Start + 43, [&] { zoom = Rig()->currentPreset.zoom; }},
    });
    // The camera starts where the rig had it and flies forward: 50 m/s for half a second.
    EXPECT_LT(glm::length(detached - before), 1.5f);
    EXPECT_TRUE(hudHiddenWhileFree);
    EXPECT_GT(glm::length(flown - detached), 20.0f);
    EXPECT_GT(flown.z - detached.z, 10.0f);
    EXPECT_EQ(stateWhileFree, State::STATE_GATE);
    EXPECT_FALSE(freeAfterEscape);
    EXPECT_TRUE(hudBack);
    EXPECT_EQ(picked, CameraPreset::CAM_2D);
    EXPECT_NEAR(turned, 10, 1e-3f);
    // The wheel zooms the player's camera in by one step, and the choice is kept.
    EXPECT_FLOAT_EQ(zoom, 1.01f);
}

// A wheel turned before the mouse has moved or pressed anything still zooms, in the first play
// session of a run and in the next run of the same process.
TEST(PlayCameraControls, TheWheelAloneZoomsInEveryPlaySession) {
    constexpr int Start = 200;
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        float before = 0, after = 0;
        PlayFrames({
            {Start,
             [&] {
                 before = Rig()->currentPreset.zoom;
                 Input::InjectMouseScroll({0, 1});
             }},
            {Start + 2, [&] { after = Rig()->currentPreset.zoom; }},
        });
        EXPECT_FLOAT_EQ(after, before + 0.01f);
    }
}

TEST(PlayCameraControls, TheCameraPanelChoosesAndAdjustsThePresetByTouch) {
    const std::filesystem::path folder = std::filesystem::current_path() / "camera-shots";
    std::filesystem::create_directories(folder);
    bool opened = false, closed = false;
    CAMPreset chosen = CameraPresets::Get(CameraPreset::CAM_3D), stored = chosen;
    int flexibility = -1;
    std::string flexibilityTitle;
    float arrowsScale = 1;
    auto tap = [](int at, std::string path, std::map<int, std::function<void()>>& steps) {
        steps[at] = [path] { Press(path); };
        steps[at + 1] = [path] { Release(path); };
    };
    constexpr int Start = 200;
    std::map<int, std::function<void()>> steps;
    tap(Start + 0, "CanvasHill/CameraButton", steps);
    steps[Start + 3] = [&] { opened = GameObject::Find("CameraController/All") != nullptr; };
    tap(Start + 4, "CameraController/All/PRESETS/PRESET 13", steps);
    bool chosenLit = false, otherLit = true;
    steps[Start + 6] = [&] {
        const auto lit = [](const char* preset) {
            GameObject* button = GameObject::Find(std::string("CameraController/All/PRESETS/") + preset);
            // The highlighter's lit colour.
            return button->GetComponent<Button>()->colors.normalColor == glm::vec4(0, 1, 208 / 255.0f, 1);
        };
        chosenLit = lit("PRESET 13");
        otherLit = lit("PRESET 0");
    };
    tap(Start + 7, "CameraController/All/FLEXIBILITY/+", steps);
    tap(Start + 10, "CameraController/All/REVERSED/+", steps);
    steps[Start + 13] = [&] {
        chosen = Rig()->currentPreset;
        stored = DefaultGameplayCam::LoadCameraSettings();
        flexibility = GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY);
        flexibilityTitle = GameObject::Find("CameraController/All/FLEXIBILITY/Title")->GetComponent<Text>()->GetText();
    };
    tap(Start + 14, "CameraController/All/PRESETS/PRESET 17", steps);
    steps[Start + 17] = [&] {
        arrowsScale = GameObject::Find("CameraController/All/ARROWS")->transform.LocalScale().x;
        EXPECT_TRUE(Renderer::Current()->Screenshot(folder / "panel_portrait.png"));
    };
    // A tap beside the panel, above it, lands on the backdrop that closes it.
    glm::vec2 beside{0};
    steps[Start + 18] = [&] {
        const auto corners = UiNode(GameObject::Find("CameraController/TURNOFF")).Rect().GetWorldCorners();
        beside = {(corners[0].x + corners[2].x) / 2, corners[0].y + 0.95f * (corners[2].y - corners[0].y)};
        Input::InjectTouch(0, TouchPhase::BEGAN, beside);
    };
    steps[Start + 19] = [&] { Input::InjectTouch(0, TouchPhase::ENDED, beside); };
    steps[Start + 21] = [&] {
        closed = GameObject::Find("CameraController/All") == nullptr &&
                 GameObject::Find("CameraController/TURNOFF") == nullptr;
    };
    PlayFrames(steps, folder / "panel_closed.png");

    EXPECT_TRUE(opened);
    EXPECT_TRUE(chosenLit) << "the chosen preset's button is lit";
    EXPECT_FALSE(otherLit);
    // TV1 sets shake level 2, one step up makes 3; the choice and the reverse are stored.
    EXPECT_EQ(chosen.preset_type, CameraPreset::TV1);
    EXPECT_TRUE(chosen.isReversed);
    EXPECT_EQ(stored.preset_type, CameraPreset::TV1);
    EXPECT_TRUE(stored.isReversed);
    EXPECT_EQ(flexibility, 3);
    EXPECT_EQ(flexibilityTitle, "FLEXIBILITY 3");
    // FOL has no use for the arrows.
    EXPECT_EQ(arrowsScale, 0);
    EXPECT_TRUE(closed);
}

// Every control of the open panel lies inside the screen's safe margin, in both orientations.
TEST(PlayCameraControls, TheOpenPanelFitsTheScreenInBothOrientations) {
    const std::filesystem::path folder = std::filesystem::current_path() / "camera-shots";
    std::filesystem::create_directories(folder);
    for (bool landscape : {false, true}) {
        std::vector<std::string> outside;
        int controls = 0;
        bool wide = false;
        std::map<int, std::function<void()>> steps;
        steps[200] = [] { Press("CanvasHill/CameraButton"); };
        steps[201] = [] { Release("CanvasHill/CameraButton"); };
        steps[204] = [&] {
            wide = !Screen::IsPortrait();
            // The safe margin is 48 of the 1080 reference pixels across the screen's short side.
            const float margin = 48.0f * std::min(Screen::Width(), Screen::Height()) / 1080.0f - 1;
            for (Button* button : GameObject::Find("CameraController/All")->GetComponentsInChildren<Button>()) {
                ++controls;
                const auto corners = UiNode(&button->GetGameObject()).Rect().GetWorldCorners();
                if (corners[0].x < margin || corners[0].y < margin || corners[2].x > Screen::Width() - margin ||
                    corners[2].y > Screen::Height() - margin)
                    outside.push_back(button->GetGameObject().Name());
            }
            EXPECT_TRUE(
                Renderer::Current()->Screenshot(folder / (landscape ? "panel_landscape.png" : "panel_open.png")));
        };
        PlayFrames(steps, folder / "panel_last_frame.png", landscape);
        EXPECT_EQ(wide, landscape);
        // 25 presets, the zoom, shake and pixelation steppers, reverse, two tilts, reset, four arrows.
        EXPECT_EQ(controls, 25 + 6 + 1 + 2 + 1 + 4) << landscape;
        EXPECT_TRUE(outside.empty()) << (landscape ? "landscape: " : "portrait: ")
                                     << (outside.empty() ? "" : outside.front());
    }
}

}  // namespace
