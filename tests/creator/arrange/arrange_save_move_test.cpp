// Placements between the scene and the venue's slots: saving and restoring an object with its
// parameters, finding objects by slot across a rebuild, the empty-slot search, and the limits of
// axis and cube moves, on a plain and on a turned venue.
#include "creator/arrange/arrange_math.h"
#include "creator/arrange/free_object_slots.h"
#include "engine/physics3d/mesh_collider.h"
#include "tests/creator/arrange/arrange_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(ArrangeTest, FreeObjectsCarryTheirSlotAndAColliderWhileArranging) {
    Fill(7, {1, 2, 3});
    GameObject* object = Only(Rebuild());
    EXPECT_EQ(object->GetComponent<Properities_FreeObject>()->arrayID, 7);
    EXPECT_NE(object->GetComponent<MeshCollider>(), nullptr);
    EXPECT_EQ(object->Tag(), "HC_ARRANGE_FREE_OBJECTS");
    CreatorViewState::cur_view = HCView::HILL;
    EXPECT_EQ(Only(Rebuild())->GetComponent<MeshCollider>(), nullptr);
}

TEST_F(ArrangeTest, SaveAndRestoreAnObjectWithItsParameters) {
    Fill(5, {10, 0, 10});
    Fill(9, {-4, 1, 2}, {2, 2, 2});
    // Held weakly: the rebuild below destroys it.
    const Ref<GameObject> objects(Rebuild());
    GameObject* five = tools->FindObjectTransformOfAID(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(tools->FindObjectTransformOfAID(9)->transform.LocalScale(), glm::vec3(2));
    EXPECT_EQ(tools->FindObjectTransformOfAID(6), nullptr);
    five->transform.SetLocalPosition({11, 2, -3});
    five->transform.SetLocalEulerAngles({0, 45, 0});
    five->transform.SetLocalScale({1.5f, 0, 1});  // a zero scale is stored as the smallest one
    const PrefabParameters before = (*Terrain().objects_prefabs_params)[5];
    EXPECT_EQ(before.position, Vector3S(10, 0, 10)) << "moving changes the scene only";
    tools->SaveAllObjects();
    const PrefabParameters& saved = (*Terrain().objects_prefabs_params)[5];
    EXPECT_EQ(saved.position, Vector3S(11, 2, -3));
    EXPECT_NEAR(saved.rotation.y, 45, 1e-3);
    EXPECT_EQ(saved.scale, Vector3S(1.5f, 0.01f, 1));
    EXPECT_EQ((*Terrain().objects_prefabs_params)[9].position, Vector3S(-4, 1, 2));

    // The rebuilt object comes back where it was saved, and is found by its slot again.
    Rebuild();
    engine->RunFrame();
    EXPECT_EQ(objects.Get(), nullptr) << "the objects the rebuild replaced are gone";
    GameObject* again = tools->FindObjectTransformOfAID(5);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, five);
    EXPECT_EQ(again->transform.LocalPosition(), glm::vec3(11, 2, -3));
    EXPECT_EQ(again->transform.LocalScale(), glm::vec3(1.5f, 0.01f, 1));

    again->transform.SetLocalPosition({0, 0, 0});
    tools->RefreshObjectWithItsParams(*again, 5);
    EXPECT_EQ(again->transform.LocalPosition(), glm::vec3(11, 2, -3));
    tools->FindAndSaveObjectToStorage(42);  // an empty slot: nothing to save, nothing fails
}

TEST_F(ArrangeTest, WithoutTerrainNothingIsSavedOrFound) {
    Fill(0, {3, 0, 3});
    Rebuild();
    Destroy(generator);
    engine->RunFrame();
    tools->SaveAllObjects();
    EXPECT_EQ(tools->FindObjectTransformOfAID(0), nullptr);
    EXPECT_EQ((*Terrain().objects_prefabs_params)[0].position, Vector3S(3, 0, 3));
}

TEST(FreeObjectSlots, EmptySlotSearch) {
    using Slots = std::vector<TerrainObjectSlot>;
    const TerrainObjectSlot tree{"Trees/", "Pine"};
    const TerrainObjectSlot empty{"Empty/", "Empty"};
    struct Case {
        Slots slots;
        std::optional<int> first;
    } cases[] = {
        {{tree, tree, empty, empty}, 2},
        {{tree, tree}, std::nullopt},
        {{}, std::nullopt},
        // Only the folder of the empty reference, as older venues stored a "NONE" choice: free.
        {{tree, {"Empty/"}}, 1},
        {{{"Empty/", "Pine"}, {}, {"Trees/"}, empty}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(FreeObjectSlots::FirstEmpty(c.slots), c.first);
}

TEST_F(ArrangeTest, AnEmptiedSlotIsFoundFreeAgain) {
    for (int aid = 0; aid < TerrainPropertiesVariables::objectsPrefabsCount; ++aid) Fill(aid, {0, 0, 0});
    EXPECT_EQ(FreeObjectSlots::FirstEmpty(), std::nullopt);
    MultiSelectItemData none;
    none.id = {"Empty/"};
    (*Terrain().objects_prefabs)[17] = none.GetIDStrArr();
    EXPECT_EQ((*Terrain().objects_prefabs)[17], TerrainProperties::EmptySlot());
    EXPECT_EQ(FreeObjectSlots::FirstEmpty(), 17);
}

TEST_F(ArrangeTest, AxisMovesChangeOneCoordinateWithinRange) {
    camera->transform.SetPosition({0, 0, 0});
    Fill(0, {10, 0, 10});
    GameObject* object = Only(Rebuild());
    tools->SpawnArrowsBy(object);
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    gizmo.MoveMeNew(Axis::X, {30, 99, -99});
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(30, 0, 10));
    EXPECT_EQ(gizmo.GetGameObject().transform.LocalPosition(), glm::vec3(0));
    EXPECT_EQ((*Terrain().objects_prefabs_params)[0].position, Vector3S(10, 0, 10)) << "stored at the next save";
    gizmo.MoveMeNew(Axis::Y, {0, 4, 0});
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(30, 4, 10));
    gizmo.MoveMeNew(Axis::Z, {0, 0, 700});  // 700 m or more from the camera: no move
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(30, 4, 10));
    gizmo.MoveMeNew(Axis::Z, {0, 0, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(30, 4, 10));

    tools->UnspawnArrows();
    tools->SpawnArrowsAtPoint({1, 2, 3});
    gizmo.MoveMeNew(Axis::Z, {50, 50, 60});
    EXPECT_EQ(gizmo.GetGameObject().transform.Position(), glm::vec3(1, 2, 60));
}

TEST_F(ArrangeTest, CubeMovesFollowTheTerrainPointWithinRange) {
    camera->transform.SetPosition({0, 0, 0});
    Fill(0, {10, 0, 10});
    GameObject* object = Only(Rebuild());
    tools->SpawnArrowsBy(object);
    ArrangeObjectArrowsManager& gizmo = Gizmo();
    gizmo.SetMyPosition({100, 5, 200});
    EXPECT_EQ(object->transform.Position(), glm::vec3(100, 5, 200));
    LogCapture log;
    gizmo.SetMyPosition({1500, 0, 0});
    EXPECT_EQ(object->transform.Position(), glm::vec3(100, 5, 200));
    EXPECT_TRUE(log.Contains(ArrangeObjectArrowsManager::TooFarLog));
}

// The venue alignment shifts the terrain along z by the hill's profile offset and may turn it.
TEST_F(ArrangeTest, MovesOnAShiftedAndTurnedVenueLandUnderThePointer) {
    camera->transform.SetPosition({0, 0, 0});
    struct Case {
        glm::vec3 shift;
        float turn;
    } cases[] = {{{0, 0, 40}, 0}, {{0, 0, -25}, 30}, {{15, 0, 5}, -90}};
    for (const Case& c : cases) {
        generator->transform.SetPosition(c.shift);
        generator->transform.SetEulerAngles({0, c.turn, 0});
        Fill(0, {10, 0, 10});
        GameObject* object = Only(Rebuild());
        tools->FO = nullptr;
        tools->SpawnArrowsBy(object);
        ArrangeObjectArrowsManager& gizmo = Gizmo();
        gizmo.UpdateFunction();
        // The Z arrow points along the container's z; the object moves along it to the hit.
        const Transform& space = *object->transform.Parent();
        const glm::vec3 zArrow = gizmo.GetGameObject().transform.Rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(zArrow - space.Rotation() * glm::vec3(0, 0, 1)), 0, 1e-4);
        const glm::vec3 start = object->transform.Position();
        const glm::vec3 hit = start + zArrow * 12.0f + glm::vec3(0, 3, 0);
        gizmo.MoveMeNew(Axis::Z, hit);
        EXPECT_NEAR(glm::distance(object->transform.Position(), start + zArrow * 12.0f), 0, 1e-3) << c.turn;
        tools->UnspawnArrows();
    }
}

}  // namespace
