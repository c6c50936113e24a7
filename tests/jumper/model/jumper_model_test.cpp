// The jumper's model: the generated file reads into a posable skeleton of the named bones, it
// changes nothing in the jump, its pose ramps keep their timings, and the outfit takes the
// profile's colours with unusable slots filled one by one.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file.h"
#include "foundation/scenes/scenes_numeration.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/model/outfit_colors.h"
#include "jumper/model/player_properties_manager.h"
#include "tests/jumper/model/model_jump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Triangles are summed per node, so a mesh used by two nodes counts twice, as it would be drawn.
// The bone check looks up names only and says nothing about parents; the paths used by the tests
// further down depend on those.
TEST(JumperModelFile, TheGeneratedModelHasTheNamedBonesAndAFewHundredTriangles) {
    const std::optional<ModelData> model = ModelFile::Load(JumperModel::ModelResource);
    ASSERT_TRUE(model);
    int triangles = 0;
    std::vector<std::string> names;
    for (const ModelNode& node : model->nodes) {
        names.push_back(node.name);
        // An empty mesh name marks a node that only carries a transform. For the others, at()
        // throws when the name is not in the mesh table, so a dangling reference fails the test
        // instead of counting as nothing.
        if (!node.mesh.empty()) triangles += model->meshes.at(node.mesh)->TriangleCount();
    }
    EXPECT_GT(triangles, 300);
    EXPECT_LT(triangles, 5000);
    for (const char* bone :
         {"Skin",        "Bones",   "Spine",    "HingeRArm", "RightArm",        "RightHand",       "HingeHead",
          "Neck",        "Head",    "ThighsR",  "CalvesR",   "BootsR",          "HingeR",          "ThighsL",
          "CalvesL",     "BootsL",  "HingeL",   "HandsIK",   "Target_RighHand", "Target_LeftHand", "Target_Head",
          "SkiisHolder", "SkiLeft", "SkiRight", "SkiHinge",  "Shadow2"})
        EXPECT_NE(std::find(names.begin(), names.end(), bone), names.end()) << bone;
}

// The file is parsed once, but a jumper recolouring its outfit must never reach the next one.
TEST(JumperModelFile, EveryLoadGetsMeshesOfItsOwn) {
    std::optional<ModelData> first = ModelFile::Load(JumperModel::ModelResource);
    ASSERT_TRUE(first && !first->meshes.empty());
    const auto& [name, mesh] = *first->meshes.begin();
    // This is a copy, taken before the recolouring, so it still holds the file's colours when the
    // second load is compared with it.
    const std::vector<glm::vec4> colors = mesh->Colors();
    mesh->SetColors(std::vector<glm::vec4>(colors.size(), glm::vec4(1, 0, 1, 1)));
    const std::optional<ModelData> second = ModelFile::Load(JumperModel::ModelResource);
    ASSERT_TRUE(second);
    // The first model is still alive here, so its mesh's address cannot have been reused and two
    // different pointers do mean two meshes.
    EXPECT_NE(second->meshes.at(name), mesh);
    EXPECT_EQ(second->meshes.at(name)->Colors(), colors);
}

// Each text breaks one thing: no content at all, an array where an object belongs, a first node
// that names itself (index 0) as its parent, a node whose mesh is not defined, and a triangle that
// uses vertex 1 when only vertex 0 exists.
TEST(JumperModelFile, BrokenModelsAreRefused) {
    for (const char* text :
         {"", "[]", R"({"nodes": [{"name": "A", "parent": 0}]})", R"({"nodes": [{"name": "A", "mesh": "missing"}]})",
          R"({"meshes": {"M": {"vertices": [[0,0,0]], "triangles": [0, 0, 1]}}, "nodes": []})"})
        EXPECT_FALSE(ModelFile::Parse(text)) << text;
}

// The body's path and the report, frame by frame, of one scripted jump.
struct Trace {
    std::vector<glm::vec3> positions;
    std::optional<JumpReport> report;
};

// Plays one jump in a ModelJump of its own, which is gone again before the next call builds
// another. The position is stored before the stop condition is checked, so the landed frame is
// part of the trace. If the jump never gets that far, Play gives up after 40 s and the report may
// be empty.
Trace PlayedJump(bool withModel, int landingTaps) {
    ModelJump jump(withModel);
    Trace trace;
    jump.Play(jump.Script(landingTaps), [&] {
        trace.positions.push_back(jump.player->body->transform.Position());
        return jump.report.has_value() && jump.CurrentState() == State::STATE_LANDED;
    });
    trace.report = jump.report;
    return trace;
}

// The comparison is exact, with no tolerance, which works because ModelJump seeds the generator
// with the same number for both runs. Comparing the position vectors also compares the number of
// frames. With 0 taps the landing is never due, so the fall is covered as well.
TEST(JumperModel, ShowingTheModelChangesNothingInTheJump) {
    for (int taps : {1, 2, 0}) {
        SCOPED_TRACE(taps);
        const Trace without = PlayedJump(false, taps);
        const Trace with = PlayedJump(true, taps);
        ASSERT_TRUE(without.report && with.report);
        EXPECT_EQ(with.report->distance, without.report->distance);
        EXPECT_EQ(with.report->landing, without.report->landing);
        EXPECT_EQ(with.positions, without.positions);
    }
}

TEST(JumperModel, TheModelStandsOnTheSkisThroughTheJump) {
    ModelJump jump(true);
    ASSERT_TRUE(jump.skin);
    GameObject* hingeL = jump.skin->FindChild("Bones/ThighsL/CalvesL/BootsL/HingeL");
    GameObject* sync = jump.player->root->FindChild("OrientationSync/Point");
    GameObject* skiL = jump.player->root->FindChild("SkiisHolder/Skiis/SkiLeft");
    ASSERT_TRUE(hingeL && sync && skiL);
    float worst = 0;
    jump.Play(jump.Script(), [&] {
        // Only the largest gap between the left ski and the boot's hinge is kept, so a drift gives
        // one failure after the jump instead of one for each frame.
        worst = std::max(worst, glm::length(skiL->transform.Position() - hingeL->transform.Position()));
        // The feet stay on the ski line below the body, whatever the pose.
        const glm::vec3 hingeR = jump.skin->FindChild("Bones/ThighsR/CalvesR/BootsR/HingeR")->transform.Position();
        // The midpoint between both hinges stands for the feet. The conversion to vec2 drops z, so
        // the distance is measured in the plane of the jump alone.
        const glm::vec3 feet = (hingeL->transform.Position() + hingeR) * 0.5f;
        EXPECT_LT(glm::length(glm::vec2(feet - sync->transform.Position())), 0.3f);
        return jump.CurrentState() == State::STATE_LANDED;
    });
    EXPECT_LT(worst, 1e-3f);
}

TEST(JumperModel, InTheCreatorTheJumperIsNotSeen) {
    for (const bool creator : {true, false}) {
        // The callback runs inside the constructor, before the jumper and its model are created,
        // so the creator scene is loaded, and a frame has passed, by the time the model is added.
        ModelJump jump(true, [creator](Engine& engine) {
            if (!creator) return;
            SceneManager::Register(ScenesNumeration::CreatorScene, "CreatorScene", [](Scene&) {});
            SceneManager::LoadScene(ScenesNumeration::CreatorScene);
            engine.RunFrame();
        });
        ASSERT_TRUE(jump.skin);
        GameObject* holder = jump.player->root->FindChild("SkiisHolder");
        ASSERT_TRUE(holder);
        // A zero scale is what hides the model. Comparing with the flag checks both directions:
        // zero in the creator, non-zero elsewhere. The skis hang under the root and not under the
        // skin, so they need their own check.
        EXPECT_EQ(jump.skin->transform.LocalScale().x == 0, creator);
        EXPECT_EQ(holder->transform.LocalScale().x == 0, creator);
    }
}

// The pose factor and the skis' V as the state driver ramps them, frame by frame at 60 fps.
TEST(JumperModelPose, TheSilhouetteWeightRampsUpInAQuarterAndDownInThreeQuartersOfASecond) {
    ModelJump jump(true);
    AnimationControl& a = *jump.animation;
    Engine& engine = jump.player->engine;
    a.SetNarty3D(State::STATE_PREBOUNCE, false);
    EXPECT_TRUE(a.Pose3DFactorSincePrebounceP);
    EXPECT_FLOAT_EQ(a.Pose3DFactorSincePrebounce, 0);
    engine.RunFrames(6);  // 0.1 s of 0.25
    EXPECT_NEAR(a.Pose3DFactorSincePrebounce, 0.4f, 1e-4f);
    engine.RunFrames(9);
    EXPECT_FLOAT_EQ(a.Pose3DFactorSincePrebounce, 1);
    a.SetNarty3D(State::STATE_LANDING, false);
    EXPECT_FALSE(a.Pose3DFactorSincePrebounceP);
    // Going down, 15 frames are a third of the 0.75 s, which leaves 1 - 0.25 / 0.75 = 2/3. The 30
    // frames after that complete the 45 of the whole ramp.
    engine.RunFrames(15);  // 0.25 s of 0.75
    EXPECT_NEAR(a.Pose3DFactorSincePrebounce, 2.0f / 3, 1e-4f);
    engine.RunFrames(30);
    EXPECT_NEAR(a.Pose3DFactorSincePrebounce, 0, 1e-6f);
}

TEST(JumperModelPose, BackAtTheGateTheWeightDropsAndTheSkinLowersInOneFrame) {
    ModelJump jump(true);
    AnimationControl& a = *jump.animation;
    a.SetNarty3D(State::STATE_PREBOUNCE, true);
    a.SetNarty3D(State::STATE_BOUNCE, true);
    jump.player->engine.RunFrames(2);
    // With true as the second argument the weight is already full after two frames; the
    // quarter-second ramp would have reached only about 0.13.
    EXPECT_FLOAT_EQ(a.Pose3DFactorSincePrebounce, 1);
    EXPECT_FLOAT_EQ(a.skinPositionY, 0);
    // No frame runs between this call and the checks, so the call itself has to set the weight and
    // the skin's height.
    a.SetNarty3D(State::STATE_GATE, false);
    EXPECT_FLOAT_EQ(a.Pose3DFactorSincePrebounce, 0);
    EXPECT_FLOAT_EQ(a.skinPositionY, -0.1f);
    EXPECT_FALSE(a.narty3D);
}

TEST(JumperModelPose, AWeakTakeOffOpensTheVMoreSlowly) {
    struct Case {
        bool wasGood;
        float force;
        float seconds;  // 0.4 when good, else 0.8 / clamp(force, 0.5, 0.95)
    };
    // The last two rows show the lower clamp: a force of 0.3 counts as 0.5, so both take 0.8 / 0.5
    // = 1.6 s.
    const Case cases[] = {{true, 1.0f, 0.4f},
                          {false, 0.95f, 0.8f / 0.95f},
                          {false, 0.8f, 1.0f},
                          {false, 0.5f, 1.6f},
                          {false, 0.3f, 1.6f}};
    for (const Case& c : cases) {
        ModelJump jump(true);
        AnimationControl& a = *jump.animation;
        a.SetBounceMultiplier(c.wasGood, c.force);
        EXPECT_NEAR(a.narty3dDurationON, c.seconds, 1e-5f) << c.force;
        const float skisAngle = ProfileLoaded::Get().flightProps->skisAngle;
        a.SetNarty3D(State::STATE_BOUNCE, false);
        // The V starts 0.02 s after the take-off; half its time later it is half open.
        const int half = static_cast<int>(std::lround((0.02f + c.seconds / 2) * 60));
        jump.player->engine.RunFrames(half);
        EXPECT_NEAR(a.skiis3d_rot_value, skisAngle / 2, skisAngle * 0.05f) << c.force;
        // These frames come on top of the first half and so run well past the end of the opening.
        // The angle must then be exactly the profile's, which shows that it stops there.
        jump.player->engine.RunFrames(static_cast<int>(c.seconds * 60) + 2);
        EXPECT_FLOAT_EQ(a.skiis3d_rot_value, skisAngle) << c.force;
    }
}

TEST(JumperModelPose, TheFlightSpineFollowsTheFlyingAngleAndTheLandingHandsItBack) {
    ModelJump jump(true);
    GameObject* spine = jump.skin->FindChild("Bones/Spine");
    const float legsAngle = ProfileLoaded::Get().flightProps->legsAngle;
    jump.Play(jump.Script(), [&] {
        const State s = jump.CurrentState();
        const float z = BoneRamp::SignedAngle(BoneRamp::LocalEulerAxis(*spine, 2));
        // The first half second of the flight is left out; only after it must the spine match the
        // legs' angle plus the flying angle. Both sides go through SignedAngle so that they are
        // compared in the same form.
        if (s == State::STATE_FLYING && jump.player->states->state_time > 0.5f) {
            EXPECT_NEAR(z, BoneRamp::SignedAngle(legsAngle + jump.player->control->GetFALocal()), 0.05f);
        }
        return s == State::STATE_ENDED;
    });
    // After the landing the clip's upright pose is back on the spine.
    EXPECT_GT(BoneRamp::LocalEulerAxis(*spine, 2), 45);
}

TEST(JumperModelOutfit, AnUnusableSlotTakesItsDefaultAndTheOthersStay) {
    const std::vector<ColorS> defaults = OpponentsData::GetColorSet();
    std::vector<ColorS> colors(15, ColorS(0.2f, 0.4f, 0.6f, 1));
    // All four components at zero make the slot unusable. The other slots are opaque and must come
    // through unchanged.
    colors[5] = ColorS(0, 0, 0, 0);
    const std::vector<ColorS> filled = OutfitColors::WithDefaultsForMissing(colors, defaults);
    ASSERT_EQ(filled.size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const ColorS expected = i == 5 ? defaults[5] : colors[i];
        EXPECT_EQ(filled[i].r, expected.r) << i;
        EXPECT_EQ(filled[i].b, expected.b) << i;
    }
    // A short list is filled from the defaults.
    EXPECT_EQ(OutfitColors::WithDefaultsForMissing({colors[0]}, defaults)[14].g, defaults[14].g);
}

TEST(JumperModelOutfit, TheModelWearsTheProfilesColours) {
    ModelJump jump(true);
    auto* outfit = jump.skin->GetComponent<PlayerPropertiesManager>();
    // A reference into the loaded profile: the edits below change it in place, and RefreshSJP then
    // has to carry them over to the materials.
    std::vector<ColorS>& colors = ProfileLoaded::Get().SC->colors;
    colors.assign(15, ColorS(0.1f, 0.2f, 0.3f, 1));
    colors[2] = ColorS(0.9f, 0.8f, 0.1f, 1);
    colors[7] = ColorS(0, 0, 0, 0);
    outfit->RefreshSJP();
    auto colourOf = [&](const char* path) {
        return jump.player->root->FindChild(path)->GetComponent<MeshRenderer>()->GetMaterial()->color;
    };
    // Slot 2 colours this head mesh. Slot 7, left unusable above, must show the default on the
    // glove, while the binding keeps the 0.3 blue shared by the remaining slots.
    EXPECT_FLOAT_EQ(colourOf("Skin/Bones/Spine/HingeHead/Neck/Head/Shadow2").r, 0.9f);
    const ColorS glove = OpponentsData::GetColorSet()[7];
    EXPECT_FLOAT_EQ(colourOf("Skin/Bones/Spine/HingeRArm/RightArm/RightHand/Shadow2").g, glove.g);
    EXPECT_FLOAT_EQ(colourOf("SkiisHolder/Skiis/SkiLeft/SkiHinge/Shadow2/Binding").b, 0.3f);
    // The bib has no slot: choosing its colour changes nothing.
    outfit->SetColor(Skin::NARZUTKA, ColorS(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(outfit->GetColor(Skin::NARZUTKA).r, 0);
    // Unlike the edits to the profile above, a colour set through SetColor reaches the boot's
    // material without a RefreshSJP.
    outfit->SetColor(Skin::BOOTS, ColorS(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(colourOf("Skin/Bones/ThighsL/CalvesL/BootsL/Shadow2").r, 0.5f);
}

}  // namespace
