// The animation module's assertions: layer numbers, durations and inverse-kinematics goals that
// only a programmer can get wrong stop the Checked build.
#include "engine/anim/animator.h"
#include "engine/anim/camera_shaker.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include "tests/support/assert_death_test.h"

#include <memory>

namespace {

// Gives each test a skin whose animator has a one-layer controller, so that 0 is the only valid
// layer number and the calls below can go just past it on either side.
class AnimAssertDeathTest : public AssertDeathTest {
protected:
    AnimAssertDeathTest() {
        skin = GameObject::Create("Skin");
        animator = skin->AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        // The fields are the layer's name, weight, default state, states and transitions. The one
        // state has no clip, as the checks are about arguments and need no pose.
        controller->layers.push_back({"Base", 1, "Still", {{"Still", nullptr, 1}}, {}});
        animator->SetController(controller);
    }

    // Members are built before the constructor's body runs, so the engine exists by the time the
    // skin is created.
    Engine engine;
    GameObject* skin;
    Animator* animator;
};

TEST_F(AnimAssertDeathTest, LayersAreNumberedFromZeroAndAWeightGoesOnALayerThereIs) {
    // Play takes -1 as a layer, so its first wrong number is -2; the queries need an actual layer
    // and stop at -1.
    const Mistake mistakes[] = {
        {"a state on a layer below -1", [&] { animator->Play("Still", -2); }, "assertion failed: layer >= -1"},
        {"the current state of layer -1", [&] { animator->CurrentStateName(-1); }, "assertion failed: layer >= 0"},
        {"the transition of layer -1", [&] { animator->IsInTransition(-1); }, "assertion failed: layer >= 0"},
        {"the weight of layer -1", [&] { animator->GetLayerWeight(-1); }, "assertion failed: layer >= 0"},
        {"a weight on a second layer of a one-layer controller", [&] { animator->SetLayerWeight(1, 0.5f); },
         "assertion failed: layer >= 0 && layer < LayerCount\\(\\)"},
    };
    // EXPECT_DEATH runs the call in a child process and matches its error output against a regular
    // expression, which is why the parentheses in the expected texts are escaped.
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

TEST_F(AnimAssertDeathTest, NothingLastsANegativeTime) {
    CameraShaker* shaker = skin->AddComponent<CameraShaker>();
    // Zero is a valid fade time, so the fades are tried with negative values; a clip must be
    // longer than 0, so there 0 itself is the mistake.
    const Mistake mistakes[] = {
        {"a cross-fade", [&] { animator->CrossFadeInFixedTime("Still", -0.2f); }, "assertion failed: seconds >= 0"},
        {"a clip", [] { AnimationClip("Nothing", 0); }, "assertion failed: length > 0"},
        {"a shake's fade in", [&] { shaker->ShakeOnce(1, 1, -1, 0); }, "assertion failed: seconds >= 0"},
        {"a shake's fade out", [&] { shaker->ShakeOnce(1, 1, 0, -1); }, "assertion failed: fadeOutSeconds >= 0"},
        {"a running shake's fade out", [&] { shaker->StartShake(1, 1, 0).StartFadeOut(-1); },
         "assertion failed: seconds >= 0"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

TEST_F(AnimAssertDeathTest, AnIKGoalHasATargetAnAxisAndItsOwnIndex) {
    GameObject* target = GameObject::Create("Target");
    // This is the one goal added in the test's own process, so only + 1 is an index that was never
    // handed out.
    const int only = animator->AddLookAtIK("Head", target);
    const Mistake mistakes[] = {
        {"a chain without a target", [&] { animator->AddTwoBoneIK("Arm", "Forearm", "Hand", nullptr); },
         "assertion failed: target"},
        {"a look-at without a target", [&] { animator->AddLookAtIK("Head", nullptr); }, "assertion failed: target"},
        {"a look-at along no axis", [&] { animator->AddLookAtIK("Head", target, glm::vec3(0)); },
         "assertion failed: glm::length\\(forward\\) > 0"},
        {"a weight for a goal never added", [&] { animator->SetIKWeight(only + 1, 0.5f); },
         "assertion failed: index >= 0 && index < "},
        {"a weight for a goal cleared",
         [&] {
             // The index is valid up to this call and out of range after it. The clearing happens
             // in the child process, so the test's own animator keeps its goal.
             animator->ClearIK();
             animator->SetIKWeight(only, 0.5f);
         },
         "assertion failed: index >= 0 && index < "},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
