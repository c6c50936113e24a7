// The creator's mouse in its terrain views, over a small scene of real colliders seen from above:
// a screen point (x, y) looks straight down at the world point (x, z = y), so screen and ground
// offsets read the same. The pointer and the interface under it are scripted.
#include "creator/mouse/creator_mouse_input.h"
#include "creator/manager/creator_companions.h"
#include "creator/manager/creator_view_state.h"
#include "creator/shaper/hc_shaper_manager.h"
#include "creator/shaper/mrm_point.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "creator/shaper/sheet_templates.h"
#include "engine/core/layer_mask.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "presentation/cameras/mouse_input_manager.h"
#include "tests/ui/ui_fixture.h"
#include "ui/windows/custom_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives CreatorMouseInput one frame at a time: Step fills the fixture's pointer, ScriptedWorld
// reads it by address, and CreatorViews acts on the colliders under its ray. The recording gizmo
// and tools log the calls they get, so the arrange tests compare the order of calls, the drag lock
// and the target points. The shaper tests read the offsets, colours and scales of a row of cubes
// instead. The view and the brush settings are static, so the fixtures set them before the first
// frame. The last two tests use no scripted world and run real engine frames.
class ScriptedWorld : public CreatorMouseWorld {
public:
    CreatorPointer Pointer() const override { return *pointer; }
    // The ray starts 1000 m up, so where boxes overlap on the ground the highest is met first: at
    // (2, 3) that is the cube's top at y = 55, before the plane at 40.5 and the terrain at 0.
    Ray PointerRay(glm::vec2 screen) const override { return {{screen.x, 1000, screen.y}, {0, -1, 0}}; }
    glm::vec3 ToScreen(glm::vec3 world) const override { return {world.x, world.z, 0}; }
    bool OverInterface(glm::vec2) const override { return *overInterface; }

    // Both point at fixture members and are not owned. They let a test change the input after the
    // world has been moved into the mouse, and must be set before the first frame because they are
    // read unchecked.
    CreatorPointer* pointer = nullptr;
    bool* overInterface = nullptr;
};

// MoveMeNew and SetMyPosition share the list of moves, so its last entry belongs to whichever came
// last, and the last call name tells which. Picks and releases add only a name.
class RecordingGizmo : public CreatorArrangeGizmo {
public:
    void PickedArrow(int axe) override { calls.push_back("arrow " + std::to_string(axe)); }
    void PickedCube() override { calls.push_back("cube"); }
    void MoveMeNew(int axe, glm::vec3 to) override {
        calls.push_back("move " + std::to_string(axe));
        moves.push_back(to);
    }
    void SetMyPosition(glm::vec3 pos) override {
        calls.push_back("set");
        moves.push_back(pos);
    }
    void MouseUp() override { calls.push_back("up"); }

    std::vector<std::string> calls;
    std::vector<glm::vec3> moves;
};

// The three empty overrides leave no entry, so the exact comparisons of calls in the tests say
// nothing about them.
class RecordingTools : public CreatorArrangeTools {
public:
    void OnStart() override {}
    void SaveAllObjects() override {}
    void UnspawnArrows() override {}
    void SpawnArrowsBy(GameObject& tr) override { calls.push_back("attach " + tr.Name()); }
    void SpawnArrowsAtPoint(glm::vec3 pt) override {
        calls.push_back("drop");
        drops.push_back(pt);
    }
    void HideArrows() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
    std::vector<glm::vec3> drops;
};

class CreatorMouse : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"Hill_Terrain", "Hill_Arrange", "Hill_Arrange_Planes"}) Layer(name);
        GameObject* helper = GameObject::Create("ManagerHelper");
        tools = helper->AddComponent<RecordingTools>();
        mouse = helper->AddComponent<CreatorMouseInput>();
        auto scripted = std::make_unique<ScriptedWorld>();
        scripted->pointer = &pointer;
        scripted->overInterface = &overInterface;
        mouse->SetWorld(std::move(scripted));
        // Centre -1 and height 2 put the ground's top face at y = 0. It reaches 2000 m each way
        // from the origin.
        Box("Terrain", nullptr, "Hill_Terrain", "HC_ARRANGE_TERRAIN", {0, -1, 0}, {4000, 2, 4000});
        GameObject* root = GameObject::Create("Arrange_arrows");
        root->transform.SetPosition({0, 50, 0});
        gizmo = root->AddComponent<RecordingGizmo>();
        // The cube covers x and z from -5 to 5, so presses at (2, 3) and (4, 4) land on it.
        Box("CUBE", root, "Hill_Arrange", "HC_ARRANGE_CUBE", {0, 50, 0}, {10, 10, 10});
        GameObject* x = GameObject::Create("X", root);
        Box("obj", GameObject::Create("scale", x), "Hill_Arrange", "HC_ARRANGE_ARROWS", {100, 50, 0}, {10, 10, 10});
        // The plane lies below the cube and the arrow, so they win the press, but above the
        // terrain. Its half width of 350 still holds a pointer dragged to x = 300, while presses
        // at x = 500 or 700 miss it.
        Box("plane", x, "Hill_Arrange_Planes", "HC_ARRANGE_PLANES", {0, 40, 0}, {700, 1, 700});
        Box("Tree", nullptr, "Default", "HC_ARRANGE_FREE_OBJECTS", {-600, 20, 0}, {20, 40, 20});
    }

    static int Layer(const char* name) { return LayerMask::NameOrAdd(name); }
    // The position is set after parenting and in world space: the cube takes (0, 50, 0) although
    // its root already stands there.
    static GameObject* Box(const char* name, GameObject* parent, const char* layer, const char* tag, glm::vec3 at,
                           glm::vec3 size) {
        GameObject* box = GameObject::Create(name, parent);
        box->transform.SetPosition(at);
        box->SetLayer(Layer(layer));
        box->SetTag(tag);
        box->AddComponent<BoxCollider>()->SetSize(size);
        return box;
    }

    // One frame of the creator's view with the left button pressed, held or released.
    void Step(glm::vec2 at, bool down, bool held, bool up, glm::vec2 delta = {0, 0}) {
        // The delta is passed apart from the position, so a test picks the pointer's speed freely:
        // Hold({500, 0}) jumps far with a speed of zero.
        pointer = {at, down, held, up};
        mouse->CreatorViews(delta);
    }
    void Press(glm::vec2 at) { Step(at, true, true, false); }
    void Hold(glm::vec2 at, glm::vec2 delta = {0, 0}) { Step(at, false, true, false, delta); }
    void Release(glm::vec2 at) { Step(at, false, false, true); }
    // In these tests the lock reads {-1, -1} when free, {0, 3} while the cube is dragged and {0,
    // 1} while the X arrow is.
    std::array<int, 2> Lock() const { return mouse->loop_lock; }

    CreatorPointer pointer;
    bool overInterface = false;
    CreatorMouseInput* mouse = nullptr;
    RecordingTools* tools = nullptr;
    RecordingGizmo* gizmo = nullptr;
};

class ArrangeMouse : public CreatorMouse {
protected:
    void SetUp() override {
        CreatorMouse::SetUp();
        CreatorViewState::cur_view = HCView::TERRAIN_ARRANGE;
    }
};

using Lock2 = std::array<int, 2>;

// The press frame alone grabs nothing; the grab comes on the next held frame. That is why the
// other arrange tests call Press and then Hold at the same point.
TEST_F(ArrangeMouse, AOneFrameClickDoesNothing) {
    Press({0, 0});
    EXPECT_EQ(Lock(), (Lock2{-1, -1}));
    EXPECT_TRUE(gizmo->calls.empty());
    EXPECT_TRUE(tools->calls.empty());
}

TEST_F(ArrangeMouse, GrabbingTheCubeLocksTheDragUntilRelease) {
    Press({2, 3});
    Hold({2, 3});
    EXPECT_EQ(Lock(), (Lock2{0, 3}));
    EXPECT_EQ(mouse->hit_offset_saved, glm::vec3(-2, -3, 0));  // cube's screen point - pointer
    // The frame that picks the cube also makes the first drag step.
    EXPECT_EQ(gizmo->calls, (std::vector<std::string>{"cube", "set"}));
    // Off the cube the lock still drags it over the terrain, under pointer + offset.
    Hold({500, 0});
    EXPECT_EQ(gizmo->calls.back(), "set");
    // 500 - 2 = 498: the zero delta leaves the saved offset whole.
    EXPECT_NEAR(gizmo->moves.back().x, 498, 1e-3f);
    EXPECT_NEAR(gizmo->moves.back().y, 0, 1e-3f);
    Release({500, 0});
    EXPECT_EQ(Lock(), (Lock2{-1, -1}));
    EXPECT_EQ(gizmo->calls.back(), "up");
    // Infinity marks that no offset is saved. Zero could not, as it is the offset an arrow drag
    // really has.
    EXPECT_TRUE(std::isinf(mouse->hit_offset_saved.x));
    EXPECT_EQ(mouse->hit_saved.Get(), nullptr);
}

TEST_F(ArrangeMouse, GrabbingAnArrowMovesAlongItsAxisOnItsPlane) {
    Press({101, 1});
    Hold({101, 1});
    EXPECT_EQ(Lock(), (Lock2{0, 1}));
    // The drag ray goes through the pointer itself.
    EXPECT_EQ(mouse->hit_offset_saved, glm::vec3(0));
    // Stops the test here if calls are absent, since the next two lines index the list.
    ASSERT_GE(gizmo->calls.size(), 2u);
    EXPECT_EQ(gizmo->calls[0], "arrow 0");
    EXPECT_EQ(gizmo->calls[1], "move 0");
    // The grabbed plane point (101, 40.5, 1) keeps its offset from the centre (0, 50, 0): the
    // first frame asks for the centre itself, so nothing jumps.
    EXPECT_NEAR(gizmo->moves.back().x, 0, 1e-3f);
    // The plane is met at y = 40.5, and the offset kept from the grab adds the 9.5 m up to the
    // centre.
    EXPECT_NEAR(gizmo->moves.back().y, 50, 1e-3f);
    // 199 px across the screen is 199 m along the axis here, however fast the pointer goes.
    Hold({300, 1}, {199, 0});
    // A cube's offset would shrink at this speed, but an arrow drag has none to lose, so the
    // pointer's 300 - 101 = 199 m carries over in full.
    EXPECT_EQ(mouse->hit_offset_saved, glm::vec3(0));
    EXPECT_NEAR(gizmo->moves.back().x, 199, 1e-3f);
    Release({300, 1});
    EXPECT_FALSE(mouse->arrow_grab) << "the next drag grabs afresh";
}

TEST_F(ArrangeMouse, CubeDragOffsetDecaysWithPointerSpeed) {
    struct Case {
        float speed;
        float kept;  // share of the offset left after one frame
    } cases[] = {{2, 0.99f}, {3, 0.99f}, {7.5f, 0.9f}, {20, 0}, {40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Ends the drag of the case before, so each case saves a fresh offset of (-4, -4). On the
        // first pass there is nothing to release.
        Release({0, 0});
        Press({4, 4});
        Hold({4, 4});
        ASSERT_EQ(Lock(), (Lock2{0, 3}));
        // Only x moves, yet both parts of the offset shrink by the same share: at speed 7.5, -4 x
        // 0.9 = -3.6 in x and in y. At 40 the pointer is off the cube and the lock alone keeps the
        // drag going.
        Hold({4 + c.speed, 4}, {c.speed, 0});
        EXPECT_NEAR(mouse->hit_offset_saved.x, -4 * c.kept, 1e-4f);
        EXPECT_NEAR(mouse->hit_offset_saved.y, -4 * c.kept, 1e-4f);
    }
}

TEST_F(ArrangeMouse, APressOnAFreeObjectAttachesTheGizmo) {
    Press({-600, 0});
    Hold({-600, 0});
    EXPECT_EQ(tools->calls, std::vector<std::string>{"attach Tree"});
    // Attaching does not begin a drag, so the lock stays free.
    EXPECT_EQ(Lock(), (Lock2{-1, -1}));
}

TEST_F(ArrangeMouse, APressOnBareTerrainDropsTheGizmoThere) {
    Press({700, -250});
    Hold({700, -250});
    // The arrows are hidden before they are dropped at the new point, once for the whole press.
    EXPECT_EQ(tools->calls, (std::vector<std::string>{"hide", "drop"}));
    ASSERT_EQ(tools->drops.size(), 1u);
    EXPECT_NEAR(tools->drops[0].x, 700, 1e-3f);
    EXPECT_NEAR(tools->drops[0].z, -250, 1e-3f);
}

TEST_F(ArrangeMouse, PressesOverTheInterfaceAreIgnored) {
    overInterface = true;
    Press({2, 3});
    Hold({2, 3});
    // The press goes on from the cube to bare terrain, so neither a grab nor a drop gets through.
    Hold({700, 0});
    EXPECT_EQ(Lock(), (Lock2{-1, -1}));
    EXPECT_TRUE(gizmo->calls.empty());
    EXPECT_TRUE(tools->calls.empty());
}

TEST_F(CreatorMouse, OtherViewsLeaveTheMouseAlone) {
    // The same press on the cube takes the lock in the arrange view, so only the view makes the
    // difference.
    CreatorViewState::cur_view = HCView::HILL;
    Press({2, 3});
    Hold({2, 3});
    EXPECT_EQ(Lock(), (Lock2{-1, -1}));
    EXPECT_TRUE(gizmo->calls.empty());
}

class ShaperMouse : public CreatorMouse {
protected:
    void SetUp() override {
        CreatorMouse::SetUp();
        CreatorViewState::cur_view = HCView::TERRAIN_SHAPER;
        sphere = GameObject::Find("ManagerHelper")->AddComponent<HCShaperManager>();
        // A row of sheet cubes 32 m apart along x on the terrain.
        for (int i = 0; i < 6; ++i) {
            GameObject* cube = Box("Cube", nullptr, SheetTemplates::CubeLayerName, "", {32.0f * i, 0, 0}, {1, 1, 1});
            cube->transform.SetLocalScale(MRMPoint::scaleDef);
            cube->AddComponent<MeshRenderer>()->SetMaterial(Material::Create("Unlit/Transparent"));
            auto* point = cube->AddComponent<MRMPoint>();
            point->defaultWPos = {32.0f * i, 0, 0};
            point->my_x = i;
            point->ResetMyPosition();
            cubes.push_back(point);
        }
        // Both are static and outlive a test, and one test sets the step to 0, so they are set
        // again each time.
        MRMToolManager::val = 0.5f;
        MRMToolManager::rad = 40;
    }

    std::vector<float> Offsets() const {
        std::vector<float> out;
        for (const MRMPoint* cube : cubes) out.push_back(cube->my_y);
        return out;
    }

    HCShaperManager* sphere = nullptr;
    std::vector<MRMPoint*> cubes;
};

TEST_F(ShaperMouse, HoldingRaisesEveryCubeInReachEachFrame) {
    // Reach 40 m plus the cube's half size around x = 10: the cubes at 0, 32 (and not 64).
    Hold({10, 0});
    // Two held frames at 0.5 each give 1. No press frame is needed here, unlike in the arrange
    // view.
    Hold({10, 0});
    EXPECT_EQ(Offsets(), (std::vector<float>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(cubes[0]->Colour(), MRMPoint::clrMove);
    EXPECT_EQ(cubes[0]->GetTransform().LocalScale(), MRMPoint::scaleSelected);
    EXPECT_EQ(cubes[2]->GetTransform().LocalScale(), MRMPoint::scaleDef);
    ASSERT_NE(sphere->Sphere(), nullptr);
    EXPECT_NEAR(sphere->Sphere()->transform.Position().x, 10, 1e-3f);
    EXPECT_FLOAT_EQ(sphere->Sphere()->transform.LocalScale().x, 40 * 2.2f);
    // Moving on: the cubes left behind keep their offset in the left colour.
    Hold({160, 0});
    // Around x = 160 the cubes at 128 and 160 are in reach and 96, at 64 m, is not. One frame adds
    // 0.5.
    EXPECT_EQ(Offsets(), (std::vector<float>{1, 1, 0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(cubes[0]->Colour(), MRMPoint::clrLeft);
    EXPECT_EQ(cubes[0]->GetTransform().LocalScale(), MRMPoint::scaleDef);
}

TEST_F(ShaperMouse, StepZeroFlattensTheCubesInReach) {
    Hold({10, 0});
    MRMToolManager::val = 0;
    Hold({10, 0});
    // The first frame left 0.5 on two cubes. A step of zero sets them back to 0 rather than adding
    // nothing.
    EXPECT_EQ(Offsets(), (std::vector<float>(6, 0)));
    EXPECT_EQ(cubes[1]->Colour(), MRMPoint::clrDef);
}

TEST_F(ShaperMouse, HoveringOnlyMarksAndTheInterfaceStopsThePress) {
    // No button is down: the cubes in reach grow to the selected scale but keep their offsets.
    Step({10, 0}, false, false, false);
    EXPECT_EQ(Offsets(), (std::vector<float>(6, 0)));
    EXPECT_EQ(cubes[1]->GetTransform().LocalScale(), MRMPoint::scaleSelected);
    overInterface = true;
    Hold({160, 0});
    EXPECT_EQ(Offsets(), (std::vector<float>(6, 0)));
    // The hover marks stay as they were.
    EXPECT_EQ(cubes[1]->GetTransform().LocalScale(), MRMPoint::scaleSelected);
    EXPECT_EQ(cubes[4]->GetTransform().LocalScale(), MRMPoint::scaleDef);
}

TEST_F(ShaperMouse, OffTheTerrainTheBrushDoesNothing) {
    Hold({10, 0});
    // 9000 is past the ground's edge at 2000, so the ray meets nothing: the cubes keep one frame's
    // 0.5 and the sphere stays at its last place.
    Hold({9000, 0});
    EXPECT_EQ(Offsets(), (std::vector<float>{0.5f, 0.5f, 0, 0, 0, 0}));
    EXPECT_NEAR(sphere->Sphere()->transform.Position().x, 10, 1e-3f);
}

TEST_F(ShaperMouse, HiddenCubesAreOutOfReach) {
    for (MRMPoint* cube : cubes) cube->GetGameObject().SetActive(false);
    Hold({10, 0});
    // Shown again only after the frame: had the brush reached hidden cubes, the first two would
    // read 0.5.
    for (MRMPoint* cube : cubes) cube->GetGameObject().SetActive(true);
    EXPECT_EQ(Offsets(), (std::vector<float>(6, 0)));
}

TEST_F(UiTest, AnOverlayStopsTheCreatorCameraUntilTheLastOneGoes) {
    GameObject* helper = GameObject::Create("ManagerHelper");
    auto* camera = helper->AddComponent<MouseInputManager>();
    auto* mouse = helper->AddComponent<CreatorMouseInput>();
    engine->RunFrames(1);
    auto overlay = [] {
        GameObject* window = GameObject::Create("Window");
        window->AddComponent<CustomTags>()->tags = {CustomTags::Tag::OVERLAY};
        return window;
    };
    GameObject* first = overlay();
    engine->RunFrames(1);
    GameObject* second = overlay();
    engine->RunFrames(1);
    EXPECT_TRUE(mouse->CheckIfAnyOverlayActive());
    EXPECT_FALSE(camera->CameraControlActive());
    Destroy(first);
    engine->RunFrames(1);
    // One overlay is still open, so a flag cleared by whichever window closes first would fail
    // here.
    EXPECT_FALSE(camera->CameraControlActive());
    Destroy(second);
    engine->RunFrames(1);
    EXPECT_TRUE(camera->CameraControlActive());
    EXPECT_FALSE(mouse->CheckIfAnyOverlayActive());
}

// The default world asks the event system, so an image under the mouse counts.
TEST_F(UiTest, HitUIIsTrueOverAnInterfaceElement) {
    UiNode::Canvas("CanvasShaper").Image("Panel", glm::vec4(1)).Anchor({0, 0}).Pivot({0, 0}).Size(400, 400);
    auto* mouse = GameObject::Create("ManagerHelper")->AddComponent<CreatorMouseInput>();
    engine->RunFrames(1);
    // The injected move is read by the next engine frame, so each one is followed by a frame
    // before HitUI is asked.
    Input::InjectMouseMove({100, 100});
    engine->RunFrames(1);
    EXPECT_TRUE(mouse->HitUI());
    Input::InjectMouseMove({800, 1500});
    engine->RunFrames(1);
    EXPECT_FALSE(mouse->HitUI());
}

}  // namespace
