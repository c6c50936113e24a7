// The mapping between the hill's model and the profile points: placing, reading the curves back
// (the extensions joined to the landing slope), writing the hill with the take-off edge kept at
// the profile origin, the laid-out addition and extensions, and the points' size by distance.
#include "creator/points/profile_mapping.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/game_meta_data.h"
#include "tests/creator/points/points_fixture.h"

#include <fstream>
#include <sstream>

namespace {

using P = PointType;
using BT = HillLoader::BezierType;

// For places that went through adding and subtracting the origin, where floats may no longer match
// to the last bit.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Each point is the model's value plus the origin, so the in-run base (-30, -20) lands at (-30,
// 50). Exact comparison works because these sums have exact float values.
TEST(ProfileMapping, PointsSitAtTheModelPlusTheProfileOrigin) {
    const ProfilePoints points = PointsFromHill(PointsTestHill());
    // Origin (0, 70).
    EXPECT_EQ(At(points, P::IR1), glm::vec2(-80, 115));
    EXPECT_EQ(At(points, P::IR3), glm::vec2(0, 70));
    EXPECT_EQ(At(points, P::IR4), glm::vec2(-8, 71.5f));
    EXPECT_EQ(At(points, P::IRB), glm::vec2(-30, 50));
    // The before-extension's end (stored point 2) is SLm1, its end handle (3) SLm2.
    EXPECT_EQ(At(points, P::SLm1), glm::vec2(0, 67.5f));
    EXPECT_EQ(At(points, P::SLm2), glm::vec2(-10, 70));
    EXPECT_EQ(At(points, P::SLp8), glm::vec2(180, 0));
    EXPECT_EQ(At(points, P::SLp7), glm::vec2(170, 0));
    EXPECT_EQ(At(points, P::CL4), glm::vec2(-20, 70));
}

TEST(ProfileMapping, TheExtensionsAreReadJoinedToTheLandingSlope) {
    ProfilePoints points = PointsFromHill(PointsTestHill());
    // Both joining ends are thrown far off to show that they are not read. The before-extension
    // still ends at SL1, (0, 67.5) - (0, 70) = (0, -2.5), and the after-extension still starts at
    // SL3, (150, 0) - (0, 70) = (150, -70).
    At(points, P::SLm1) = {-500, -500};
    At(points, P::SLp5) = {500, 500};
    const glm::vec2 origin(0, 70);
    const BezierPoints before = GetBezierFromPoints(points, origin, BT::SLOPE_EXT_BEF);
    const BezierPoints after = GetBezierFromPoints(points, origin, BT::SLOPE_EXT_AFT);
    EXPECT_EQ(before, (BezierPoints{{-30, 0}, {-20, 0}, {0, -2.5f}, {-10, 0}}));
    EXPECT_EQ(after, (BezierPoints{{150, -70}, {160, -70}, {180, -70}, {170, -70}}));
    // The in-run has no joined ends, so its four points come back as the model had them.
    EXPECT_EQ(GetBezierFromPoints(points, origin, BT::NAJAZD), *PointsTestHill().construction.bezier_in_run_v);
}

TEST(ProfileMapping, WritingKeepsTheTakeOffEdgeAtTheOriginAndEveryPointInPlace) {
    HillData hill = PointsTestHill();
    ProfilePoints points = PointsFromHill(hill);
    // Moving the edge is the hard case, since everything in the model is stored relative to it.
    // The edge goes from (0, 70) to (5, 67), and the other model values must shift the opposite
    // way for their points to stay still.
    At(points, P::IR3) += glm::vec2(5, -3);
    WriteHillFromPoints(hill, points);
    const HillConstruction& c = hill.construction;
    EXPECT_EQ(c.GetProg(), Vector2S(0, 0));
    // The origin moved by the edge's drag.
    EXPECT_EQ(c.bezier_base_v, Vector2S(5, 67));
    // The slope's start stays at (0, 67.5) on the profile, so relative to the new origin it
    // becomes (0 - 5, 67.5 - 67) = (-5, 0.5). The column below follows the same sum: (-60, 100) -
    // (5, 67) = (-65, 33).
    EXPECT_EQ((*c.bezier_slope_v)[0], Vector2S(-5, 0.5f));
    EXPECT_EQ(hill.column1.pos1, Vector2S(-65, 33));
    // The in-run's base keeps its place relative to the origin, so it goes along with the edge.
    EXPECT_EQ(hill.inrun.base_position, Vector2S(-30, -20));
    // Placed again, every other point is where it was left.
    const ProfilePoints again = PointsFromHill(hill);
    // The exception: with its model value unchanged, the base point moves from (-30, 50) to (-25,
    // 47).
    ExpectNear(At(again, P::IRB), At(points, P::IRB) + glm::vec2(5, -3));
    for (int i = 0; i < PointTypeCount; ++i) {
        SCOPED_TRACE(GetPointInfo(PointType(i)).label);
        // SLm1 and SLp5 are skipped because the curves take those ends from the landing slope, and
        // IRB because it was checked just above with its shift.
        if (PointType(i) == P::SLm1 || PointType(i) == P::SLp5 || PointType(i) == P::IRB) continue;
        ExpectNear(again[size_t(i)], points[size_t(i)]);
    }
}

// Within the rounding of adding and taking away the profile origin.
void Near(const Vector2S& actual, const Vector2S& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// A file that cannot be opened gives an empty string and reports nothing here, so the caller has
// to check what comes of parsing it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(StoredHillTest, BuiltInHillsGoThroughThePointsUnchanged) {
    int hills = 0;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const auto read = HillSerialization::Deserialize(
            ReadFile(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(entry.CID) + ".xml"),
            false);
        // Must be an ASSERT, as the loop below dereferences the venue.
        ASSERT_TRUE(read.venue) << entry.CID;
        for (const HillData& stored : read.venue->hills) {
            SCOPED_TRACE(stored.GetHillNameShort());
            HillData hill = stored;
            // The points are taken from the hill before it is written, so this is a full round
            // trip on a working copy, with `stored` left as the reference.
            WriteHillFromPoints(hill, PointsFromHill(hill));
            const HillConstruction& a = hill.construction;
            const HillConstruction& b = stored.construction;
            // Compared exactly, unlike the curves: the new origin is the take-off edge's own
            // point, and an edge at model (0, 0) adds nothing that could round.
            EXPECT_EQ(a.bezier_base_v, b.bezier_base_v);
            for (auto curve : {&HillConstruction::bezier_in_run_v, &HillConstruction::bezier_slope_v,
                               &HillConstruction::bezier_addition_v, &HillConstruction::bezier_slope_v_ext_bef,
                               &HillConstruction::bezier_slope_v_ext_aft})
                for (size_t i = 0; i < 4; ++i) Near((*(a.*curve))[i], (*(b.*curve))[i]);
            Near(hill.inrun.base_position, stored.inrun.base_position);
            Near(hill.column1.pos1, stored.column1.pos1);
            Near(hill.column1.pos2, stored.column1.pos2);
            Near(hill.column2.pos1, stored.column2.pos1);
            Near(hill.column2.pos2, stored.column2.pos2);
            ++hills;
        }
    }
    // Guards against an empty hill list, with which the loops would check nothing and still pass.
    EXPECT_GT(hills, 20);
}

TEST(ProfileMapping, TheExtensionsAreLaidOutOnlyWhileUnplaced) {
    const ProfilePoints placed = PointsFromHill(PointsTestHill());
    struct Case {
        const char* name;
        // Where SLm2 is put; all other points keep their places. The last case is the place SLm2
        // has in the test hill anyway, so a hill with laid-out extensions must not be laid out
        // again.
        glm::vec2 handle;
        bool unplaced;
    } cases[] = {
        {"at the creator's origin", {0, 0}, true},
        {"on its start handle", At(placed, P::SLm3), true},
        {"on the slope's start", At(placed, P::SL1), true},
        {"anywhere else", {-10, 70}, false},
    };
    for (const Case& c : cases) {
        ProfilePoints points = placed;
        At(points, P::SLm2) = c.handle;
        EXPECT_EQ(ExtensionsUnplaced(points), c.unplaced) << c.name;
    }
    ProfilePoints points = placed;
    ExpandExtension(points);
    // SL1 (0, 67.5) and SL3 (150, 0), every 15 m outwards.
    EXPECT_EQ(At(points, P::SLm1), glm::vec2(-15, 67.5f));
    // The numbers count away from the slope, so SLm4 is four steps out: 0 - 4 * 15 = -60. The
    // height stays that of the slope's end.
    EXPECT_EQ(At(points, P::SLm4), glm::vec2(-60, 67.5f));
    EXPECT_EQ(At(points, P::SLp5), glm::vec2(165, 0));
    EXPECT_EQ(At(points, P::SLp8), glm::vec2(210, 0));
}

// The size is 0.1 + 0.0198 * distance, for example 0.1 + 0.0198 * 250 = 5.05. There is no clamp at
// either end: 1000 gives 19.9, and a negative distance gives a negative size.
TEST(ProfileMapping, PointSizeGrowsStraightWithTheCameraDistance) {
    const struct {
        float distance, size;
    } cases[] = {{0, 0.1f}, {250, 5.05f}, {500, 10}, {1000, 19.9f}, {-100, -1.88f}};
    for (const auto& c : cases) EXPECT_NEAR(PointSizeForDistance(c.distance), c.size, 1e-4f) << c.distance;
}

}  // namespace
