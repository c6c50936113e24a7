#include "hill/build/hill_model_builder.h"
#include "hill/geometry/profile_geometry.h"
#include "hill/store/game_meta_data.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <class Points>
void ExpectFiniteAndAscending(const Points& points, const char* what) {
    ASSERT_GE(points.size(), 2u) << what;
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << what << " " << i;
        if (i > 0) {
            ASSERT_GE(points[i].x, points[i - 1].x) << what << " " << i;
        }
    }
}

template <class Points>
void ExpectFinite(const Points& points, const char* what) {
    for (const auto& p : points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << what;
}

using BuiltInVenuesTest = StoredHillTest;

TEST_F(BuiltInVenuesTest, EveryHillBuildsWithFiniteCollidersOrderedAlongTheProfile) {
    ASSERT_FALSE(GameMetaData::hill_cids().empty());
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
        ASSERT_TRUE(venue.has_value()) << entry.CID;
        for (const HillData& hill : venue->hills) {
            SCOPED_TRACE("venue " + std::to_string(entry.CID) + " hill " + std::to_string(hill.HID));
            HillBuildOptions options;
            options.is_hill_to_play = hill.HID == venue->HID_to_play;
            options.colliderPointsQuantity = 100;
            const BuiltHillModel model = HillModelBuilder::Build(hill, venue->special, options);
            ExpectFiniteAndAscending(model.inRun.BezierLine, "in-run line");
            ExpectFiniteAndAscending(model.inRun.InRun, "reduced in-run");
            ExpectFiniteAndAscending(model.slope.BezierExtendedLine, "landing line");
            ExpectFinite(model.inRun.polygon, "in-run polygon");
            ExpectFinite(model.slope.SD.line, "slope outline");
            ExpectFinite(model.slope.SlopeBorder, "end walls");
            ExpectFinite(model.addition.outline, "addition outline");
            for (const auto* part : {&model.INRUN_3D, &model.SLOPE_3D, &model.ADDITION_3D}) {
                for (const MeshData& mesh : *part) {
                    ASSERT_FALSE(mesh.Empty()) << mesh.name;
                    for (const glm::vec3& v : mesh.vertices) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z)) << mesh.name;
                }
            }
            // The take-off edge sits at the profile origin of the hill, unless a table runs on beyond it.
            const glm::vec3 edge = hill.construction.GetThresholdWorldPosition(false);
            if (hill.inrun.tableLength > 0) {
                EXPECT_GT(model.markers.Prog.x, edge.x);
            } else {
                EXPECT_NEAR(model.markers.Prog.x, edge.x, 1e-3f);
                EXPECT_NEAR(model.markers.Prog.y, edge.y, 1e-3f);
            }
            // The landing line starts below and near the edge and runs out beyond HS.
            EXPECT_LT(model.slope.BezierExtendedLine.front().y, edge.y);
            EXPECT_GT(
                ProfileGeometry::GetLineTotalDistance(Operations::Vec2ToVec3Array(model.slope.BezierExtendedLine)),
                static_cast<float>(hill.construction.hill_size));
        }
    }
}

}  // namespace
