// The creator's terrain tools in the running creator scene, by the pointer alone: from the hill
// screen to the arrange screen, a tap on the terrain drops the gizmo, its "Add" opens the object
// picker over the catalogue's folders, a tree and a fence are chosen and placed, the gizmo follows
// each new object and its scale button grows it; on the shaper screen a press on the terrain
// raises the ground, "SaveTerrain" keeps it, and leaving the screen stores the venue with both.
#include "creator/arrange/arrange_templates.h"
#include "terrain/grid/tmg.h"
#include "tests/creator/arrange/terrain_tools_fixture.h"

#include <filesystem>

namespace {

using namespace TerrainView;

// The terrain screens as the running scene shows them, beside the canvases' own pictures.
const std::filesystem::path RunningScreens = std::filesystem::current_path() / "creator-screens";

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
    Shot("CanvasArrange_running_portrait", RunningScreens);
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
    Shot("CanvasShaper_running_portrait", RunningScreens);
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
