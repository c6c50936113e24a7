// The profile points in the game's creator scene: a stored venue opened in creator mode shows its
// hill's points, and a point dragged by injected touches changes the hill's in-run curve once the
// finger lifts, with the controller's refresh cycle rebuilding the hill from it.
#include "creator/points/hill_creator_points.h"
#include "creator/points/point_manager.h"
#include "engine/ui/event_system.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "tests/creator/manager/creator_scene_fixture.h"

namespace {

using P = PointType;

class CreatorScenePoints : public CreatorSceneTest {
protected:
    static HillCreatorPoints* Points() {
        GameObject* creator = GameObject::Find(HillCreatorObjectName);
        return creator ? creator->GetComponent<HillCreatorPoints>() : nullptr;
    }
    static std::vector<glm::vec2> BuiltInRun() {
        const HillProperties* hill = HillComplexManager::PlayedHill();
        const CreateColliderInrun* inRun = hill && hill->CC ? hill->CC->InRun() : nullptr;
        return inRun ? inRun->BezierLine : std::vector<glm::vec2>{};
    }
};

TEST_F(CreatorScenePoints, DraggingTheInRunHandleRewritesAndRebuildsTheHill) {
    OpenInCreator(StoreCreatorVenue(6), 1);
    HillCreatorPoints* points = Points();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->points.size(), size_t(PointTypeCount));
    const HillData before = *HillOpened::current_hill();
    const std::vector<glm::vec2> builtBefore = BuiltInRun();
    ASSERT_FALSE(builtBefore.empty());
    // Placed from the hill and sized by the camera's distance.
    const glm::vec2 origin = before.construction.bezier_base_v.Vector2();
    EXPECT_EQ(glm::vec2(points->GetPointPosition(P::IR2)),
              (*before.construction.bezier_in_run_v)[1].Vector2() + origin);
    EXPECT_GT(points->GetPointTransform(P::IR2)->LocalScale().x, 0.1f);

    // The handle drawn 6 m back and 4 m up by a finger.
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 start = points->GetPointTransform(P::IR2)->Position();
    auto screen = [&](glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
    // The hill's own colliders under the point do not take the press.
    const auto hits = EventSystem::Current().RaycastAll(screen(start));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "Point: IN-RUN 2");
    Input::InjectTouch(0, TouchPhase::BEGAN, screen(start));
    engine->RunFrame();
    for (int i = 1; i <= 5; ++i) {
        Input::InjectTouch(0, TouchPhase::MOVED, screen(start + glm::vec3(-6, 4, 0) * (i / 5.0f)));
        engine->RunFrame();
    }
    PointManager* handle = points->points.at(P::IR2).Get()->GetComponent<PointManager>();
    EXPECT_TRUE(handle->clicked);
    EXPECT_EQ(*HillOpened::current_hill()->construction.bezier_in_run_v, *before.construction.bezier_in_run_v);
    Input::InjectTouch(0, TouchPhase::ENDED, screen(start + glm::vec3(-6, 4, 0)));
    for (int i = 0; i < 5; ++i) engine->RunFrame();

    EXPECT_FALSE(handle->clicked);
    const HillConstruction& after = HillOpened::current_hill()->construction;
    const Vector2S moved = (*after.bezier_in_run_v)[1];
    const Vector2S was = (*before.construction.bezier_in_run_v)[1];
    EXPECT_NEAR(moved.x, was.x - 6, 0.01f);
    EXPECT_NEAR(moved.y, was.y + 4, 0.01f);
    EXPECT_EQ(after.GetProg(), Vector2S(0, 0));
    EXPECT_EQ(after.bezier_base_v, before.construction.bezier_base_v);
    // The refresh cycle rebuilt the hill's in-run from the new curve.
    EXPECT_NE(BuiltInRun(), builtBefore);
}

}  // namespace
