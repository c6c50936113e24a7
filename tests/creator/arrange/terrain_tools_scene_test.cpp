// The creator's terrain tools in the running creator scene, by the pointer alone: from the hill
// screen to the arrange screen, a tap on the terrain drops the gizmo, its "Add" opens the object
// picker over the catalogue's folders, a tree and a fence are chosen and placed, the gizmo follows
// each new object and its scale button grows it; on the shaper screen a press on the terrain
// raises the ground, "SaveTerrain" keeps it, and leaving the screen stores the venue with both.
#include "creator/arrange/arrange_templates.h"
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
#include "terrain/grid/tmg.h"
#include "terrain/objects/terrain_objects_helper.h"
#include "tests/creator/manager/creator_scene_fixture.h"
#include "tests/support/touch_steps.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr int LeftButton = 0;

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
        std::filesystem::create_directories(screens);
    }
    void Shot(const std::string& name, const std::filesystem::path& where) {
        ASSERT_NE(renderer, nullptr);
        engine->RunFrame();
        EXPECT_TRUE(renderer->Screenshot(where / (name + ".png"))) << name;
    }
    void Shot(const std::string& name) { Shot(name, folder); }
    GlRenderer* renderer = nullptr;
    const std::filesystem::path folder = std::filesystem::current_path() / "creator-terrain-tools";
    // The terrain screens as the running scene shows them, beside the canvases' own pictures.
    const std::filesystem::path screens = std::filesystem::current_path() / "creator-screens";

    // Where the player sees `object`: a screen canvas's rect is in pixels, a world canvas's is
    // seen through the camera.
    static glm::vec2 OnScreen(const GameObject* object) {
        const glm::vec2 centre = CentreOf(object);
        const Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
        if (!canvas || canvas->renderMode != RenderMode::WORLD_SPACE) return centre;
        auto* rect = object->GetComponent<RectTransform>();
        const auto corners = rect->GetWorldCorners();
        return glm::vec2(Camera::Main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
    }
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
        Tap(OnScreen(button));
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
    // A screen point the player sees bare terrain under, away from the interface.
    static std::optional<glm::vec2> TerrainPoint(float fromTop) {
        CreatorMouseWorld world;
        const glm::vec2 screen(Screen::Width(), Screen::Height());
        for (float y = 1 - fromTop; y > 0.1f; y -= 0.04f)
            for (float x = 0.1f; x < 0.9f; x += 0.05f) {
                const glm::vec2 at = screen * glm::vec2(x, y);
                if (!EventSystem::Current().RaycastAll(at).empty()) continue;
                const auto hit = world.Cast(world.PointerRay(at), LayerMask::Everything);
                if (hit && hit->collider->GetGameObject().CompareTag("HC_ARRANGE_TERRAIN")) return at;
            }
        return std::nullopt;
    }
    static MultiSelectToolManager* TopPicker() {
        MultiSelectToolManager* top = nullptr;
        for (auto* m : GameObject::FindObjectsOfType<MultiSelectToolManager>(true))
            if (!m->IsDestroyRequested() && (!top || m->baseSortOrder >= top->baseSortOrder)) top = m;
        return top;
    }
    static GameObject* Tile(MultiSelectToolManager* picker, const std::string& title) {
        GameObject* content = picker->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
        for (Transform* t : content->transform.Children())
            if (t->Owner().FindChild("Data/Title")->GetComponent<Text>()->GetText() == title) return &t->Owner();
        return nullptr;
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
    static glm::vec2 Seen(glm::vec3 world) { return glm::vec2(Camera::Main()->WorldToScreenPoint(world)); }
    // Where the main camera's ray through `screen` meets the level plane at `height`.
    static glm::vec3 OnLevelPlane(glm::vec2 screen, float height) {
        const Ray ray = Camera::Main()->ScreenPointToRay(screen);
        return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
    }
    // The venue's first object slot whose object's folder path holds `part`.
    static std::optional<int> SlotHolding(const std::string& part) {
        const auto& slots = *HillOpened::current_complex->terrain.objects_prefabs;
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].empty() && slots[i][0].find(part) != std::string::npos) return static_cast<int>(i);
        return std::nullopt;
    }
    // Scrolls the picker with the finger until the tile is on the screen, then taps it.
    void ScrollToAndTap(MultiSelectToolManager* picker, const std::string& title) {
        GameObject* tile = Tile(picker, title);
        ASSERT_NE(tile, nullptr) << title;
        const float h = static_cast<float>(Screen::Height());
        for (int i = 0; i < 30 && OnScreen(tile).y < 0.25f * h; ++i)
            Drag({Screen::Width() * 0.5f, 0.3f * h}, {Screen::Width() * 0.5f, 0.7f * h});
        GameObject* button = tile->FindChild("Button");
        Tap(OnScreen(button ? button : tile));
    }
    // Picks the first object of the catalogue folder `folder` for the gizmo's "Add".
    void AddFromFolder(const std::string& folder) {
        HCArrangeManager* tools = HCArrangeManager::Find();
        TapObject(tools->arrows->window_hold->FindChild("Add"), "Add");
        MultiSelectToolManager* first = TopPicker();
        ASSERT_NE(first, nullptr) << "no picker opened";
        EXPECT_EQ(first->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath)->transform.ChildCount(),
                  TerrainObjectsHelper::RowCount);
        if (folder == "TREE P2") Shot("arrange-picker");
        ScrollToAndTap(first, folder);
        MultiSelectToolManager* nested = TopPicker();
        ASSERT_NE(nested, first) << "no nested picker for " << folder;
        GameObject* content = nested->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
        Tap(OnScreen(content->transform.GetChild(0)->Owner().FindChild("Button")));
        engine->RunFrames(30);
    }
};

TEST_F(TerrainToolsTest, ATreeAndAFenceArePlacedMovedAndScaledAndTheGroundIsRaised) {
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
    // The start-up's quality choice; the bare settings show no objects at all.
    GlobalVariables::SetSettings(SettingsType::FREEOBJECTS_COUNT_MAX, 4);
    const int cid = StoreCreatorVenue(48);
    OpenInCreator(cid, 0);
    TapNamed("ScreenComplex");
    const glm::vec3 hillViewEye = Camera::Main()->GetTransform().Position();
    TapNamed("ScreenArrange");
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::TERRAIN_ARRANGE);
    // The camera stands back over the venue, high above its land.
    const glm::vec3 eye = Camera::Main()->GetTransform().Position();
    EXPECT_GT(glm::distance(eye, hillViewEye), 50.0f) << "the camera stayed by the hill";
    EXPECT_GT(eye.y, TMG::ConvertWorldPointToExactWorldMapPoint(eye.x, eye.z).y + 10) << "the camera is in the ground";
    Shot("CanvasArrange_running_portrait", screens);
    HCArrangeManager* tools = HCArrangeManager::Find();
    ASSERT_NE(tools, nullptr);
    ArrangeObjectArrowsManager& gizmo = *tools->arrows.Get();

    const std::optional<glm::vec2> ground = TerrainPoint(0.3f);
    ASSERT_TRUE(ground) << "no terrain in sight";
    Tap(*ground);
    ASSERT_EQ(gizmo.stateX, ArrangeObjectArrowsManager::State::FREE);
    AddFromFolder("TREE P2");
    const std::optional<int> tree = SlotHolding("Trees_M");
    ASSERT_TRUE(tree) << "no slot holds the tree";
    GameObject* placed = tools->FindObjectTransformOfAID(*tree);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(gizmo.Attached(), placed) << "the gizmo follows the new object";

    // The X arrow, grabbed on its shaft and drawn 300 px across the screen, carries the tree
    // along its axis by as much as the pointer's ray covers on the arrow's level plane.
    const glm::vec3 before = placed->transform.Position();
    const Transform& arrow = gizmo.GetArrow(Axis::X)->transform;
    const glm::vec3 axis = glm::normalize(arrow.TransformDirection({1, 0, 0}));
    const glm::vec2 grab = Seen(arrow.TransformPoint({0.7f * ArrangeTemplates::ArrowLength, 0, 0}));
    const glm::vec2 to = grab + glm::vec2(300, 0);
    const glm::vec3 centre = gizmo.GetTransform().Position();
    const float expected = glm::dot(OnLevelPlane(to, centre.y) - OnLevelPlane(grab, centre.y), axis);
    EXPECT_GT(std::abs(expected), 5.0f) << "the camera stands back from the venue";
    Drag(grab, to);
    placed = tools->FindObjectTransformOfAID(*tree);
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(glm::dot(placed->transform.Position() - before, axis), expected, 0.02f * std::abs(expected));
    EXPECT_NEAR(placed->transform.Position().y, before.y, 1e-3f) << "an X drag moves along X only";
    const float scale = placed->transform.LocalScale().x;
    Shot("arrange-gizmo");
    TapObject(gizmo.window_hold->FindChild("Scale+"), "Scale+");
    EXPECT_GT(tools->FindObjectTransformOfAID(*tree)->transform.LocalScale().x, scale);

    const std::optional<glm::vec2> second = TerrainPoint(0.3f);
    ASSERT_TRUE(second);
    Tap(*second);
    AddFromFolder("FENCES P1");
    const std::optional<int> fence = SlotHolding("LowPolyFencePack");
    ASSERT_TRUE(fence) << "no slot holds the fence";

    TapNamed("ArrangeBack");
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::COPLEX_PARAMETERS);
    EXPECT_LT(glm::distance(Camera::Main()->GetTransform().Position(), hillViewEye), 1.0f)
        << "leaving the terrain screen brings the camera back";
    const TerrainProperties& terrain = HillOpened::current_complex->terrain;
    EXPECT_GT((*terrain.objects_prefabs_params)[*tree].scale.x, scale) << "the scale was not stored";

    // The brush held down on the terrain raises it; "SaveTerrain" keeps the change.
    TapNamed("ScreenShaper");
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::TERRAIN_SHAPER);
    Shot("CanvasShaper_running_portrait", screens);
    for (int i = 0; i < 5; ++i) TapNamed("CanvasShaper/ShaperPanel/Step/Buttons/Value+");
    TapNamed("CanvasShaper/ShaperPanel/Radius/Field");
    Type("80");
    const std::optional<glm::vec2> spot = TerrainPoint(0.4f);
    ASSERT_TRUE(spot);
    Press(*spot);
    engine->RunFrames(30);
    Release(*spot);
    Shot("shaper");
    TapNamed("CanvasShaper/ShaperPanel/Sheet/SaveTerrain");
    float raised = 0;
    for (const auto& row : HillOpened::current_complex->terrain.GetModifyingMap())
        for (float v : row) raised = std::max(raised, v);
    EXPECT_GT(raised, 0) << "the ground was not raised";

    // Leaving the screen stores the venue with both objects and the raised ground.
    TapNamed("ShaperBack");
    const HillComplexData stored = HillLoaderXml::LoadComplex(cid, DataModel::HillType::CREATOR, true);
    ASSERT_TRUE(stored.terrain.objects_prefabs);
    EXPECT_EQ((*stored.terrain.objects_prefabs)[*tree], (*terrain.objects_prefabs)[*tree]);
    EXPECT_EQ((*stored.terrain.objects_prefabs)[*fence], (*terrain.objects_prefabs)[*fence]);
    EXPECT_GT((*stored.terrain.objects_prefabs_params)[*tree].scale.x, scale);
    float storedRaise = 0;
    for (const auto& row : stored.terrain.GetModifyingMap())
        for (float v : row) storedRaise = std::max(storedRaise, v);
    EXPECT_FLOAT_EQ(storedRaise, raised);
}

}  // namespace
