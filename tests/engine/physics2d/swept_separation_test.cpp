/*
 * Holds SweptSeparation::ApartThroughout to a one-sided promise: when it answers true, Box2D's
 * time-of-impact search must not report a touch. Standing and Moving build the sweeps, Shapes owns
 * the geometry, and Query joins them into the input that both functions read. Hand-placed cases
 * check both answers exactly. Two seeded random tests then put each query called apart to the
 * library's own function, and are skipped where that function cannot be looked up.
 */
#include "engine/physics2d/swept_separation.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <random>

namespace {

using TimeOfImpact = void (*)(b2TOIOutput*, const b2TOIInput*);

// Box2D's own function, behind the physics world's replacement of it; none with a static Box2D.
TimeOfImpact LibraryTimeOfImpact() {
    // RTLD_NEXT searches the objects loaded after the calling one, so a definition in this binary
    // is passed over. The name must be the mangled C++ one; a failed lookup gives null, which
    // callers test before use.
    return reinterpret_cast<TimeOfImpact>(dlsym(RTLD_NEXT, "_Z14b2TimeOfImpactP11b2TOIOutputPK10b2TOIInput"));
}

// Start and end pose are equal, so the sweep gives the same pose at every time. With the local
// centre at zero, the centre of mass is also the body's origin.
b2Sweep Standing(b2Vec2 at, float angle = 0) {
    b2Sweep sweep;
    sweep.localCenter.SetZero();
    sweep.c0 = sweep.c = at;
    sweep.a0 = sweep.a = angle;
    sweep.alpha0 = 0;
    return sweep;
}

// Only the end pose is overwritten; c0 and a0 keep the start that Standing set.
b2Sweep Moving(b2Vec2 from, b2Vec2 to, float turnFrom = 0, float turnTo = 0) {
    b2Sweep sweep = Standing(from, turnFrom);
    sweep.c = to;
    sweep.a = turnTo;
    return sweep;
}

// Must outlive every input built from it, as Box2D's distance proxies keep pointers to the
// vertices inside these shapes.
struct Shapes {
    b2EdgeShape edge;
    b2EdgeShape slope;
    b2CircleShape circle;
    b2PolygonShape box;
    Shapes() {
        edge.SetTwoSided(b2Vec2(-0.2f, 0), b2Vec2(0.2f, 0));
        slope.SetTwoSided(b2Vec2(-2, -2), b2Vec2(2, 2));
        circle.m_radius = 0.3f;
        box.SetAsBox(1.2f, 0.1f);
    }
};

b2TOIInput Query(const b2Shape& a, const b2Sweep& sweepA, const b2Shape& b, const b2Sweep& sweepB) {
    b2TOIInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.sweepA = sweepA;
    input.sweepB = sweepB;
    // Sweep time runs from 0 to 1, so the whole motion is asked about.
    input.tMax = 1.0f;
    return input;
}

TEST(SweptSeparation, TellsApartOnlyShapesThatStayClearOfEachOther) {
    const Shapes s;
    struct Case {
        const char* name;
        b2TOIInput input;
        bool apart;
    };
    // The touching distance decides the close cases: radii 0.3 + 0.01, less 2.75 slops of 0.005,
    // is 0.29625. A circle at height 0.305 is clear, one ending at 0.29 is not. Along the slope,
    // the offset 0.4 from the line y = x is a distance of 0.4 / 1.414 = 0.283, too close.
    const Case cases[] = {
        {"circle passing far above an edge", Query(s.edge, Standing({0, 0}), s.circle, Moving({-1, 3}, {1, 2.5f})),
         true},
        {"circle ahead along the edge's line",
         Query(s.edge, Standing({0, 0}), s.circle, Moving({1.5f, 0.3f}, {1.2f, 0.3f})), true},
        {"edge second, circle first", Query(s.circle, Moving({-1, 3}, {1, 2.5f}), s.edge, Standing({0, 0})), true},
        // Box2D leaves a resting circle its linear slop deep, short of its touching distance.
        {"circle resting on an edge", Query(s.edge, Standing({0, 0}), s.circle, Moving({0, 0.305f}, {0.05f, 0.305f})),
         true},
        {"circle sinking onto an edge", Query(s.edge, Standing({0, 0}), s.circle, Moving({0, 0.305f}, {0.05f, 0.29f})),
         false},
        {"circle resting far from the origin",
         Query(s.edge, Standing({400, -300}), s.circle, Moving({400, -299.695f}, {400.05f, -299.695f})), true},
        {"circle crossing an edge within the step", Query(s.edge, Standing({0, 0}), s.circle, Moving({0, 2}, {0, -2})),
         false},
        {"circle sweeping down past the edge's end",
         Query(s.edge, Standing({0, 0}), s.circle, Moving({0.45f, 2}, {0.45f, -2})), false},
        // Boxes that overlap, where the side of the edge's line the circle keeps to decides.
        {"circle gliding along above a slope",
         Query(s.slope, Standing({0, 0}), s.circle, Moving({-1, 0}, {0.5f, 1.5f})), true},
        {"circle gliding along a slope too close",
         Query(s.slope, Standing({0, 0}), s.circle, Moving({-1, -0.6f}, {1, 1.4f})), false},
        {"turned edge under a circle", Query(s.edge, Standing({5, 5}, 1.2f), s.circle, Moving({5, 8}, {5.1f, 7.8f})),
         true},
        {"box turning high above an edge", Query(s.edge, Standing({0, 0}), s.box, Moving({0, 2}, {0.3f, 2}, 0, 0.3f)),
         true},
        {"box turning its end onto an edge",
         Query(s.edge, Standing({1.1f, 0}), s.box, Moving({0, 0.2f}, {0, 0.2f}, 0, -0.4f)), false},
        {"box lying far along an edge's line", Query(s.edge, Standing({0, 0}), s.box, Moving({3, 0}, {2.8f, 0})), true},
    };
    for (const Case& c : cases) EXPECT_EQ(SweptSeparation::ApartThroughout(c.input), c.apart) << c.name;
}

// Whatever it tells apart, Box2D's own function finds no touch for: so the step acts alike.
TEST(SweptSeparation, NeverTellsApartWhatBox2DFindsTouching) {
    const TimeOfImpact library = LibraryTimeOfImpact();
    if (!library) GTEST_SKIP() << "Box2D is linked statically";
    const Shapes s;
    std::mt19937 random(19);
    std::uniform_real_distribution<float> place(-2.0f, 2.0f), turn(-0.5f, 0.5f), far(-300.0f, 300.0f);
    const b2Shape* moving[] = {&s.circle, &s.box};
    int apart = 0;
    for (int i = 0; i < 20000; ++i) {
        const b2Vec2 origin(far(random), far(random));
        const b2Vec2 from = origin + b2Vec2(place(random), place(random));
        // Halved, so a step moves at most 1 m along each axis.
        const b2Vec2 to = from + 0.5f * b2Vec2(place(random), place(random));
        const float angle = turn(random);
        const b2Shape& shape = *moving[i % 2];
        // The remainder of i by 4 pairs shape with turning: 0 is a circle and 1 a box without
        // turn, 2 a circle and 3 a box that turn.
        b2TOIInput input = Query(s.edge, Standing(origin, turn(random)), shape,
                                 Moving(from, to, angle, i % 4 < 2 ? angle : angle + turn(random)));
        // A refusal proves nothing either way, since the check may be cautious; only a claim of
        // apart is tested.
        if (!SweptSeparation::ApartThroughout(input)) continue;
        ++apart;
        b2TOIOutput output;
        library(&output, &input);
        ASSERT_NE(output.state, b2TOIOutput::e_touching) << "query " << i;
    }
    EXPECT_GT(apart, 1000);  // the property was put to the test
}

// Near the touching distance, where rounding decides: circles sliding along an edge, or closing in
// on it, a few millimetres either side of that distance and far from the origin.
TEST(SweptSeparation, KeepsClearOfBox2DsTouchingDistanceDespiteRounding) {
    const TimeOfImpact library = LibraryTimeOfImpact();
    if (!library) GTEST_SKIP() << "Box2D is linked statically";
    const Shapes s;
    // Box2D aims for the summed radii less three slops and accepts a quarter slop more, hence
    // 2.75.
    const float touching = s.circle.m_radius + s.edge.m_radius - 2.75f * b2_linearSlop;
    std::mt19937 random(7);
    // Starts lie between 0.29025 and 0.30825 from the edge's line, on both sides of 0.29625. At
    // 600 m a float's step is about 0.00006, so rounding matters here.
    std::uniform_real_distribution<float> far(-600.0f, 600.0f), along(-0.4f, 0.4f), height(-0.006f, 0.012f),
        drift(-0.004f, 0.004f), turn(-1.0f, 1.0f);
    int apart = 0, asked = 0;
    for (int i = 0; i < 20000; ++i) {
        const b2Vec2 origin(far(random), far(random));
        const float angle = turn(random);
        const b2Rot rotation(angle);
        const b2Vec2 normal = b2Mul(rotation, b2Vec2(0, 1)), tangent = b2Mul(rotation, b2Vec2(1, 0));
        // The offset along the edge reaches 0.4 while the edge ends at 0.2, so some circles start
        // beyond its end.
        const b2Vec2 from = origin + along(random) * tangent + (touching + height(random)) * normal;
        const b2Vec2 to = from + 0.3f * along(random) * tangent + drift(random) * normal;
        b2TOIInput input = Query(s.edge, Standing(origin, angle), s.circle, Moving(from, to));
        ++asked;
        if (!SweptSeparation::ApartThroughout(input)) continue;
        ++apart;
        b2TOIOutput output;
        library(&output, &input);
        ASSERT_NE(output.state, b2TOIOutput::e_touching) << "query " << i;
    }
    // Bounds both ways: a check that refused nearly everything would pass the loop untested, and
    // one that refused nothing would show the heights never reached the limit.
    EXPECT_GT(apart, asked / 4);
    EXPECT_LT(apart, asked);
}

}  // namespace
