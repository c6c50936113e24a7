#include "hill/build/hill_model_builder.h"
#include "hill/geometry/in_run_geometry.h"
#include "hill/geometry/profile_geometry.h"
#include "hill/store/game_meta_data.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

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

// The height of the track at x, between the line points around it.
float TrackHeight(const std::vector<glm::vec2>& line, float x) {
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i].x >= x) {
            const float f = (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
            return line[i - 1].y + f * (line[i].y - line[i - 1].y);
        }
    }
    return line.back().y;
}

TEST_F(BuiltInVenuesTest, EveryInRunBodyLiesUnderItsTrackAndEndsInAStraightTable) {
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
        ASSERT_TRUE(venue.has_value()) << entry.CID;
        for (const HillData& hill : venue->hills) {
            SCOPED_TRACE("venue " + std::to_string(entry.CID) + " hill " + std::to_string(hill.HID));
            const InRunGeometry g = InRunGeometry::Build(hill, true, 100);
            const std::vector<glm::vec2>& line = g.BezierLine;
            const size_t n = line.size();
            ASSERT_GT(g.polygon.size(), n);
            // Everything of the body's outline past the track (the drop at the edge, the underside,
            // the start platform) stays under the track wherever the track runs above it.
            for (size_t i = n - 1; i < g.polygon.size(); ++i) {
                const glm::vec2 a = g.polygon[i];
                const glm::vec2 b = g.polygon[(i + 1) % g.polygon.size()];
                for (int step = 0; step <= 20; ++step) {
                    const glm::vec2 p = a + (b - a) * (static_cast<float>(step) / 20);
                    if (p.x <= line.front().x + 0.01f || p.x >= line.back().x - 0.01f) continue;
                    ASSERT_LT(p.y, TrackHeight(line, p.x) - 1) << "outline edge " << i << " at x " << p.x;
                }
            }
            // The table runs straight at the take-off angle for its whole length, 4 to 8.5 m as on
            // real hills, and the body is measured from its edge.
            const float table = glm::distance(line[n - 2], line[n - 1]);
            EXPECT_GE(table, 3.9f);
            EXPECT_LE(table, 8.6f);
            const glm::vec2 edge = line.back();
            const glm::vec2 along = glm::normalize(line[n - 1] - line[n - 2]);
            EXPECT_NEAR(std::atan2(along.y, along.x) * 180 / 3.14159265f, g.IRD.takeoffAngle, 0.01f);
            EXPECT_GT(g.IRD.heightSaved, 3);
            // The curve meets the table without a kink.
            const glm::vec2 before = glm::normalize(line[n - 2] - line[n - 3]);
            EXPECT_GT(glm::dot(before, along), std::cos(0.5f * 3.14159265f / 180)) << edge.x;
        }
    }
}

}  // namespace
