/*
 * Tests the rig's calculations as plain functions, without an engine, a scene or a camera object.
 * Presets from the table and literal numbers go in, and the resulting angle, field of view, shake
 * factor or position is compared with a value worked out by hand.
 */
#include "presentation/cameras/camera_rig_math.h"

#include "presentation/cameras/camera_presets.h"

#include <gtest/gtest.h>

namespace {

using namespace CameraRigMath;
using P = CameraPreset;

TEST(CameraRigMath, JumperAnglesFoldIntoAQuarterTurnEitherWay) {
    struct Case {
        float in, out;
    };
    // An angle above 90 is taken as a negative turn, so 350 is -10. That is also why 100 ends at
    // -90 and not at +90.
    for (Case c : {Case{350, -10}, Case{100, -90}, Case{-90, -90}, Case{45, 45}, Case{-30, -30}, Case{270, -90}})
        EXPECT_FLOAT_EQ(ConvertAngleSafe(c.in), c.out) << c.in;
}

TEST(CameraRigMath, FieldOfViewPipeline) {
    struct Case {
        P preset;
        float zoom;
        bool portrait;
        float distance;
        float fov;
    };
    const Case cases[] = {
        {P::CAM_3D_PLUS, 1, true, 12, 100},  // the orientation's default
        {P::CAM_3D_PLUS, 1, false, 12, 50},
        {P::CAM_3D_PLUS, 2, true, 12, 6.25f},  // divided by zoom to the 4th
        {P::CAM2, 2, false, 12, 1},            // 5 / 16, held at the control's least
        {P::SET1, 1, true, 100, 10},           // 1000 / distance
        {P::SET1, 1, true, 1, 70},             // the preset's widest
        {P::TV1, 1, true, 1, 110},             // 150 allowed, the control stops at 110
        {P::TPP1, 1, true, 3, 100},
        {P::TV3, 1, false, 200, 5},  // distance-scaled replaces the orientation's 18 / 10
    };
    for (const Case& c : cases) {
        // A copy, because the table is shared and constant while the zoom differs by case.
        CAMPreset preset = CameraPresets::Get(c.preset);
        preset.zoom = c.zoom;
        EXPECT_FLOAT_EQ(PresetFov(preset, c.portrait, c.distance), c.fov) << preset.name << " zoom " << c.zoom;
    }
    CAMPreset fishEye = CameraPresets::Get(P::FPP);
    // FPP has the wider fish-eye limit, so 140 is held at 125 and not at the usual 110.
    fishEye.fov_default_port = 140;
    EXPECT_FLOAT_EQ(PresetFov(fishEye, true, 1), 125);
}

TEST(CameraRigMath, ShakeGrowsWithSpeed) {
    struct Case {
        float kmh;
        bool byVelocity;
        float modifier;
    };
    // By velocity the factor is speed / 90 held between 0 and 1, so 45 gives 0.5. Otherwise it is
    // half of that plus 0.5, so 45 gives 0.75 and standing still leaves 0.5.
    for (Case c : {Case{0, false, 0.5f}, Case{0, true, 0}, Case{45, false, 0.75f}, Case{45, true, 0.5f},
                   Case{90, false, 1}, Case{120, true, 1}, Case{-5, false, 0.5f}})
        EXPECT_FLOAT_EQ(ShakeModifier(c.kmh, c.byVelocity), c.modifier) << c.kmh << " " << c.byVelocity;
}

TEST(CameraRigMath, SwingAroundTheJumperTurnsInTheAir) {
    const CAMPreset& tpp1 = CameraPresets::Get(P::TPP1);
    const glm::vec3 fp(100, -40, 0);
    // Subtracting the jumper's position leaves the bare offset, 3 m long in both states. Flying
    // puts it 30 degrees above the level behind him (3 * cos 30 = 2.598, 3 * sin 30 = 1.5),
    // sliding 10 degrees below it (2.954 and -0.521).
    glm::vec3 flying = SwingAroundTarget(tpp1, fp, 0, 0, State::STATE_FLYING) - fp;
    EXPECT_NEAR(flying.x, -2.598f, 1e-3f);
    EXPECT_NEAR(flying.y, 1.5f, 1e-3f);
    glm::vec3 sliding = SwingAroundTarget(tpp1, fp, 0, 0, State::STATE_SLIDE) - fp;
    EXPECT_NEAR(sliding.x, -2.954f, 1e-3f);
    EXPECT_NEAR(sliding.y, -0.521f, 1e-3f);
    EXPECT_FLOAT_EQ(sliding.z, 0);
}

TEST(CameraRigMath, SmoothingMovesEachAxisByItsOwnRate) {
    // Rate 3 over 0.1 s covers 0.3 of the way, so y and z move 3 of the 10. For x, 15 * 0.1 = 1.5
    // is cut to 1, which prevents an overshoot.
    glm::vec3 moved = SmoothTowards({0, 0, 0}, {10, 10, 10}, {15, 3, 3}, 1, 0.1f);
    EXPECT_FLOAT_EQ(moved.x, 10);  // rate x time beyond 1 arrives at once
    EXPECT_FLOAT_EQ(moved.y, 3);
    EXPECT_FLOAT_EQ(moved.z, 3);
}

}  // namespace
