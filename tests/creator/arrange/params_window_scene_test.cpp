// The object-parameter window in the running creator scene, by the pointer and the keyboard alone:
// the gizmo's "PARAMS" on a placed tree opens the window with the tree's record, the scale's "+"
// and a typed rotation change it, and closing the window writes the record back; the tree stands
// as the record says, and leaving the arrange screen, which saves every object from the scene,
// keeps the change. The open window is drawn under "creator-arrange/".
#include "creator/arrange/prefab_params_manager.h"
#include "tests/creator/arrange/terrain_tools_fixture.h"
#include "ui/windows/custom_window.h"

#include <cmath>

namespace {

using namespace TerrainView;

class ParamsWindowTest : public TerrainToolsTest {
protected:
    ParamsWindowTest() { folder = std::filesystem::current_path() / "creator-arrange"; }

    static GameObject* Panel() {
        for (auto* panel : GameObject::FindObjectsOfType<PrefabParamsManager>())
            if (!panel->IsDestroyRequested()) return &panel->GetGameObject();
        return nullptr;
    }
    static GameObject* InPanel(const std::string& path) {
        GameObject* panel = Panel();
        return panel ? panel->FindChild(path) : nullptr;
    }
    static const PrefabParameters& Record(int slot) {
        return (*HillOpened::current_complex->terrain.objects_prefabs_params)[static_cast<std::size_t>(slot)];
    }
};

// The turn a player types, in degrees.
constexpr float TypedTurn = 45;

TEST_F(ParamsWindowTest, TheWindowChangesATreesScaleAndTurnAndWritesTheRecordBack) {
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
    GlobalVariables::SetSettings(SettingsType::FREEOBJECTS_COUNT_MAX, 4);
    OpenInCreator(StoreCreatorVenue(48), 0);
    TapNamed("ScreenComplex");
    TapNamed("ScreenArrange");
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::TERRAIN_ARRANGE);
    HCArrangeManager* tools = HCArrangeManager::Find();
    ASSERT_NE(tools, nullptr);
    const std::optional<glm::vec2> ground = TerrainPoint(0.3f);
    ASSERT_TRUE(ground) << "no terrain in sight";
    Tap(*ground);
    AddFromFolder("TREE P2");
    const std::optional<int> tree = SlotHolding("Trees_M");
    ASSERT_TRUE(tree) << "no slot holds the tree";
    const glm::vec3 place = tools->FindObjectTransformOfAID(*tree)->transform.LocalPosition();
    const float scale = tools->FindObjectTransformOfAID(*tree)->transform.LocalScale().x;

    TapObject(tools->arrows->window_hold->FindChild("Params"), "Params");
    ASSERT_NE(Panel(), nullptr) << "no parameter window opened";
    // The window does not scroll: every cell is in its view, the last one too.
    GameObject* window = CustomWindow::Root(*Panel());
    const auto view =
        window->FindChild("Canvas/Window/All/Scroll View/Viewport")->GetComponent<RectTransform>()->GetWorldCorners();
    const auto last = InPanel("SCALE/PrefabParamScaZ")->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_GE(last[0].y, view[0].y) << "the last cell is cut off";
    TapObject(InPanel("SCALE/PrefabParamScaX/Value+"), "the scale's +");
    TapObject(InPanel("ROTATION/PrefabParamRotY"), "the turn's field");
    Type("45");
    Shot("params-window");
    TapObject(window->FindChild("Canvas/Window/All/CloseButton"), "CloseButton");
    engine->RunFrames(30);
    EXPECT_EQ(Panel(), nullptr) << "the window stayed open";

    // The record holds the panel's values, and the tree stands as the record says.
    const PrefabParameters written = Record(*tree);
    EXPECT_GT(written.scale.x, scale);
    EXPECT_FLOAT_EQ(written.rotation.y, TypedTurn);
    EXPECT_NEAR(written.position.x, place.x, 1e-3f);
    EXPECT_NEAR(written.position.z, place.z, 1e-3f);
    GameObject* placed = tools->FindObjectTransformOfAID(*tree);
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(placed->transform.LocalScale().x, written.scale.x, 1e-4f);
    EXPECT_NEAR(std::remainder(placed->transform.LocalEulerAngles().y - TypedTurn, 360.0f), 0, 0.01f);

    // Leaving the screen saves every object from the scene: the window's change stays.
    TapNamed("ArrangeBack");
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::COPLEX_PARAMETERS);
    EXPECT_FLOAT_EQ(Record(*tree).scale.x, written.scale.x);
    EXPECT_NEAR(std::remainder(Record(*tree).rotation.y - TypedTurn, 360.0f), 0, 0.01f);
}

}  // namespace
