// The arrange gizmo: its state table, the colours and colliders of a grab, its size by the camera's
// distance, the scale it takes on an object, its window in add and edit mode, the buttons that
// turn and scale an object, and the back key that hides it.
#include "creator/arrange/arrange_math.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scenes/manage_level.h"
#include "tests/creator/arrange/arrange_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using State = ArrangeObjectArrowsManager::State;

// Euler angles read back in 0..360.
float Degrees(float angle) { return std::remainder(angle, 360.0f); }

// x alone stands for the whole size as long as the gizmo is scaled evenly. On a stretched object
// the three axes differ, so the attached test reads the full vector instead.
float Scale(const ArrangeObjectArrowsManager& gizmo) { return gizmo.GetGameObject().transform.LocalScale().x; }

// Every row runs on the same gizmo, so whatever one row attaches is still there for the next. The
// check after the loop reads what the last row, UnspawnArrows, leaves behind; a row added below it
// that attaches the gizmo again would break that check.
TEST_F(ArrangeTest, StateTable) {
    Fill(0, {10, 0, 10});
    GameObject* object = Only(Rebuild());
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    struct Case {
        const char* event;
        State from;
        std::function<void()> run;
        State to;
        // No row calls UpdateFunction, so the expected value is the plain 1 of a shown gizmo or 0
        // of a hidden one, with no camera distance in it.
        float scale;  // before the per-frame keeping
    };
    // Clear(true) is the row where scale and state part: the scale drops to 0 while CUBE_HOLD
    // stays. Clear(false) ends in HIDDEN. Code that wants to know whether the gizmo is in use
    // therefore can't infer it from the scale.
    const Case cases[] = {
        {"SpawnArrowsBy", State::HIDDEN, [&] { tools->SpawnArrowsBy(object); }, State::FREE, 1},
        {"SpawnArrowsAtPoint", State::HIDDEN,
         [&] {
             tools->SpawnArrowsAtPoint({5, 0, 5});
         },
         State::FREE, 1},
        {"PickedArrow", State::FREE, [&] { gizmo.PickedArrow(Axis::Y); }, State::CUBE_HOLD, 1},
        {"PickedCube", State::FREE, [&] { gizmo.PickedCube(); }, State::CUBE_HOLD, 1},
        {"MouseUp after a drag", State::CUBE_HOLD, [&] { gizmo.MouseUp(); }, State::FREE, 1},
        {"MouseUp when hidden", State::HIDDEN, [&] { gizmo.MouseUp(); }, State::HIDDEN, 0},
        {"TurnArrows(false)", State::FREE, [&] { gizmo.TurnArrows(false); }, State::HIDDEN, 0},
        {"UnpinArrows", State::CUBE_HOLD, [&] { gizmo.UnpinArrows(); }, State::HIDDEN, 0},
        {"Clear(false)", State::FREE, [&] { gizmo.Clear(false); }, State::HIDDEN, 0},
        {"Clear(true)", State::CUBE_HOLD, [&] { gizmo.Clear(true); }, State::CUBE_HOLD, 0},
        {"OnStart", State::FREE, [&] { gizmo.OnStart(); }, State::HIDDEN, 0},
        // Hidden means HIDDEN, so the back key is not spent on an invisible gizmo.
        {"HideArrows", State::FREE, [&] { tools->HideArrows(); }, State::HIDDEN, 0},
        {"UnspawnArrows", State::CUBE_HOLD, [&] { tools->UnspawnArrows(); }, State::HIDDEN, 0},
    };
    for (const Case& c : cases) {
        // TurnArrows prepares the shown or hidden scale, and the state is then written over it.
        // The order matters: TurnArrows changes the state itself, so calling it second would lose
        // a CUBE_HOLD start.
        gizmo.TurnArrows(c.from != State::HIDDEN);
        gizmo.stateX = c.from;
        c.run();
        EXPECT_EQ(gizmo.stateX, c.to) << c.event;
        EXPECT_FLOAT_EQ(Scale(gizmo), c.scale) << c.event;
    }
    EXPECT_EQ(gizmo.Attached(), nullptr) << "UnspawnArrows detaches";
}

TEST_F(ArrangeTest, AGrabDimsTheOtherAxesAndLetsOnlyItsPlaneCatchRays) {
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    auto colour = [&](Axis a) { return gizmo.GetArrow(a)->GetComponent<MeshRenderer>()->GetMaterial()->color; };
    auto arrowOn = [&](Axis a) { return gizmo.GetArrow(a)->GetComponent<MeshCollider>()->Enabled(); };
    auto planeOn = [&](Axis a) { return gizmo.GetPlane(a)->GetComponent<BoxCollider>()->Enabled(); };
    gizmo.PickedArrow(Axis::Y);
    // An axis that isn't held keeps 0.35 of its colour and of its alpha, so the red X arrow goes
    // from 1 to 0.35 in both, while the held Y arrow stays at full green.
    EXPECT_EQ(colour(Axis::X), glm::vec4(0.35f, 0, 0, 0.35f));
    EXPECT_EQ(colour(Axis::Y), glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(arrowOn(Axis::Y) && planeOn(Axis::Y));
    EXPECT_FALSE(arrowOn(Axis::X) || planeOn(Axis::X) || arrowOn(Axis::Z) || planeOn(Axis::Z));
    // The cube is picked straight after the arrow, with no release between. It must switch off the
    // arrow and plane that the Y grab left on, so that all six colliders are out of the way during
    // a cube drag.
    gizmo.PickedCube();
    for (Axis a : {Axis::X, Axis::Y, Axis::Z}) EXPECT_FALSE(arrowOn(a) || planeOn(a));
    // At rest the arrows can be hit and the planes can't: a plane takes rays only while its own
    // axis is held.
    gizmo.ClearNotPicked();
    for (Axis a : {Axis::X, Axis::Y, Axis::Z}) {
        EXPECT_EQ(colour(a), ArrangeObjectArrowsManager::GetArrowColor(a));
        EXPECT_TRUE(arrowOn(a));
        EXPECT_FALSE(planeOn(a));
    }
    // A value outside the enum must not index past the three axes: the colour falls back to opaque
    // black and the arrow to null.
    EXPECT_EQ(ArrangeObjectArrowsManager::GetArrowColor(static_cast<Axis>(7)), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(gizmo.GetArrow(static_cast<Axis>(7)), nullptr);
}

// The factor has three parts. Up to 150 it climbs from 0.1 to 1, so 100 gives 0.1 + 0.9 x 100 /
// 150 = 0.7. From 150 to 200 it rests at 1. From there it climbs to 2 at 350, so 275 gives 1 + 75
// / 150 = 1.5, and it stays at 2 beyond. Negative and NaN distances give the 0.1 of distance zero.
TEST(ArrangeMath, DistanceScale) {
    struct Case {
        float d, f;
    } cases[] = {{0, 0.1f},
                 {75, 0.55f},
                 {100, 0.7f},
                 {150, 1},
                 {175, 1},
                 {200, 1},
                 {275, 1.5f},
                 {350, 2},
                 {900, 2},
                 {-5, 0.1f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.1f}};
    for (const Case& c : cases) EXPECT_NEAR(ArrangeMath::DistanceScale(c.d), c.f, 1e-5) << c.d;
}

TEST(ArrangeMath, ScalesStayAtOrAboveTheSmallestAndTheirInverseIsFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each component is judged alone. Zero, negative and NaN all become 0.01, and so does infinity
    // in the next check: it is treated as invalid, not as a very large scale.
    EXPECT_EQ(ArrangeMath::ClampScale({0, -1, nan}), glm::vec3(0.01f));
    EXPECT_EQ(ArrangeMath::ClampScale({2, 0.01f, inf}), glm::vec3(2, 0.01f, 0.01f));
    // The inverse is taken after clamping, so 0 counts as 0.01 and gives 100 instead of infinity.
    EXPECT_EQ(ArrangeMath::InverseScale({0, 4, 0.5f}), glm::vec3(100, 0.25f, 2));
}

TEST_F(ArrangeTest, DetachedGizmoGrowsWithTheCameraDistance) {
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    // With the camera at the origin, the z of each spawn point is the distance itself.
    camera->transform.SetPosition({0, 0, 0});
    for (const auto& [d, f] : {std::pair{100.0f, 0.7f}, {175.0f, 1.0f}, {350.0f, 2.0f}, {600.0f, 2.0f}}) {
        tools->SpawnArrowsAtPoint({0, 0, d});
        gizmo.UpdateFunction();
        gizmo.UpdateFunction();  // the late pass recomputes, it does not compound
        EXPECT_NEAR(Scale(gizmo), f, 1e-4) << d;
    }
}

TEST_F(ArrangeTest, AttachedGizmoCancelsTheObjectScaleEvenAtZero) {
    Fill(4, {0, 0, 75});
    GameObject* object = Only(Rebuild());
    camera->transform.SetPosition({0, 0, 0});
    // Hands over the first child if there is one, as a hit on a part of the model would. The
    // assertion below expects the gizmo to attach to the slot's object, not to that part.
    tools->SpawnArrowsBy(object->transform.GetChild(0) ? &object->transform.GetChild(0)->Owner() : object);
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    ASSERT_EQ(gizmo.Attached(), object);
    object->transform.SetLocalScale({2, 4, 0.5f});
    object->transform.SetLocalEulerAngles({10, 20, 0});
    gizmo.UpdateFunction();
    // 75 m from the camera: f = 0.1 + 0.9 x 75 / 150 = 0.55.
    const glm::vec3 s = gizmo.GetGameObject().transform.LocalScale();
    // Each axis is the inverse of the object's scale times the distance factor: 0.275, 0.1375 and
    // 1.1. Multiplied by the parent's 2, 4 and 0.5, each comes out at 0.55, so the gizmo looks
    // even on a stretched object.
    EXPECT_NEAR(s.x, 0.5f * 0.55f, 1e-4);
    EXPECT_NEAR(s.y, 0.25f * 0.55f, 1e-4);
    EXPECT_NEAR(s.z, 2 * 0.55f, 1e-4);
    // The object is turned by 10 and 20 degrees, yet the gizmo stays level in the world: it must
    // cancel its parent's rotation as well as its scale.
    EXPECT_NEAR(glm::length(gizmo.GetGameObject().transform.EulerAngles()), 0, 1e-3);
    const GameObject* labels = gizmo.labels_parent.Get();
    // The labels are reached by child index and compared as whole strings, so reordering them or
    // changing a space in the format fails here.
    EXPECT_EQ(labels->transform.GetChild(1)->Owner().GetComponent<Text>()->GetText(), "ROTATION:  X:10 Y: 20 Z: 0");
    EXPECT_EQ(labels->transform.GetChild(2)->Owner().GetComponent<Text>()->GetText(), "SCALE:  X: 2.0 Y: 4.0 Z: 0.5");

    object->transform.SetLocalScale(glm::vec3(0));
    gizmo.UpdateFunction();
    const glm::vec3 guarded = gizmo.GetGameObject().transform.LocalScale();
    EXPECT_TRUE(ArrangeMath::IsFinite(guarded));
    EXPECT_TRUE(ArrangeMath::IsFinite(gizmo.cube->transform.Position()));
}

TEST_F(ArrangeTest, DraggingHidesThePanelOfTheWindow) {
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    tools->SpawnArrowsAtPoint({0, 0, 0});
    gizmo.PickedArrow(Axis::X);
    // The panel follows the state in the per-frame pass, not in PickedArrow or MouseUp, so each
    // change needs an update before it can be read.
    gizmo.UpdateFunction();
    EXPECT_EQ(gizmo.window_hold->transform.LocalScale(), glm::vec3(0));
    gizmo.MouseUp();
    gizmo.UpdateFunction();
    EXPECT_EQ(gizmo.window_hold->transform.LocalScale(), glm::vec3(1));
}

// A button is hidden by its scale and still found by name. The name must exist, because the result
// of FindChild is used without a check.
bool Shown(ArrangeObjectArrowsManager& gizmo, const char* button) {
    return gizmo.window_hold->FindChild(button)->transform.LocalScale().x == 1;
}

TEST_F(ArrangeTest, OnBareTerrainTheWindowOffersToAddIntoTheFirstEmptySlot) {
    Fill(0, {0, 0, 0});
    Fill(1, {5, 0, 0});
    Rebuild();
    tools->SpawnArrowsAtPoint({12, 3, 40});
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    EXPECT_TRUE(Shown(gizmo, "Add"));
    for (const char* other : {"Edit", "Delete", "Params", "RotX+", "Scale-"})
        EXPECT_FALSE(Shown(gizmo, other)) << other;
    EXPECT_EQ(gizmo.cube_mesh_obj->GetComponent<MeshRenderer>()->GetMaterial()->color,
              ArrangeObjectArrowsManager::AddCubeColor);
    EXPECT_EQ(gizmo.window_hold->Parent()->GetComponent<RectTransform>()->SizeDelta(), glm::vec2(220, 220));
    ASSERT_EQ(canvases->pickers.size(), 1u);
    // Slots 0 and 1 are filled, so the key must name slot 2, and the position must be the point
    // where the gizmo was dropped.
    const RecordingCanvases::Picker& add = canvases->pickers[0];
    EXPECT_EQ(add.key, (PropertyKey{ItemParentType::COMPLEX, ItemType::OBJECT_PREFAB_TYPE, 2}));
    EXPECT_EQ(add.position, glm::vec3(12, 3, 40));
    EXPECT_TRUE(add.clearParams);
    EXPECT_EQ(add.button.Get(), gizmo.window_hold->FindChild("Add"));

    // The canvases store the choice and rebuild; the last after-choice step attaches the gizmo.
    Fill(2, {12, 3, 40});
    // The rebuild has to come before the steps: the object of slot 2 must stand in the scene
    // before the last step can attach the gizmo to it.
    Rebuild();
    ASSERT_EQ(add.runOnEnd.size(), 3u);
    for (const auto& step : add.runOnEnd) step();
    ASSERT_NE(gizmo.Attached(), nullptr);
    EXPECT_EQ(gizmo.Attached()->GetComponent<Properities_FreeObject>()->arrayID, 2);
    EXPECT_FALSE(Shown(gizmo, "Add"));
}

// With no empty slot there is nothing to offer, so no picker is registered, but the gizmo itself
// still appears and can be moved.
TEST_F(ArrangeTest, WithEverySlotTakenTheWindowIsNotPrepared) {
    for (int aid = 0; aid < TerrainPropertiesVariables::objectsPrefabsCount; ++aid) Fill(aid, {0, 0, 0});
    tools->SpawnArrowsAtPoint({1, 0, 1});
    EXPECT_TRUE(canvases->pickers.empty());
    EXPECT_EQ(Gizmo().stateX, State::FREE);
}

TEST_F(ArrangeTest, OnAnObjectTheWindowEditsItsSlot) {
    Fill(3, {20, 0, 20});
    GameObject* object = Only(Rebuild());
    tools->SpawnArrowsBy(object);
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    for (const char* name : ArrangeObjectArrowsManager::ButtonNames)
        EXPECT_EQ(Shown(gizmo, name), std::string_view(name) != "Add") << name;
    EXPECT_EQ(gizmo.cube_mesh_obj->GetComponent<MeshRenderer>()->GetMaterial()->color,
              ArrangeObjectArrowsManager::EditCubeColor);
    EXPECT_EQ(gizmo.window_hold->Parent()->GetComponent<RectTransform>()->SizeDelta(), glm::vec2(520, 720));
    ASSERT_EQ(canvases->pickers.size(), 1u);
    EXPECT_EQ(canvases->pickers[0].key, (PropertyKey{ItemParentType::COMPLEX, ItemType::OBJECT_PREFAB_TYPE, 3}));
    // Editing keeps the slot's stored parameters, whereas adding clears them.
    EXPECT_FALSE(canvases->pickers[0].clearParams);
    ASSERT_EQ(canvases->params.size(), 1u);
    EXPECT_EQ(canvases->params[0].key, (PropertyKey{ItemParentType::COMPLEX, ItemType::OBJECT_PREFAB_PARAMS, 3}));

    auto press = [&](const char* name) {
        gizmo.window_hold->FindChild(name)->GetComponent<Button>()->onClick.Invoke();
    };
    // The sign runs against the label: "+" turns by -5 and "-" by +5. An angle read back as 355 is
    // folded to -5 by Degrees.
    press("RotX+");
    EXPECT_NEAR(Degrees(object->transform.LocalEulerAngles().x), -5, 1e-3);
    press("RotY-");
    EXPECT_NEAR(Degrees(object->transform.LocalEulerAngles().y), 5, 1e-3);
    press("Scale-");
    EXPECT_NEAR(object->transform.LocalScale().x, 0.9f, 1e-5);
    // A press takes away 0.1, so 0.05 would become -0.05; the clamp stops it at 0.01.
    object->transform.SetLocalScale(glm::vec3(0.05f));
    press("Scale-");
    EXPECT_EQ(object->transform.LocalScale(), glm::vec3(0.01f));
    // The slot's record changes only when the objects are saved: "Params" saves first.
    EXPECT_EQ((*Terrain().objects_prefabs_params)[3].scale, Vector3S(1, 1, 1));
    canvases->params[0].runOnStart();
    EXPECT_EQ((*Terrain().objects_prefabs_params)[3].scale, Vector3S(0.01f, 0.01f, 0.01f));
}

TEST_F(ArrangeTest, BackKeyHidesAShownGizmoOnly) {
    GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
    manager->AddComponent<DialogManager>();
    auto* back = manager->AddComponent<GesturesControl>();
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    tools->SpawnArrowsAtPoint({0, 0, 0});
    // EscapePressed returns false even though the gizmo used the key, so the state and scale below
    // are the real evidence.
    EXPECT_FALSE(back->EscapePressed());
    EXPECT_EQ(gizmo.stateX, State::HIDDEN);
    EXPECT_EQ(Scale(gizmo), 0);
    // Hidden by the tools, the gizmo leaves the back key to the rest of the chain.
    tools->SpawnArrowsAtPoint({0, 0, 0});
    tools->HideArrows();
    EXPECT_FALSE(ArrangeObjectArrowsManager::UnpinFirstInUse());
}

}  // namespace
