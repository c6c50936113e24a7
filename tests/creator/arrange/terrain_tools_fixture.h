// The real creator scene drawn by the GL renderer on SDL's offscreen driver, played by injected
// mouse and keyboard events: taps and drags where the player sees a thing, the terrain under the
// pointer, the object picker's tiles and typing into a focused field.
#pragma once

#include "creator/arrange/hc_arrange_manager.h"
#include "creator/mouse/creator_mouse_world.h"
#include "creator/picker/multi_select_tool_manager.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "engine/core/layer_mask.h"
#include "engine/physics3d/collider.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "terrain/objects/terrain_objects_helper.h"
#include "tests/creator/arrange/terrain_tools_view.h"
#include "tests/creator/manager/creator_scene_fixture.h"
#include "tests/support/touch_steps.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr int LeftButton = 0;

class TerrainToolsTest : public CreatorSceneTest {
protected:
    // The creator scene as CreatorSceneTest makes it, but drawn by the GL renderer on SDL's
    // offscreen driver, so the screens can be looked at.
    void AddRenderer() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window* window = engine->AddModule<Window>(WindowOptions{"terrain tools", 1080, 1920, false, true});
        ASSERT_TRUE(window->IsOpen());
        renderer = engine->AddModule<GlRenderer>(*window);
        ASSERT_TRUE(renderer->Ready());
        std::filesystem::create_directories(folder);
    }
    void Shot(const std::string& name, const std::filesystem::path& where) {
        ASSERT_NE(renderer, nullptr);
        std::filesystem::create_directories(where);
        engine->RunFrame();
        EXPECT_TRUE(renderer->Screenshot(where / (name + ".png"))) << name;
    }
    void Shot(const std::string& name) { Shot(name, folder); }
    GlRenderer* renderer = nullptr;
    // Where the pictures go; a test names its own folder before its set-up.
    std::filesystem::path folder = std::filesystem::current_path() / "creator-terrain-tools";

    void Press(glm::vec2 at) {
        Input::InjectMouseMove(at);
        engine->RunFrame();
        Input::InjectMouseButton(LeftButton, true, at);
        // The creator's mouse acts on the frames a press is held, not on its first.
        engine->RunFrames(3);
    }
    void Release(glm::vec2 at) {
        Input::InjectMouseButton(LeftButton, false, at);
        engine->RunFrames(3);
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
        engine->RunFrames(10);
    }
    void TapObject(GameObject* button, const std::string& name) {
        ASSERT_NE(button, nullptr) << name;
        Tap(TerrainView::OnScreen(button));
    }
    void TapNamed(const std::string& name) { TapObject(GameObject::Find(name), name); }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        for (int i = 1; i <= 20; ++i) {
            Input::InjectMouseMove(glm::mix(from, to, float(i) / 20.0f));
            engine->RunFrame();
        }
        Release(to);
        engine->RunFrames(10);
    }
    // Clears the focused field with the backspace key and types `text` on the keyboard.
    void Type(const std::string& text) {
        for (int i = 0; i < 8; ++i) {
            Input::InjectKey(KeyCode::BACKSPACE, true);
            engine->RunFrame();
            Input::InjectKey(KeyCode::BACKSPACE, false);
            engine->RunFrame();
        }
        Input::InjectText(text);
        engine->RunFrames(2);
        Input::InjectKey(KeyCode::RETURN, true);
        engine->RunFrame();
        Input::InjectKey(KeyCode::RETURN, false);
        engine->RunFrames(5);
    }
    // Scrolls the picker with the finger until the tile is on the screen, then taps it.
    void ScrollToAndTap(MultiSelectToolManager* picker, const std::string& title) {
        GameObject* tile = TerrainView::Tile(picker, title);
        ASSERT_NE(tile, nullptr) << title;
        const float h = static_cast<float>(Screen::Height());
        for (int i = 0; i < 30 && TerrainView::OnScreen(tile).y < 0.25f * h; ++i)
            Drag({Screen::Width() * 0.5f, 0.3f * h}, {Screen::Width() * 0.5f, 0.7f * h});
        GameObject* button = tile->FindChild("Button");
        Tap(TerrainView::OnScreen(button ? button : tile));
    }
    // Picks the first object of the catalogue folder `folder` for the gizmo's "Add".
    void AddFromFolder(const std::string& folder) {
        HCArrangeManager* tools = HCArrangeManager::Find();
        TapObject(tools->arrows->window_hold->FindChild("Add"), "Add");
        MultiSelectToolManager* first = TerrainView::TopPicker();
        ASSERT_NE(first, nullptr) << "no picker opened";
        EXPECT_EQ(first->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath)->transform.ChildCount(),
                  TerrainObjectsHelper::RowCount);
        if (folder == "TREE P2") Shot("arrange-picker");
        ScrollToAndTap(first, folder);
        MultiSelectToolManager* nested = TerrainView::TopPicker();
        ASSERT_NE(nested, first) << "no nested picker for " << folder;
        GameObject* content = nested->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
        Tap(TerrainView::OnScreen(content->transform.GetChild(0)->Owner().FindChild("Button")));
        engine->RunFrames(30);
    }
};
