// The creator's terrain tools end to end, by a player's touches, mouse and keys alone: from the
// home menu through the creator's own-hills list to a stored venue, its arrange screen, where a
// tree and a fence are placed, each moved along the gizmo's X arrow and grown by its scale button,
// and its shaper screen, where the brush raises the ground and the change is saved; then back
// home and a training jump on that venue from the hill grid. In the play scene the tree and the
// fence stand where they were left, at their scale, and the ground under the brush is raised.
// The gizmo, the picker, the brush and the play scene are drawn under "creator-terrain-e2e/" in
// the working directory.
#include "app/game_app.h"
#include "creator/arrange/hc_arrange_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/render/renderer.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "terrain/forest/properities_free_object.h"
#include "tests/creator/arrange/terrain_tools_view.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/venue_test_game.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/levels_screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace TerrainView;
using Step = TouchStep;

// A built-in venue with terrain, stored as the player's own.
constexpr int BuiltInVenue = 48;

int ActiveScene() { return SceneManager::GetActiveScene().BuildIndex(); }

bool InView(HCView view) { return HillCreatorManager::cur_view == view; }

// What a placed object is in the creator when the player leaves it.
struct Placed {
    glm::vec3 world{0};
    glm::vec3 local{0};
    glm::vec3 scale{0};
};

// The free object built from a venue slot in the open scene.
GameObject* FreeObjectOfSlot(int slot) {
    for (Properities_FreeObject* marker : GameObject::FindObjectsOfType<Properities_FreeObject>())
        if (marker->arrayID == slot && !marker->GetGameObject().IsDestroyRequested()) return &marker->GetGameObject();
    return nullptr;
}

// The top of the generated ground at a world point, as a ray from high above finds it.
std::optional<float> GroundHeight(glm::vec2 xz) {
    Physics3DWorld* world = Physics3DWorld::Find();
    if (!world) return std::nullopt;
    const Ray down{{xz.x, 5000, xz.y}, {0, -1, 0}};
    std::optional<float> top;
    for (const RaycastHit& hit :
         world->Raycast(down, std::numeric_limits<float>::infinity(), LayerMask::Everything, true)) {
        const GameObject& object = hit.collider->GetGameObject();
        if (object.Name().rfind("Terrain ", 0) == 0 && (!top || hit.point.y > *top)) top = hit.point.y;
    }
    return top;
}

Step MouseTapOn(std::function<GameObject*()> find) {
    return MouseTapAt([find] { return OnScreen(find()); });
}

Step MouseTapNamed(std::string path) {
    return MouseTapOn([path] { return GameObject::Find(path); });
}

Step Settle(int frames) {
    return [frames](int frame) { return frame >= frames; };
}

void Append(std::deque<Step>& steps, std::deque<Step> more) {
    for (Step& step : more) steps.push_back(std::move(step));
}

GameObject* GizmoButton(const char* name) {
    HCArrangeManager* tools = HCArrangeManager::Find();
    return tools && tools->arrows ? tools->arrows->window_hold->FindChild(name) : nullptr;
}

class TerrainToolsFromHomeTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60 * 8;
        pictures = PicturesIn("creator-terrain-e2e", "last_frame.png");
        std::optional<HillComplexData> venue = ReadBuiltInVenue(BuiltInVenue);
        ASSERT_TRUE(venue);
        cid = StoreCreatorVenues({*venue}).front();
    }

    // A tap on bare terrain drops the gizmo; its "Add" opens the picker over the catalogue, where
    // the folder's tile is scrolled to and its first object picked. The slot that holds an object
    // from `folderPath` is noted.
    std::deque<Step> AddObject(const std::string& folder, const std::string& folderPath, std::optional<int>& slot) {
        std::deque<Step> steps;
        steps.push_back(MouseTapAt([] { return TerrainPoint(0.3f).value_or(glm::vec2(-1)); }));
        steps.push_back(Picture(pictures / ("gizmo_" + folderPath + ".png")));
        steps.push_back(MouseTapOn([] { return GizmoButton("Add"); }));
        steps.push_back(WaitFor([] { return PickerOfDepth(1) != nullptr; }));
        steps.push_back(Picture(pictures / ("picker_" + folderPath + ".png")));
        // The catalogue's picker is the first of the stack; a folder opens one above it.
        const auto catalogue = [] { return PickerOfDepth(1); };
        // The finger draws the list up until the folder's tile is well on the screen.
        steps.push_back(RepeatWhile(
            [folder, catalogue] {
                GameObject* tile = catalogue() ? Tile(catalogue(), folder) : nullptr;
                return tile && OnScreen(tile).y < 0.25f * static_cast<float>(Screen::Height());
            },
            [] {
                const float x = Screen::Width() * 0.5f, h = static_cast<float>(Screen::Height());
                return MouseDrag([x, h] { return std::pair{glm::vec2(x, 0.3f * h), glm::vec2(x, 0.7f * h)}; });
            }));
        steps.push_back(MouseTapOn([folder, catalogue] {
            GameObject* tile = catalogue() ? Tile(catalogue(), folder) : nullptr;
            GameObject* button = tile ? tile->FindChild("Button") : nullptr;
            return button ? button : tile;
        }));
        steps.push_back(WaitFor([] { return PickerOfDepth(2) != nullptr; }));
        steps.push_back(MouseTapOn([] {
            GameObject* content = PickerOfDepth(2)->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
            return content->transform.GetChild(0)->Owner().FindChild("Button");
        }));
        steps.push_back(Settle(30));
        steps.push_back([folderPath, &slot](int) {
            slot = SlotHolding(folderPath);
            return true;
        });
        return steps;
    }

    // The new object drawn 300 px to the right by its gizmo's X arrow, then grown by "Scale+";
    // where the player saw it before the drag and after is noted.
    std::deque<Step> MoveAndScale(std::optional<int>& slot, std::pair<glm::vec2, glm::vec2>& seen,
                                  std::pair<float, float>& scaled) {
        std::deque<Step> steps;
        const auto object = [&slot] {
            HCArrangeManager* tools = HCArrangeManager::Find();
            return slot && tools ? tools->FindObjectTransformOfAID(*slot) : nullptr;
        };
        steps.push_back(MouseDrag([object, &seen] {
            seen.first = object() ? Seen(object()->transform.Position()) : glm::vec2(-1);
            GameObject* arrow = HCArrangeManager::Find()->arrows->GetArrow(Axis::X);
            const glm::vec2 from = Seen(arrow->transform.Position());
            return std::pair{from, from + glm::vec2(300, 0)};
        }));
        steps.push_back([object, &seen, &scaled](int) {
            if (GameObject* placed = object()) {
                seen.second = Seen(placed->transform.Position());
                scaled.first = placed->transform.LocalScale().x;
            }
            return true;
        });
        steps.push_back(MouseTapOn([] { return GizmoButton("Scale+"); }));
        steps.push_back([object, &scaled](int) {
            if (GameObject* placed = object()) scaled.second = placed->transform.LocalScale().x;
            return true;
        });
        return steps;
    }

    int cid = 0;
    std::filesystem::path pictures;
};

TEST_F(TerrainToolsFromHomeTest, ATreeAndAFencePlacedAndTheGroundRaisedStandInThePlayScene) {
    std::deque<Step> steps;
    // Home → the creator's card → MY HILLS → the stored venue → its hill screen.
    for (int page = 1; page < 4; ++page) steps.push_back(SwipeHomePagerOn(HomeMenu::PlayPagerPath));
    steps.push_back(TapHomePath(HomePlayCard(4)));
    steps.push_back(WaitFor([] {
        return ActiveScene() == ScenesNumeration::CreatorAllView && GameObject::Find(CreatorAllViewScreen::CanvasName);
    }));
    steps.push_back(Settle(30));
    steps.push_back(TapAt([] {
        return CentreOf(GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" +
                                         CreatorAllViewScreen::TabBarPath + "/MY HILLS"));
    }));
    steps.push_back(TapAt([] {
        GameObject* grid = GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" +
                                            CreatorAllViewScreen::PlayerGridPath);
        for (Transform* child : grid ? grid->transform.Children() : std::vector<Transform*>{})
            if (child->Owner().GetComponent<HillPickerData>()) return CentreOf(&child->Owner());
        return glm::vec2(-1);
    }));
    steps.push_back(WaitFor([] { return ActiveScene() == ScenesNumeration::CreatorScene && InView(HCView::HILL); }));
    steps.push_back(Settle(60));

    // The arrange screen: a tree and a fence, each moved and grown.
    steps.push_back(MouseTapNamed("ScreenComplex"));
    steps.push_back(WaitFor([] { return InView(HCView::COPLEX_PARAMETERS); }));
    steps.push_back(MouseTapNamed("ScreenArrange"));
    steps.push_back(WaitFor([] { return InView(HCView::TERRAIN_ARRANGE); }));
    steps.push_back(Settle(30));
    std::optional<int> tree, fence;
    std::pair<glm::vec2, glm::vec2> treeSeen, fenceSeen;
    std::pair<float, float> treeScaled, fenceScaled;
    Append(steps, AddObject("TREE P2", "Trees_M", tree));
    Append(steps, MoveAndScale(tree, treeSeen, treeScaled));
    Append(steps, AddObject("FENCES P1", "LowPolyFencePack", fence));
    Append(steps, MoveAndScale(fence, fenceSeen, fenceScaled));
    std::map<int, Placed> left;
    steps.push_back([&](int) {
        HCArrangeManager* tools = HCArrangeManager::Find();
        for (const std::optional<int>& slot : {tree, fence})
            if (GameObject* object = slot ? tools->FindObjectTransformOfAID(*slot) : nullptr)
                left[*slot] = {object->transform.Position(), object->transform.LocalPosition(),
                               object->transform.LocalScale()};
        return true;
    });
    steps.push_back(MouseTapNamed("ArrangeBack"));
    steps.push_back(WaitFor([] { return InView(HCView::COPLEX_PARAMETERS); }));

    // The shaper screen: a stronger step, a wide brush held on the terrain, then saved.
    steps.push_back(MouseTapNamed("ScreenShaper"));
    steps.push_back(WaitFor([] { return InView(HCView::TERRAIN_SHAPER); }));
    steps.push_back(Settle(30));
    for (int i = 0; i < 5; ++i) steps.push_back(MouseTapNamed("CanvasShaper/ShaperPanel/Step/Buttons/Value+"));
    steps.push_back(MouseTapNamed("CanvasShaper/ShaperPanel/Radius/Field"));
    Append(steps, TypeIntoFocused("80"));
    std::optional<glm::vec2> brush;
    std::optional<float> groundBefore, groundSaved;
    steps.push_back(MouseHoldAt(
        [&] {
            const std::optional<glm::vec2> spot = TerrainPoint(0.4f);
            if (!spot) return glm::vec2(-1);
            CreatorMouseWorld world;
            if (const auto hit = world.Cast(world.PointerRay(*spot), LayerMask::Everything)) {
                brush = glm::vec2(hit->point.x, hit->point.z);
                groundBefore = GroundHeight(*brush);
            }
            return *spot;
        },
        30));
    steps.push_back(Picture(pictures / "shaper.png"));
    steps.push_back(MouseTapNamed("CanvasShaper/ShaperPanel/Sheet/SaveTerrain"));
    steps.push_back(Settle(30));
    steps.push_back([&](int) {
        if (brush) groundSaved = GroundHeight(*brush);
        return true;
    });
    steps.push_back(MouseTapNamed("ShaperBack"));
    steps.push_back(WaitFor([] { return InView(HCView::COPLEX_PARAMETERS); }));

    // Back home: the hill screen, the venue list, the home menu.
    steps.push_back(MouseTapNamed("ComplexBack"));
    steps.push_back(WaitFor([] { return InView(HCView::HILL); }));
    steps.push_back(PressKey(KeyCode::ESCAPE));
    steps.push_back(WaitFor([] { return ActiveScene() == ScenesNumeration::CreatorAllView; }));
    steps.push_back(Settle(30));
    steps.push_back(PressKey(KeyCode::ESCAPE));
    steps.push_back(WaitFor([] { return ActiveScene() == ScenesNumeration::HomeScene && HomeMenuNode().Valid(); }));
    steps.push_back(Settle(30));

    // The play pager stays on the creator's card; three pages back the training card peeks in. Its
    // hill grid, scrolled to the player's own hill, plays it on a tap.
    for (int page = 1; page < 4; ++page) steps.push_back(SwipeHomePager(HomeMenu::PlayPagerPath, -1));
    steps.push_back(TapTrainingCard());
    steps.push_back(WaitFor([] { return GameObject::Find(LevelsScreen::CanvasName) != nullptr; }));
    steps.push_back(Settle(30));
    const auto ownHill = [] {
        GameObject* grid = UiNode(GameObject::Find(LevelsScreen::CanvasName)).Find(LevelsScreen::GridPath).Object();
        for (Transform* child : grid ? grid->transform.Children() : std::vector<Transform*>{})
            if (const auto* data = child->Owner().GetComponent<HillPickerData>())
                if (data->data.pick && data->data.pick->type == DataModel::HillType::CREATOR) return &child->Owner();
        return static_cast<GameObject*>(nullptr);
    };
    steps.push_back(RepeatWhile(
        [ownHill] { return ownHill() && CentreOf(ownHill()).y < 0.3f * static_cast<float>(Screen::Height()); },
        [] {
            const float x = Screen::Width() * 0.5f, h = static_cast<float>(Screen::Height());
            return DragBetween({x, 0.3f * h}, {x, 0.7f * h}, 30, 60);
        }));
    steps.push_back(TapAt([ownHill] { return ownHill() ? CentreOf(ownHill()) : glm::vec2(-1); }));

    // The play scene once its venue and both objects are built.
    std::map<int, Placed> played;
    std::optional<float> groundPlayed;
    bool trainingOnOwnHill = false;
    steps.push_back(WaitFor([&] {
        return ActiveScene() == ScenesNumeration::PlayScene && tree && fence && FreeObjectOfSlot(*tree) &&
               FreeObjectOfSlot(*fence);
    }));
    steps.push_back([&](int) {
        const HillData* hill = GameModeManager::GameModel->GetCurrentHill();
        trainingOnOwnHill = GameModeManager::GameModel->GetCurrentGameMode() == GameMode::TRAINING && hill &&
                            hill->hill_type == DataModel::HillType::CREATOR && hill->CID == cid;
        for (int slot : {*tree, *fence}) {
            const GameObject* object = FreeObjectOfSlot(slot);
            played[slot] = {object->transform.Position(), object->transform.LocalPosition(),
                            object->transform.LocalScale()};
        }
        if (brush) groundPlayed = GroundHeight(*brush);
        return true;
    });
    // Once the loading card has gone.
    steps.push_back(Settle(180));
    steps.push_back(Picture(pictures / "play_scene.png"));
    EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";

    // The creator: both objects placed, each moved to the right as the arrow was drawn and grown.
    ASSERT_TRUE(tree) << "no slot holds the tree";
    ASSERT_TRUE(fence) << "no slot holds the fence";
    for (const auto& [seen, scaled] : {std::pair{treeSeen, treeScaled}, std::pair{fenceSeen, fenceScaled}}) {
        EXPECT_GT(seen.second.x, seen.first.x) << "not moved the way the arrow was drawn";
        EXPECT_GT(scaled.second, scaled.first) << "not grown by Scale+";
    }
    ASSERT_TRUE(brush) << "no terrain under the brush";
    ASSERT_TRUE(groundBefore);
    ASSERT_TRUE(groundSaved);
    EXPECT_GT(*groundSaved, *groundBefore + 1.0f) << "the brush did not raise the ground";

    // The play scene: the objects stand where they were left, at their scale, on the raised ground.
    EXPECT_TRUE(trainingOnOwnHill);
    ASSERT_EQ(played.size(), 2u);
    ASSERT_EQ(left.size(), 2u);
    for (int slot : {*tree, *fence}) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(played[slot].world[axis], left[slot].world[axis], 0.01f) << "slot " << slot;
            EXPECT_NEAR(played[slot].local[axis], left[slot].local[axis], 0.01f) << "slot " << slot;
            EXPECT_NEAR(played[slot].scale[axis], left[slot].scale[axis], 1e-4f) << "slot " << slot;
        }
    }
    ASSERT_TRUE(groundPlayed) << "no ground under the brush point in the play scene";
    EXPECT_NEAR(*groundPlayed, *groundSaved, 0.05f);
}

}  // namespace
