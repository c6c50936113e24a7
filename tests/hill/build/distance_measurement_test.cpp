/*
 * Places distance posts and coloured strips along a short measurement line and checks where they
 * stand, what their labels say and which vertices the strips get. A distance is walked along the
 * measurement line to find a point, and strips then take their height and width from the drawn
 * slope, which has vertices of its own. The fixture adds a drawing module so that meshes are made;
 * the tests at the end go without it and check that the objects and points are the same with empty
 * meshes.
 */
#include "hill/build/distance_measurement.h"
#include "competition/scoring/measurement_functions.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/games/game_model.h"
#include "hill/build/indicator_label.h"
#include "hill/build/indicator_manager.h"
#include "tests/support/drawing_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Flat 10 m from the edge, then 3-4-5 segments down: 25 m in all.
const std::vector<glm::vec3> Line = {{0, 0, 0}, {10, 0, 0}, {13, -4, 0}, {16, -8, 0}, {19, -12, 0}};
// The drawn slope, 5 m either side of the middle, with a vertex of its own a little under the
// measurement line at x 11.5.
const std::vector<glm::vec3> Slope = {{-5, 0, 5},  {10, 0, 5},   {11.5f, -2.1f, 5},
                                      {13, -4, 5}, {19, -12, 5}, {30, -12, 5}};

class DistanceMeasurementTest : public ::testing::Test {
protected:
    // The strips' and labels' meshes are made only where frames are drawn.
    DistanceMeasurementTest() { engine.AddModule<DrawingRenderer>(); }
    // Each call makes a new hill and points hill at it, so Find looks at the newest one, while
    // earlier hills stay in the scene. Tests change slope first and then call this, since Load
    // receives the settings here.
    DistanceMeasurement* Make(int renderMode, HillModel model = HillModel::FULL_3D) {
        hill = GameObject::Create("Hill");
        auto* measurement = GameObject::Create("Stok", hill)->AddComponent<DistanceMeasurement>();
        measurement->Load(Line, Slope, slope, renderMode, model, hill);
        return measurement;
    }
    GameObject* Find(const std::string& path) const { return hill->FindChild("MeasurementObjects/" + path); }
    static std::vector<glm::vec3> Vertices(const GameObject* object) {
        return object->GetComponent<MeshRenderer>()->GetMesh()->Vertices();
    }
    // The smallest and largest z among the strip's vertices, which are its two side edges. A strip
    // across the whole test slope gives (-5, 5).
    static std::pair<float, float> DepthRange(const GameObject* strip) {
        const std::vector<glm::vec3> v = Vertices(strip);
        const auto [lo, hi] =
            std::minmax_element(v.begin(), v.end(), [](glm::vec3 a, glm::vec3 b) { return a.z < b.z; });
        return {lo->z, hi->z};
    }

    // Declared first, so it is built before the constructor body adds the drawing module and
    // outlives the other members.
    Engine engine;
    SlopeProperties slope;
    GameObject* hill = nullptr;
};

TEST_F(DistanceMeasurementTest, LabelsShowAsFewDecimalsAsTheyNeedAndShrinkWhenLong) {
    struct Case {
        float distance;
        const char* text;
        // Empty means the label keeps its usual size. In the cases below texts of three and four
        // characters stay as they are, five characters give 3.7 and six give 3.1.
        std::optional<float> scale;
    };
    for (const Case& c : {Case{120, "120", std::nullopt}, Case{120.5f, "120.5", 3.7f}, Case{120.25f, "120.25", 3.1f},
                          Case{99.5f, "99.5", std::nullopt}}) {
        EXPECT_EQ(DistanceMeasurement::LabelText(c.distance), c.text);
        EXPECT_EQ(DistanceMeasurement::LabelScale(c.text), c.scale) << c.text;
    }
}

TEST(IndicatorLabel, DigitsAreSevenSegmentsCentredOnTheLabel) {
    const MeshData one = IndicatorLabel::Digits("1", glm::vec4(1));
    const MeshData eight = IndicatorLabel::Digits("8", glm::vec4(1));
    ASSERT_FALSE(one.Empty());
    // A 1 uses two of the seven segments and an 8 uses all seven. With n vertices to a segment
    // that is 2n and 7n, and 7n times 2 equals 2n times 7, so the check holds whatever n is.
    EXPECT_EQ(eight.vertices.size() * 2, one.vertices.size() * 7);
    const MeshData label = IndicatorLabel::Digits("80.25", {0, 0, 1, 1});
    const auto [lo, hi] = std::minmax_element(label.vertices.begin(), label.vertices.end(),
                                              [](glm::vec3 a, glm::vec3 b) { return a.x < b.x; });
    // Centred means that the leftmost and rightmost x differ only in sign. The text starts with 8
    // and ends with 5, digits with strokes on both sides; a 1 at either end would fill just one
    // side of its place.
    EXPECT_NEAR(lo->x, -hi->x, 1e-5f);
    EXPECT_EQ(label.colors.front(), glm::vec4(0, 0, 1, 1));
}

TEST_F(DistanceMeasurementTest, APostStandsAtTheSlopesEdgeAboveItsDistance) {
    slope.indicators_size = 2;
    slope.indicators_position_z = 0.5f;
    DistanceMeasurement* dm = Make(2);
    const std::vector<GameObject*> made =
        dm->PutIndicatorOnDistance(12.5f, {1, 0, 0, 1}, DistanceMeasurement::IndicatorType::INDI, 1,
                                   DistanceMeasurement::LayerOrder::ORDER_1, std::nullopt, 0.2f, true);
    ASSERT_EQ(made.size(), 1u);
    GameObject* post = Find("Indicators/Indicators1/LengthIndicator12.5");
    ASSERT_EQ(post, made[0]);
    // 12.5 m lies 2.5 m down the 3-4-5 segment from (10, 0).
    const glm::vec3 at = post->transform.LocalPosition();
    EXPECT_NEAR(at.x, 11.5f, 1e-4f);
    EXPECT_NEAR(at.y, -2 + DistanceMeasurement::IndicatorsOffsetY, 1e-4f);
    // The slope's edge is at z 5. The setting of 0.5 moves the post outwards and the two fixed
    // amounts move it back in, which gives 5.275.
    EXPECT_NEAR(at.z, 5 - 0.175f + 0.5f - 0.05f, 1e-4f);
    EXPECT_EQ(post->transform.LocalScale(), glm::vec3(1));
    // The size setting acts on the post's child and not on the post, whose own scale stays 1. Size
    // 2 gives 0.6.
    EXPECT_NEAR(post->transform.GetChild(0)->LocalScale().x, 0.6f, 1e-6f);
    for (IndicatorLabel* label : post->GetComponentsInChildren<IndicatorLabel>(true)) {
        EXPECT_EQ(label->Text(), "12.5");
        // The label stays white although the post was asked for in red.
        EXPECT_EQ(label->Color(), glm::vec4(1));
    }
    // Makes the shapes again with the same colour, so that each named part can be compared with
    // the mesh it should carry.
    const IndicatorManager::Shapes shapes = IndicatorManager::Shapes::Make({1, 0, 0, 1});
    const std::pair<const char*, const MeshData*> parts[] = {{"bot", &shapes.bot},
                                                             {"topC", &shapes.topCylinder},
                                                             {"topS", &shapes.topSquare},
                                                             {"topS45", &shapes.topSquareRot}};
    for (const auto& [name, mesh] : parts)
        EXPECT_EQ(Vertices(post->FindChild(std::string("Indicator_model_3Dv2/indicator/") + name)), mesh->vertices)
            << name;
    EXPECT_EQ(dm->Indicators.size(), 1u);
    EXPECT_EQ(Find("Lines")->transform.ChildCount(), 0u);
    // Distance 0 gets no post: the list comes back empty, so callers must not take its first
    // element unchecked.
    EXPECT_TRUE(dm->PutIndicatorOnDistance(0, glm::vec4(1), DistanceMeasurement::IndicatorType::INDI, 1,
                                           DistanceMeasurement::LayerOrder::ORDER_0, std::nullopt, 0.2f, true)
                    .empty());

    // A disabled post is still made and returned, but with scale 0, so it cannot be seen. The last
    // argument, true here, does not bring it back.
    slope.indicators_enabled = 0;
    dm = Make(2, HillModel::CREATOR_2D);
    GameObject* hidden =
        dm->PutIndicatorOnDistance(12.5f, glm::vec4(1), DistanceMeasurement::IndicatorType::INDILINE, 1,
                                   DistanceMeasurement::LayerOrder::ORDER_0, std::nullopt, 0.2f, true)
            .at(0);
    EXPECT_EQ(hidden->transform.LocalScale(), glm::vec3(0));
    EXPECT_EQ(hidden->transform.LocalPosition().z, 0);
    // The flat model draws no strips.
    EXPECT_EQ(Find("Lines")->transform.ChildCount(), 0u);
}

TEST_F(DistanceMeasurementTest, AStripFollowsTheSlopesVerticesAndLiesOnIt) {
    DistanceMeasurement* dm = Make(2);
    const std::vector<GameObject*> made =
        dm->PutIndicatorOnDistance(12.5f, glm::vec4(1), DistanceMeasurement::IndicatorType::INDILINE, 1,
                                   DistanceMeasurement::LayerOrder::ORDER_2, std::nullopt, 0.5f, false);
    // For a post with a strip the list holds the post first and the strip second.
    ASSERT_EQ(made.size(), 2u);
    GameObject* strip = Find("Lines/LINE 12.5_");
    ASSERT_EQ(strip, made[1]);
    // The lift comes from the layer order and sits on the object, not in the mesh. The vertices
    // can therefore be compared with the slope directly below.
    EXPECT_NEAR(strip->transform.LocalPosition().y, 0.012f, 1e-6f);
    // From 12 m (11.2, -1.6) to 13 m (11.8, -2.4) on the measurement line, the ends moved onto the
    // slope straight above or below, and the slope's vertex at x 11.5 between them.
    bool start = false, vertex = false;
    for (const glm::vec3& v : Vertices(strip)) {
        EXPECT_GE(v.x, 11.2f - 1e-4f);
        EXPECT_LE(v.x, 11.8f + 1e-4f);
        // At x 11.2 the measurement line is at -1.6, but the slope runs from (10, 0) to (11.5,
        // -2.1), which gives -2.1 * 1.2 / 1.5 = -1.68. The strip has to use the slope's height, or
        // it would float above it.
        start |= std::abs(v.x - 11.2f) < 1e-4f && std::abs(v.y - (-2.1f * 1.2f / 1.5f)) < 1e-4f;
        vertex |= std::abs(v.x - 11.5f) < 1e-4f && std::abs(v.y + 2.1f) < 1e-4f;
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(vertex);
    EXPECT_EQ(DepthRange(strip), std::make_pair(-5.0f, 5.0f));
}

TEST_F(DistanceMeasurementTest, StripsLeavingTheLineAreSkipped) {
    DistanceMeasurement* dm = Make(2);
    auto put = [dm](float distance, float halfWidth) {
        return dm->PutLine(distance, halfWidth, glm::vec4(1), 0, 0, DistanceMeasurement::LayerOrder::ORDER_0, "");
    };
    // The line is 25 m long. Here the strip would start at -0.1 m, and in the next call it would
    // end at 25.1 m. The last two calls end at exactly 25 and start at exactly 0, which is still
    // allowed.
    EXPECT_EQ(put(0.1f, 0.2f), nullptr);
    EXPECT_EQ(put(24.9f, 0.2f), nullptr);
    EXPECT_NE(put(24.5f, 0.5f), nullptr);
    EXPECT_NE(put(0.5f, 0.5f), nullptr);
}

TEST_F(DistanceMeasurementTest, SplitStripsAreStubsAtTheSlopesEdges) {
    struct Case {
        float widthMult;
        // Each stub is (1 - widthMult) of the width: 0.875 leaves 1.25 m, so "duo" runs from 3.75
        // to 5, and 0.5 leaves 5 m, so the two meet in the middle. A larger factor means shorter
        // stubs. These values are exact in a float, so plain equality works.
        std::pair<float, float> duo, uno;
    };
    // The slope is 10 m wide: "duo" keeps its right edge, "uno" its left one.
    for (const Case& c : {Case{0.875f, {3.75f, 5}, {-5, -3.75f}}, Case{0.5f, {0, 5}, {-5, 0}}}) {
        DistanceMeasurement* dm = Make(2);
        // The list holds one object although two stubs are made, so it cannot give both of them.
        // The test finds them by name.
        EXPECT_EQ(
            dm->PutIndicatorOnDistance(15, glm::vec4(1), DistanceMeasurement::IndicatorType::INDILINE, c.widthMult,
                                       DistanceMeasurement::LayerOrder::ORDER_0, std::nullopt, 0.2f, true)
                .size(),
            1u);
        ASSERT_NE(Find("Lines/LINE 15_duo"), nullptr);
        ASSERT_NE(Find("Lines/LINE 15_uno"), nullptr);
        EXPECT_EQ(DepthRange(Find("Lines/LINE 15_duo")), c.duo) << c.widthMult;
        EXPECT_EQ(DepthRange(Find("Lines/LINE 15_uno")), c.uno) << c.widthMult;
    }
}

TEST_F(DistanceMeasurementTest, StripsNeedA3DRenderModeAndShownLines) {
    struct Case {
        int renderMode;
        int linesEnabled;
        bool hasToBeShown;
        // Mode 0 draws no strip even when asked to. In the other modes a strip appears if lines
        // are enabled in the settings or if the caller insists, as the last two cases show with
        // lines off.
        bool strip;
    };
    for (const Case& c :
         {Case{0, 1, true, false}, Case{1, 1, false, true}, Case{2, 0, false, false}, Case{2, 0, true, true}}) {
        slope.lines_enabled = c.linesEnabled;
        DistanceMeasurement* dm = Make(c.renderMode);
        dm->PutLineOnDistance(15, glm::vec4(1), 1, DistanceMeasurement::LayerOrder::ORDER_0, std::nullopt, 0.2f,
                              c.hasToBeShown);
        // This object is made in every case, strip or not. Its name differs from the strip's in
        // case and spacing, so the two lookups cannot be confused.
        EXPECT_NE(Find("Lines/Line15"), nullptr);
        EXPECT_EQ(Find("Lines/LINE 15_") != nullptr, c.strip) << c.renderMode << c.linesEnabled << c.hasToBeShown;
        // Lines on their own are not entered in the list of posts.
        EXPECT_TRUE(dm->Indicators.empty());
    }
}

TEST_F(DistanceMeasurementTest, StripsKeepClearOfTheSlopesFenceInTheFullRenderMode) {
    slope.fences.resize(1);
    slope.fences[0].enabled = 1;
    slope.fences[0].depth_start = 0.3f;
    slope.fences[0].depth_end = 0.2f;
    slope.fences[0].position_z_start = -0.1f;
    // The margin the fence takes from the strip: its end depth plus its offset, which is a share
    // of half the slope's least depth. A least depth of 10 would give 0.2 + 0.5 = 0.7 and strips
    // from -4.3 to 4.3. The start depth of 0.3 plays no part.
    const float m = 0.2f + -0.1f * slope.GetMinDepth() * -0.5f;
    struct Case {
        int renderMode;
        // Side 0 narrows both edges, 1 the positive one, 2 the negative one and 3 neither. In
        // render mode 1 the strip keeps its full width even with side 0.
        int side;
        std::array<float, 2> depths;
    };
    for (const Case& c : {Case{2, 0, {m - 5, 5 - m}}, Case{2, 1, {-5, 5 - m}}, Case{2, 2, {m - 5, 5}},
                          Case{2, 3, {-5, 5}}, Case{1, 0, {-5, 5}}}) {
        slope.fences[0].side = c.side;
        const std::array<float, 2> depths = Make(c.renderMode)->GetLineDepthsOnPointWithOffsets({12, -2}, Slope);
        EXPECT_NEAR(depths[0], c.depths[0], 1e-5f) << c.renderMode << " " << c.side;
        EXPECT_NEAR(depths[1], c.depths[1], 1e-5f) << c.renderMode << " " << c.side;
    }
    // The loop left side at 0, which in mode 2 would narrow both edges, so the full width here
    // comes from the disabled fence alone.
    slope.fences[0].enabled = 0;
    EXPECT_EQ(Make(2)->GetLineDepthsOnPointWithOffsets({12, -2}, Slope), (std::array<float, 2>{-5, 5}));
}

// Where no frame is drawn a post and its strip stand as they would, the labels saying their
// distance, but the strip, the post's shapes and the digits have no mesh to show.
TEST(DistanceMeasurementHeadless, PostsAndStripsStandWithoutMeshes) {
    // No drawing module is added, unlike in the fixture, and that is what leaves the meshes empty.
    Engine engine;
    GameObject* hill = GameObject::Create("Hill");
    auto* dm = GameObject::Create("Stok", hill)->AddComponent<DistanceMeasurement>();
    dm->Load(Line, Slope, SlopeProperties{}, 2, HillModel::FULL_3D, hill);
    const std::vector<GameObject*> made =
        dm->PutIndicatorOnDistance(15, glm::vec4(1), DistanceMeasurement::IndicatorType::INDILINE, 1,
                                   DistanceMeasurement::LayerOrder::ORDER_0, std::nullopt, 0.2f, true);
    // The same two objects come back as when drawing, so code that uses the list need not know
    // whether frames are drawn.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1], hill->FindChild("MeasurementObjects/Lines/LINE 15_"));
    // The renderer still has a mesh object, only without vertices, so reading it does not fail.
    EXPECT_TRUE(made[1]->GetComponent<MeshRenderer>()->GetMesh()->Vertices().empty());
    const std::vector<IndicatorLabel*> labels = made[0]->GetComponentsInChildren<IndicatorLabel>(true);
    ASSERT_FALSE(labels.empty());
    for (IndicatorLabel* label : labels) {
        EXPECT_EQ(label->Text(), "15");
        EXPECT_TRUE(label->GetGameObject().GetComponent<MeshRenderer>()->GetMesh()->Vertices().empty());
    }
    for (const char* name : {"bot", "topC", "topS", "topS45"}) {
        const GameObject* part = made[0]->FindChild(std::string("Indicator_model_3Dv2/indicator/") + name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_TRUE(part->GetComponent<MeshRenderer>()->GetMesh()->Vertices().empty()) << name;
    }
}

}  // namespace

// A point along the line is the one the measurement's walk along the flattened line finds, to
// the bit: before the start, on the points and between them, at the end and beyond it.
TEST(DistanceMeasurementHeadless, PointsAlongTheLineAreThoseOfTheWalk) {
    Engine engine;
    GameObject* hill = GameObject::Create("Hill");
    auto* dm = GameObject::Create("Stok", hill)->AddComponent<DistanceMeasurement>();
    // Irregular segments with depths of their own, one of no length, so that the lengths add up
    // with rounding.
    const std::vector<glm::vec3> line = {{0.1f, 0.3f, 1.5f},    {10.37f, 0.2f, -2},    {10.37f, 0.2f, 4},
                                         {13.1f, -4.05f, 0.5f}, {16.9f, -8.3f, 3.25f}, {19.7f, -12.6f, 0}};
    dm->Load(line, Slope, SlopeProperties{}, 2, HillModel::FULL_3D, hill);
    // Edge values first: below zero, negative zero, tiny steps, far beyond the end, and a NaN, for
    // which comparisons are false and a search could take another branch than the walk does.
    std::vector<float> distances = {-3.5f, -0.0f, 0, 0.004f, 1e-7f, 1e9f, std::nanf("")};
    float walked = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        // Adds the lengths in the same order and precision as a walk along the line, without z.
        // The second and third points differ in z alone, so that segment adds nothing and two
        // points share one distance.
        walked += glm::distance(glm::vec2(line[i - 1]), glm::vec2(line[i]));
        // The sum itself, the nearest float on either side of it, and a few values a little
        // further on, so that a wrong choice of segment at a joint shows up.
        for (float d : {walked, std::nextafter(walked, 0.0f), std::nextafter(walked, 1e9f), walked + 0.004f,
                        walked + 0.006f, walked + 1.3f})
            distances.push_back(d);
    }
    // The line is about 26.15 m long, so this sweep covers its inside and goes on nearly 14 m past
    // the end.
    for (float d = 0; d < 40; d += 0.37f) distances.push_back(d);
    for (float d : distances) {
        const glm::vec2 expected(MeasurementFunctions::GetPointData(line, d, glm::vec3(0)).point);
        const glm::vec2 point = dm->GetPoint(d);
        // Compares the two 4-byte floats as one 64-bit pattern. Ordinary equality would take 0 and
        // -0 as the same and would fail for NaN even when both results agree.
        EXPECT_EQ(std::bit_cast<uint64_t>(point), std::bit_cast<uint64_t>(expected)) << d;
    }
}
