// Which points show by the hill's lock and the venue's advanced slope, and how big they are for
// the camera's distance on the HILL screen (none on the other screens).
#include "creator/manager/creator_view_state.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/text.h"
#include "tests/creator/points/points_fixture.h"

namespace {

using P = PointType;

bool IsExtension(PointType type) {
    const PointGroup group = GetPointInfo(type).group;
    return group == PointGroup::EXT_BEF || group == PointGroup::EXT_AFT;
}

class PointsLook : public PointsSceneTest {
protected:
    // What a point shows, read from its separate components, since each is switched on its own.
    // `line` is empty for a point that has no line, which differs from a line switched off.
    struct Shown {
        bool sprite, collider, label;
        std::optional<bool> line;
    };
    Shown ShownOf(PointType type) const {
        PointManager* point = Point(type);
        Shown s{point->GetComponent<MeshRenderer>()->Enabled(), point->GetComponent<BoxCollider2D>()->Enabled(),
                point->GetGameObject().GetComponentsInChildren<Text>(true)[0]->Enabled(), std::nullopt};
        if (LineRenderer* line = point->Line()) s.line = line->Enabled();
        return s;
    }
};

TEST_F(PointsLook, ALockedHillShowsNoPointsAndNoLines) {
    // The advanced slope is on as well, so this also shows that the lock wins over it.
    points->SwitchPointsVisibility(true, true);
    for (int i = 0; i < PointTypeCount; ++i) {
        const Shown s = ShownOf(PointType(i));
        // A point without a line counts as showing none, hence the fallback to false.
        EXPECT_FALSE(s.sprite || s.collider || s.label || s.line.value_or(false)) << i;
    }
}

TEST_F(PointsLook, TheExtensionsShowOnlyWithTheAdvancedSlope) {
    for (bool advanced : {false, true}) {
        // Hiding everything first gives both rounds the same start, so the second does not pass on
        // what the first left visible.
        points->HidePoints(true);
        points->SwitchPointsVisibility(false, advanced);
        for (int i = 0; i < PointTypeCount; ++i) {
            const PointType type = PointType(i);
            SCOPED_TRACE(std::string(GetPointInfo(type).label) + (advanced ? " advanced" : ""));
            // The extensions' own ends are never read, so never shown.
            const bool visible = type != P::SLm1 && type != P::SLp5 && (!IsExtension(type) || advanced);
            const Shown s = ShownOf(type);
            EXPECT_EQ(s.sprite, visible);
            EXPECT_EQ(s.collider, visible);
            EXPECT_EQ(s.label, visible);
            // Lines stay on for every point that has one.
            EXPECT_EQ(s.line.has_value(), GetPointInfo(type).lineTo.has_value());
            // A line does not follow its point's visibility: SLm1's stays enabled even though its
            // sprite, collider and label are off. Points without a line pass through the fallback.
            EXPECT_TRUE(s.line.value_or(true));
            // The advanced slope clears the hidden flag the points were given.
            EXPECT_TRUE(!advanced || !Point(type)->is_hidden);
        }
    }
}

TEST_F(PointsLook, PointsAreSizedByTheCameraDistanceOnTheHillScreenOnly) {
    // The camera at (20, 60, -220), the take-off edge at (0, 70, 0).
    const float distance = glm::length(glm::vec3(20, -10, -220));
    // The distance is the square root of 400 + 100 + 48400, about 221.13, which gives a size of
    // about 4.48 and a line width of about 0.67.
    const float size = 0.1f + 0.0198f * distance;
    // Despite its name this field keeps the camera distance, not the resulting scale.
    EXPECT_FLOAT_EQ(points->last_points_scale_value, distance);
    for (int i = 0; i < PointTypeCount; ++i) {
        EXPECT_NEAR(points->GetPointTransform(PointType(i))->LocalScale().x, size, 1e-4f) << i;
        if (LineRenderer* line = Point(PointType(i))->Line()) {
            EXPECT_NEAR(line->startWidth, size * 0.15f, 1e-4f);
        }
    }

    // The change takes effect in the points' frame update, so one frame has to run before the
    // scales are read.
    CreatorViewState::cur_view = HCView::HILL_PARAMETERS;
    engine->RunFrames(1);
    for (int i = 0; i < PointTypeCount; ++i) {
        EXPECT_EQ(points->GetPointTransform(PointType(i))->LocalScale(), glm::vec3(0)) << i;
        EXPECT_TRUE(Point(PointType(i))->is_hidden);
    }

    // Forced, the last size comes back.
    points->last_points_scale_value = distance;
    points->RefreshScaleForce();
    EXPECT_NEAR(points->GetPointTransform(P::SL1)->LocalScale().x, size, 1e-4f);
    EXPECT_FALSE(Point(P::SL1)->is_hidden);
}

TEST_F(PointsLook, PointsAreNamedAndLabelledAndDrawnInTypeOrder) {
    for (int i = 0; i < PointTypeCount; ++i) {
        const PointInfo& info = GetPointInfo(PointType(i));
        PointManager* point = Point(PointType(i));
        EXPECT_EQ(point->GetGameObject().Name(), "Point: " + std::string(info.label));
        EXPECT_EQ(point->GetGameObject().GetComponentsInChildren<Text>(true)[0]->GetText(), info.label);
        // A small depth step per type keeps overlapping points in a fixed order. The whole spread
        // is tiny: the last of the 25 points sits at 24 / 10000 = 0.0024.
        EXPECT_FLOAT_EQ(point->GetTransform().LocalPosition().z, static_cast<float>(i) / 10000.0f);
        EXPECT_EQ(point->GetComponent<MeshRenderer>()->GetMaterial()->color, *info.color);
        // Being children of the creator object, the points move along with it.
        EXPECT_EQ(point->GetGameObject().Parent(), &points->GetGameObject());
    }
}

}  // namespace
