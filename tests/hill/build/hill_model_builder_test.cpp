/*
 * Builds sample hills with HillModelBuilder and checks the returned model: part names and order,
 * sound meshes, widths, outward faces, marker positions and finite lines. ExpectSoundMesh holds
 * the checks shared by body and flat meshes. The other tests vary HillBuildOptions or the hill's
 * shape and compare what is built, left out or unchanged.
 */
#include "hill/build/hill_model_builder.h"
#include "tests/hill/mesh_volume.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, so the
// calling test goes on to its next mesh.
void ExpectSoundMesh(const MeshData& mesh, bool coloured = true) {
    ASSERT_FALSE(mesh.Empty()) << mesh.name;
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    for (const glm::vec3& v : mesh.vertices) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << mesh.name;
    }
    for (const glm::vec3& n : mesh.normals) ASSERT_TRUE(std::isfinite(n.x + n.y + n.z)) << mesh.name;
    // The cast turns a negative index into a huge number, so this one comparison catches indices
    // below zero as well as those past the last vertex.
    for (int i : mesh.triangles) ASSERT_LT(static_cast<size_t>(i), mesh.vertices.size()) << mesh.name;
    // The flat meshes are checked with coloured set to false, as only the 3D parts must have one
    // colour per vertex.
    if (coloured) {
        ASSERT_EQ(mesh.colors.size(), mesh.vertices.size()) << mesh.name;
    }
}

std::vector<std::string> Names(const std::vector<MeshData>& meshes) {
    std::vector<std::string> names;
    for (const MeshData& m : meshes) names.push_back(m.name);
    return names;
}

TEST(HillModelBuilder, BuildsTheWholeHillInOrderWithNamedParts) {
    HillData hill = LargeHillFixture(true);
    hill.inrun.track_look = 1;
    const BuiltHillModel model = HillModelBuilder::Build(hill, {}, {});
    EXPECT_EQ(model.name, "HILL_0");
    // The comparison covers order and repeats as well as names. Tests below pick parts by index,
    // such as INRUN_3D[0] for the in-run body, so a change of order would make them measure
    // another part.
    EXPECT_EQ(Names(model.INRUN_3D), (std::vector<std::string>{"NAJAZD_3D", "FANCY", "FANCY", "BELKA", "STOJAK"}));
    EXPECT_EQ(Names(model.SLOPE_3D), (std::vector<std::string>{"SLOPENEW"}));
    EXPECT_EQ(Names(model.ADDITION_3D), (std::vector<std::string>{"ADDITIONNEW"}));
    for (const auto* part : {&model.INRUN_3D, &model.SLOPE_3D, &model.ADDITION_3D}) {
        for (const MeshData& mesh : *part) ExpectSoundMesh(mesh);
    }
    ExpectSoundMesh(model.inRunFlat, false);
    ExpectSoundMesh(model.slopeFlat, false);
    ExpectSoundMesh(model.additionFlat, false);
}

TEST(HillModelBuilder, BodiesSpanTheTrackAndTheSlopeWidths) {
    const HillData hill = LargeHillFixture();
    const BuiltHillModel model = HillModelBuilder::Build(hill, {}, {});
    // Needs at least one vertex, because the range starts from the first one.
    auto zRange = [](const MeshData& m) {
        float lo = m.vertices[0].z, hi = lo;
        for (const glm::vec3& v : m.vertices) {
            lo = std::min(lo, v.z);
            hi = std::max(hi, v.z);
        }
        return std::pair{lo, hi};
    };
    const auto [inLo, inHi] = zRange(model.INRUN_3D[0]);
    // Both bodies are centred on z = 0: the in-run is 3 wide, so it ends at 1.5 on either side,
    // and the slope is 40 wide and ends at 20.
    EXPECT_NEAR(inLo, -1.5f, 1e-4f);
    EXPECT_NEAR(inHi, 1.5f, 1e-4f);
    const auto [slLo, slHi] = zRange(model.SLOPE_3D[0]);
    EXPECT_NEAR(slLo, -20, 1e-4f);
    EXPECT_NEAR(slHi, 20, 1e-4f);
}

// The signed volume of a closed mesh changes sign when the winding of its triangles is reversed,
// so a positive value shows that the faces point outwards.
TEST(HillModelBuilder, SlopeAndAdditionBodiesFaceOutwards) {
    const BuiltHillModel model = HillModelBuilder::Build(LargeHillFixture(true), {}, {});
    EXPECT_GT(SignedVolume(model.SLOPE_3D[0]), 0);
    EXPECT_GT(SignedVolume(model.ADDITION_3D[0]), 0);
    // The gate bar is a closed box too.
    EXPECT_GT(SignedVolume(model.INRUN_3D[3]), 0);
}

TEST(HillModelBuilder, MarkersSitWhereTheProfileSays) {
    const HillData hill = LargeHillFixture();
    const BuiltHillModel model = HillModelBuilder::Build(hill, {}, {});
    const HillMarkers& m = model.markers;
    // The take-off edge is the profile origin moved by the hill position.
    EXPECT_EQ(m.Prog, glm::vec3(10, 5, 0));
    // Measured from the edge at (10, 5, 0), TakeOff lies 0.85 further along x, CameraSwitchTRS3
    // lies 10 lower, and Meta lies 190 further and 80 lower.
    EXPECT_EQ(m.TakeOff, glm::vec3(10.85f, 5, 0));
    EXPECT_EQ(m.CameraSwitchTRS3, glm::vec3(10, -5, 0));
    EXPECT_EQ(m.Meta, glm::vec3(200, -75, 0));
    // The gate is 12 m down the in-run from its top, and the jumper waits 0.77 m above it.
    const std::vector<glm::vec3>& inRun = model.inRun.InRun;
    EXPECT_NEAR(glm::distance(glm::vec3(inRun.front()), m.InitialPosition), 12, 0.05f);
    EXPECT_NEAR(glm::distance(model.initialJumperPosition, m.InitialPosition), 0.77f, 1e-4f);
    // The distance above has no direction, so this line settles that the jumper waits over the
    // gate and not under it.
    EXPECT_GT(model.initialJumperPosition.y, m.InitialPosition.y);
}

TEST(HillModelBuilder, TwoDimensionalModeBuildsOnlyTheFlatMeshes) {
    HillBuildOptions options;
    options.with3DModel = false;
    const BuiltHillModel model = HillModelBuilder::Build(LargeHillFixture(true), {}, options);
    EXPECT_TRUE(model.INRUN_3D.empty());
    EXPECT_TRUE(model.SLOPE_3D.empty());
    EXPECT_TRUE(model.ADDITION_3D.empty());
    ExpectSoundMesh(model.inRunFlat, false);
    ExpectSoundMesh(model.slopeFlat, false);
}

// A headless jump leaves the surfaces out; the lines it flies on and the markers stay the same.
TEST(HillModelBuilder, WithoutSurfacesKeepsTheLinesAndMarkers) {
    const HillData hill = LargeHillFixture(true);
    const BuiltHillModel full = HillModelBuilder::Build(hill, {}, {});
    HillBuildOptions options;
    options.withSurfaces = false;
    const BuiltHillModel lean = HillModelBuilder::Build(hill, {}, options);
    // The full model must have a surface first, otherwise finding none in the lean model would
    // prove nothing.
    ASSERT_FALSE(full.slope.Surface_3D.empty());
    EXPECT_TRUE(lean.slope.Surface_3D.empty());
    EXPECT_TRUE(lean.slope.Surface_Bound_Left.empty());
    EXPECT_TRUE(lean.slope.Surface_Bound_Right_Extended.empty());
    // The lines are compared exactly, without a tolerance: both builds start from the same hill,
    // so leaving out the surfaces must not change a single point.
    EXPECT_EQ(lean.inRun.BezierLine, full.inRun.BezierLine);
    EXPECT_EQ(lean.slope.BezierExtendedLine, full.slope.BezierExtendedLine);
    EXPECT_EQ(lean.slope.SD.line, full.slope.SD.line);
    EXPECT_EQ(lean.slope.Slope, full.slope.Slope);
    EXPECT_EQ(lean.slope.SlopeLong, full.slope.SlopeLong);
    EXPECT_EQ(lean.slope.SlopeBorder, full.slope.SlopeBorder);
    EXPECT_EQ(lean.markers.Prog, full.markers.Prog);
    EXPECT_EQ(lean.markers.Meta, full.markers.Meta);
    EXPECT_EQ(lean.initialJumperPosition, full.initialJumperPosition);
}

// Runs 18 builds, six qualities by three shapes. The table and start lengths follow the shape
// through 0, 1 and 2, so zero lengths are covered too.
TEST(HillModelBuilder, EveryQualityAndShapeGivesFiniteColliders) {
    HillData hill = LargeHillFixture(true);
    for (int quality : {15, 20, 30, 50, 75, 100}) {
        for (int shape = 0; shape <= 2; ++shape) {
            hill.inrun.base_shape = shape;
            // The remainder varies the top shape with the quality: 15 gives 3, 20 gives 8, 30
            // gives 6, 50 gives 2, 75 gives 3 again and 100 gives 4.
            hill.inrun.top_shape = quality % 12;
            hill.inrun.tableLength = static_cast<float>(shape);
            hill.inrun.startLength = static_cast<float>(shape);
            HillBuildOptions options;
            options.colliderPointsQuantity = quality;
            const BuiltHillModel model = HillModelBuilder::Build(hill, {}, options);
            for (const auto* line :
                 {&model.inRun.BezierLine, &model.inRun.polygon, &model.slope.SD.line, &model.slope.BezierExtendedLine,
                  &model.addition.outline, &model.slope.SlopeBorder}) {
                // An empty line would pass the loop below with nothing checked, so it is ruled out
                // first.
                ASSERT_FALSE(line->empty());
                for (const glm::vec2& p : *line) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            }
            for (const auto* part : {&model.INRUN_3D, &model.SLOPE_3D, &model.ADDITION_3D}) {
                for (const MeshData& mesh : *part) ExpectSoundMesh(mesh);
            }
        }
    }
}

}  // namespace
