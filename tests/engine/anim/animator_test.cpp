/*
 * Builds small clips and controllers in code or from JSON and checks the poses, state names, times
 * and event calls that come out of them. The fixture's skin has one arm bone, which the clips
 * address by its path below the skin. Most animator tests hand over a controller first, then
 * choose states by Play, by a cross-fade or through parameters, and move time on by engine frames
 * of 0.02 s or by Evaluate with a number of seconds. Poses are read back from the bones
 * themselves, so they show the result of the latest evaluation.
 */
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

namespace {

// Makes a clip that moves the arm in a straight line from the origin, so that its position tells
// the clip's time: with a length of 10 and an end at x = -10, the arm is at -5.2 after 5.2 s.
std::shared_ptr<const AnimationClip> Slide(const char* name, float length, glm::vec3 to, bool loop = false) {
    AnimationClip clip(name, length, loop);
    // The reference points into the clip, so the keys have to be filled in before the clip is
    // moved away below.
    auto& track = clip.Track("Bones/Arm");
    track.position = {{0, glm::vec3(0)}, {length, to}};
    return std::make_shared<const AnimationClip>(std::move(clip));
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        skin = GameObject::Create("Skin");
        GameObject* bones = GameObject::Create("Bones", skin);
        arm = GameObject::Create("Arm", bones);
        animator = skin->AddComponent<Animator>();
    }
    glm::vec3 Arm() const { return arm->transform.LocalPosition(); }

    Engine engine{{.headless = true, .frameTime = 0.02f}};
    GameObject* skin;
    GameObject* arm;
    Animator* animator;
};

TEST(AnimationClip, TracksInterpolateAndHoldTheirEnds) {
    AnimationClip clip("Turn", 2);
    auto& track = clip.Track("");
    track.position = {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, 0}}};
    track.rotation = {{0, glm::angleAxis(0.0f, glm::vec3(0, 0, 1))},
                      {2, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    EXPECT_EQ(*track.PositionAt(0.5f), glm::vec3(1, 0, 0));
    // Time 1.5 is halfway between the keys at 1 and 2, so y is half of 4 while x stays at 2.
    EXPECT_EQ(*track.PositionAt(1.5f), glm::vec3(2, 2, 0));
    // Times outside the keys are not extrapolated: -1 gives the first key's value and 9 the last
    // one's.
    EXPECT_EQ(*track.PositionAt(-1), glm::vec3(0));
    EXPECT_EQ(*track.PositionAt(9), glm::vec3(2, 4, 0));
    EXPECT_NEAR(glm::degrees(glm::angle(*track.RotationAt(1))), 45, 1e-3);
    // A channel without keys gives no value at all, which tells it apart from one that is keyed to
    // some scale.
    EXPECT_FALSE(track.ScaleAt(1));
}

TEST(AnimationClip, ParsesItsJsonForm) {
    auto clip = AnimationClip::Parse(R"({"name": "Bounce", "length": 0.5, "loop": true,
        "tracks": [{"path": "Bones/Spine", "position": [[0, 0, 1, 0], [0.5, 0, 2, 0]], "rotation": [[0, 0, 0, 90]]}],
        "events": [{"time": 0.3, "operation": "NotTooEarlyToLand"}]})");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Bounce");
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->tracks[0].path, "Bones/Spine");
    // 0.25 s is halfway from the key at 0 to the key at 0.5, so y is midway between 1 and 2.
    EXPECT_NEAR(clip->tracks[0].PositionAt(0.25f)->y, 1.5f, 1e-6);
    // The file's angles are in degrees: 90 about z turns the x axis onto the y axis.
    EXPECT_NEAR((*clip->tracks[0].RotationAt(0) * glm::vec3(1, 0, 0)).y, 1, 1e-5);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].operation, "NotTooEarlyToLand");
    // Refused are an empty text, a missing or zero length, a key of three numbers, keys that go
    // back in time and an event that names no operation.
    for (const char* bad : {"", "{}", R"({"length": 0})", R"({"length": 1, "tracks": [{"position": [[1, 0, 0]]}]})",
                            R"({"length": 1, "tracks": [{"position": [[1, 0, 0, 0], [0, 0, 0, 0]]}]})",
                            R"({"length": 1, "events": [{"time": 0}]})"})
        EXPECT_FALSE(AnimationClip::Parse(bad)) << bad;
}

TEST(AnimatorController, ParsesLayersStatesAndTransitions) {
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "HasLanded", "type": "bool", "default": true}, {"name": "Go", "type": "trigger"}],
        "layers": [{"name": "Base", "default": "Land",
                    "states": [{"name": "Still"}, {"name": "Land", "speed": 2}],
                    "transitions": [{"from": "Land", "to": "Still", "exitTime": 0.9, "duration": 0.2,
                                     "conditions": [{"parameter": "HasLanded", "mode": "ifNot"}]}]}]})");
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->parameters.size(), 2u);
    // Defaults are kept as numbers for bools as well, so true is read as 1.
    EXPECT_EQ(controller->parameters[0].defaultValue, 1);
    EXPECT_EQ(controller->parameters[1].type, AnimatorParameterType::TRIGGER);
    const AnimatorLayer& layer = controller->layers.at(0);
    EXPECT_EQ(layer.FindState("Land")->speed, 2);
    ASSERT_EQ(layer.transitions.size(), 1u);
    EXPECT_EQ(*layer.transitions[0].exitTime, 0.9f);
    EXPECT_EQ(layer.transitions[0].conditions[0].mode, AnimatorConditionMode::IF_NOT);
    // A transition to a state its layer does not have makes the whole controller fail, and so does
    // the parameter of type int below.
    EXPECT_FALSE(
        AnimatorController::Parse(R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})"));
    EXPECT_FALSE(AnimatorController::Parse(R"({"parameters": [{"name": "x", "type": "int"}], "layers": []})"));
}

TEST_F(AnimatorTest, PlaysStatesFromANormalisedTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back(
        {"Base", 1, "Still", {{"Still", nullptr, 1}, {"PushOff", Slide("PushOff", 1, {4, 0, 0})}}, {}});
    animator->SetController(controller);
    EXPECT_EQ(animator->CurrentStateName(0), "Still");

    animator->Play("PushOff");
    // 25 frames of 0.02 s are 0.5 s of a 1 s clip, which puts the arm halfway to x = 4.
    engine.RunFrames(25);
    EXPECT_EQ(animator->CurrentStateName(0), "PushOff");
    EXPECT_NEAR(animator->NormalizedTime(0), 0.5f, 1e-4);
    EXPECT_NEAR(Arm().x, 2, 1e-3);

    animator->Play("PushOff");  // already playing: goes on
    EXPECT_NEAR(animator->NormalizedTime(0), 0.5f, 1e-4);
    // A given start time restarts even the state that is already playing. Evaluate(0) then applies
    // the pose at 0.25, x = 1, without moving time on.
    animator->Play("PushOff", 0, 0.25f);
    animator->Evaluate(0);
    EXPECT_NEAR(Arm().x, 1, 1e-3);

    // Past its end a clip holds its last pose while its normalised time grows on.
    animator->Evaluate(2);
    // The 2 s are added to the start at 0.25 without wrapping, since the clip does not loop.
    EXPECT_NEAR(animator->NormalizedTime(0), 2.25f, 1e-4);
    EXPECT_NEAR(Arm().x, 4, 1e-4);

    // Switched off, the pose and the time stand still.
    animator->SetEnabled(false);
    // The clip never reaches x = 7, so any pose written while the animator is off would show.
    arm->transform.SetLocalPosition({7, 0, 0});
    engine.RunFrames(5);
    EXPECT_EQ(Arm().x, 7);
    EXPECT_NEAR(animator->NormalizedTime(0), 2.25f, 1e-4);
    animator->SetEnabled(true);
    animator->SetSpeed(0.5f);
    animator->Play("PushOff", 0, 0);
    // 10 frames are 0.2 s, which at half speed moves the 1 s clip on by 0.1.
    engine.RunFrames(10);
    EXPECT_NEAR(animator->NormalizedTime(0), 0.1f, 1e-4);

    // A name the layer does not have is ignored, and the current state stays.
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentStateName(0), "PushOff");
}

TEST_F(AnimatorTest, CrossFadesInFixedTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back(
        {"Base", 1, "", {{"Left", Slide("Left", 10, {-10, 0, 0})}, {"Up", Slide("Up", 10, {0, 10, 0})}}, {}});
    animator->SetController(controller);
    // The start is a share of the clip's length: 0.5 of 10 s is 5 s, where x is -5.
    animator->Play("Left", 0, 0.5f);
    animator->Evaluate(0);
    EXPECT_NEAR(Arm().x, -5, 1e-4);

    // Unlike Play, this call takes seconds: a fade of 0.4 s into a clip that starts at 5 s.
    animator->CrossFadeInFixedTime("Up", 0.4f, 0, 5);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Up");
    animator->Evaluate(0.2f);
    // Halfway: half of each pose (Left at 5.2 s, Up at 5.2 s).
    EXPECT_NEAR(Arm().x, -2.6f, 1e-3);
    EXPECT_NEAR(Arm().y, 2.6f, 1e-3);
    // The old state counts as the current one until the fade has run its full 0.4 s.
    EXPECT_EQ(animator->CurrentStateName(0), "Left");
    animator->Evaluate(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->CurrentStateName(0), "Up");
    // The new clip ran on during the fade, from 5 s to 5.4 s of its 10.
    EXPECT_NEAR(animator->NormalizedTime(0), 0.54f, 1e-4);
    EXPECT_NEAR(Arm().x, 0, 1e-4);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"HasLanded", AnimatorParameterType::BOOL, 0},
                              {"Jump", AnimatorParameterType::TRIGGER, 0}};
    AnimatorLayer layer{
        "Base", 1, "Land", {{"Land", Slide("Land", 1, {1, 0, 0})}, {"Telemark", nullptr, 1}, {"Air", nullptr, 1}}, {}};
    // The 0.5 is the exit time as a share of the clip, and the last 0 makes the change immediate
    // instead of a fade.
    layer.transitions.push_back({"Land", "Telemark", {{"HasLanded", AnimatorConditionMode::IF, 0}}, 0.5f, 0});
    // An empty source means any state, and without an exit time the condition alone decides.
    layer.transitions.push_back({"", "Air", {{"Jump", AnimatorConditionMode::IF, 0}}, std::nullopt, 0});
    controller->layers.push_back(layer);
    animator->SetController(controller);

    animator->SetBool("HasLanded", true);
    EXPECT_TRUE(animator->GetBool("HasLanded"));
    // The condition is met from the start, but 0.3 of the 1 s clip is short of the exit time; the
    // second step brings it to 0.6.
    animator->Evaluate(0.3f);
    EXPECT_EQ(animator->CurrentStateName(0), "Land");  // not before its exit time
    animator->Evaluate(0.3f);
    EXPECT_EQ(animator->CurrentStateName(0), "Telemark");

    animator->SetTrigger("Jump");
    animator->Evaluate(0.02f);
    EXPECT_EQ(animator->CurrentStateName(0), "Air");
    // GetBool reads triggers too. Taking the transition clears the trigger, so one SetTrigger
    // cannot cause a second change.
    EXPECT_FALSE(animator->GetBool("Jump"));  // used up
    animator->Evaluate(0.02f);
    EXPECT_EQ(animator->CurrentStateName(0), "Air");  // any-state never re-enters the state it is in
}

// Counts calls of two operations that it registers under the names used by the clips' events. It
// sits on the same object as the animator.
class EventListener : public Component {
public:
    void Awake() override {
        DefineOperation("NotTooEarlyToLand", [this] { ++ready; });
        DefineOperation("Step", [this] { ++steps; });
    }
    int ready = 0, steps = 0;
};

TEST_F(AnimatorTest, EventsCallNamedOperationsOncePerPass) {
    auto* listener = skin->AddComponent<EventListener>();
    AnimationClip landing("Land", 1);
    landing.AddEvent(0.5f, "NotTooEarlyToLand");
    AnimationClip walk("Walk", 0.4f, true);
    walk.AddEvent(0.1f, "Step");
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({"Base",
                                  1,
                                  "Land",
                                  {{"Land", std::make_shared<const AnimationClip>(landing)},
                                   {"Walk", std::make_shared<const AnimationClip>(walk)}},
                                  {}});
    animator->SetController(controller);

    // 24 frames end at 0.48 s, just short of the event at 0.5, and two more carry the clip past it
    // to 0.52.
    engine.RunFrames(24);
    EXPECT_EQ(listener->ready, 0);
    engine.RunFrames(2);
    EXPECT_EQ(listener->ready, 1);
    // The clip does not loop, so the second that runs on past its end does not call the event
    // again.
    engine.RunFrames(50);
    EXPECT_EQ(listener->ready, 1);

    animator->Play("Walk");
    // A pass lasts 0.4 s and has its event at 0.1, so 2 s hold five calls, the last one at 1.7 s.
    engine.RunFrames(100);  // 2 s: five passes
    EXPECT_EQ(listener->steps, 5);

    animator->SetFireEvents(false);
    engine.RunFrames(100);
    EXPECT_EQ(listener->steps, 5);
}

TEST_F(AnimatorTest, UpperLayersBlendByTheirWeight) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({"Base", 1, "", {{"Left", Slide("Left", 1, {-4, 0, 0})}}, {}});
    // The layer names no default state and nothing is played, so it starts in its first state.
    controller->layers.push_back({"Arms", 0.25f, "", {{"Right", Slide("Right", 1, {4, 0, 0})}}, {}});
    animator->SetController(controller);
    animator->Evaluate(1);
    // The base puts the arm at -4 and the upper layer at 4; a weight of 0.25 covers a quarter of
    // the 8 between them, which gives -2.
    EXPECT_NEAR(Arm().x, -4 + 0.25f * 8, 1e-4);
    animator->SetLayerWeight(1, 1);
    // No time passes here; the pose is worked out again so that the new weight shows.
    animator->Evaluate(0);
    EXPECT_NEAR(Arm().x, 4, 1e-4);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_TRUE(animator->HasState(1, "Right"));
    EXPECT_FALSE(animator->HasState(0, "Right"));
}

TEST_F(AnimatorTest, HandsAndHeadFollowTheirTargets) {
    // Shoulder at the arm, elbow 1 m along x, hand 1 m further, slightly bent.
    GameObject* elbow = GameObject::Create("Elbow", arm);
    elbow->transform.SetLocalPosition({1, 0, 0});
    // A straight arm has no bending plane of its own; these 10 degrees about z give it one.
    elbow->transform.SetLocalEulerAngles({0, 0, 10});
    GameObject* hand = GameObject::Create("Hand", elbow);
    hand->transform.SetLocalPosition({1, 0, 0});
    GameObject* head = GameObject::Create("Head", skin);
    head->transform.SetLocalPosition({0, 2, 0});
    GameObject* target = GameObject::Create("Target_RighHand");
    GameObject* look = GameObject::Create("Target_Head");

    int handGoal = animator->AddTwoBoneIK("Bones/Arm", "Bones/Arm/Elbow", "Bones/Arm/Elbow/Hand", target);
    animator->AddLookAtIK("Head", look);
    struct Case {
        glm::vec3 target;
        glm::vec3 reached;
    };
    // The arm reaches 2 m. The first two targets are about 1.41 and 1.24 m from the shoulder and
    // are met; the third is 5 m away, so the hand stops at y = 2 with the arm stretched towards
    // it.
    for (Case c :
         {Case{{1, 1, 0}, {1, 1, 0}}, Case{{0.3f, -0.8f, 0.9f}, {0.3f, -0.8f, 0.9f}}, Case{{0, 5, 0}, {0, 2, 0}}}) {
        target->transform.SetPosition(c.target);
        look->transform.SetPosition(c.target);
        animator->Evaluate(0.02f);
        EXPECT_LT(glm::distance(hand->transform.Position(), c.reached), 1e-3f) << c.target.x << " " << c.target.y;
        // The hand must get there by turning the joints, so the upper arm keeps its length of 1 m.
        EXPECT_NEAR(glm::distance(elbow->transform.Position(), arm->transform.Position()), 1, 1e-4);
        glm::vec3 facing = head->transform.Rotation() * glm::vec3(0, 0, 1);
        // A cosine above 0.9999 means that the head's z axis points within about 0.8 degrees of
        // the target.
        EXPECT_GT(glm::dot(facing, glm::normalize(c.target - head->transform.Position())), 0.9999f);
    }

    // At weight 0 the animated pose stands.
    arm->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    elbow->transform.SetLocalEulerAngles({0, 0, 10});
    glm::vec3 animated = hand->transform.Position();
    animator->SetIKWeight(handGoal, 0);
    animator->Evaluate(0.02f);
    EXPECT_LT(glm::distance(hand->transform.Position(), animated), 1e-5f);
}

}  // namespace
