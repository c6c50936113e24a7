// Where the creator's camera stands on its terrain screens: back and above the hill's middle by
// the hill's span, raised over land that would block the sight.
#include "creator/manager/terrain_view_pose.h"

#include <gtest/gtest.h>

namespace {

const glm::vec3 Gate{-100, 60, 0};
const glm::vec3 Landing{100, -60, 0};

std::optional<float> Flat(float, float) { return 0.0f; }

TEST(TerrainViewPose, StandsBackAndAboveTheHillsMiddleByItsSpan) {
    // Span |Landing - Gate| = sqrt(200² + 120²) ≈ 233.2 m; the eye at (0.3, 0.8, -1.4) spans from
    // the middle (0, 0, 0), the sight on 0.2 spans below it.
    const CameraPose pose = TerrainViewPose(Gate, Landing, Flat);
    EXPECT_NEAR(pose.lookAt.y, -0.2f * 233.24f, 0.1f);
    EXPECT_NEAR(pose.position.x, 0.3f * 233.24f, 0.1f);
    EXPECT_NEAR(pose.position.y, 0.8f * 233.24f, 0.1f);
    EXPECT_NEAR(pose.position.z, -1.4f * 233.24f, 0.1f);
}

TEST(TerrainViewPose, RisesOverARidgeInFrontOfTheHill) {
    // A ridge 200 m high between the eye and the hill: the eye climbs in tenths of a span until
    // its sight on the hill's middle (0, 0, 0) passes over it.
    const auto ridge = [](float, float z) -> std::optional<float> {
        return z < -50 && z > -150 ? std::optional<float>(200) : std::optional<float>(0);
    };
    const CameraPose pose = TerrainViewPose(Gate, Landing, ridge);
    EXPECT_GT(pose.position.y, 0.8f * 233.24f);
    for (int i = 1; i < 19; ++i) {
        const float t = static_cast<float>(i) / 20;
        const glm::vec3 p = pose.position * (1 - t);
        if (p.z < -50 && p.z > -150) {
            EXPECT_GE(p.y, 210) << "the sight runs into the ridge at " << t;
        }
    }
}

TEST(TerrainViewPose, ASmallHillIsSeenFromFarEnoughToShowTheLandAroundIt) {
    const CameraPose pose =
        TerrainViewPose({-10, 5, 0}, {10, -5, 0}, [](float, float) { return std::optional<float>(); });
    EXPECT_NEAR(pose.position.z, -1.4f * 80, 1e-3f);
}

}  // namespace
