/*
 * Checks the wind from its preset tables up to the manager that holds the sources. A generator
 * keeps an angle and a strength, which setters, drift in Update or RandomizeWind change, and
 * derives from them the vector, the table readings and the force for a jumper's state. Tests of
 * random behaviour replace the draw source with a scripted list, so each step has a known result.
 * Others compare a long-used generator with freshly computed values to catch a reading left over
 * from an earlier angle.
 */
#include "jumper/wind/wind_data_properties.h"
#include "jumper/wind/wind_functions.h"
#include "jumper/wind/wind_generator.h"
#include "jumper/wind/wind_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>

namespace {

TEST(Wind, DirectionIndexMapsToAngle) {
    const float expected[16] = {135, 112.5f, 90,  67.5f,  45,  22.5f,  0,   337.5f,
                                315, 292.5f, 270, 247.5f, 225, 202.5f, 180, 157.5f};
    // The angle is 135 - 22.5 x k, brought into 0 to 360: k = 6 gives 0, and k = 7 gives -22.5,
    // which becomes 337.5.
    for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(WindFunctions::DirectionAngle(k), expected[k]) << k;
}

TEST(Wind, PresetsAndTheirChartCells) {
    struct Case {
        WindIndex index;
        int cell;
        float angle;
        float strength;
    };
    // The cells fit a chart of five by five counted row by row: full strength on the rim, half on
    // the inner ring, calm in the middle at 12. A100 directions step by 22.5 degrees and A50 ones
    // by 45, so A50_D3 is 135 - 3 x 45 = 0. MAIN has no cell, hence -1.
    const Case cases[] = {
        {WindIndex::WIND_A100_D0, 0, 135, 2.5f},
        {WindIndex::WIND_A100_D5, 9, 22.5f, 2.5f},
        {WindIndex::WIND_A100_D8, 24, 315, 2.5f},
        {WindIndex::WIND_A100_D15, 5, 157.5f, 2.5f},
        {WindIndex::WIND_A50_D0, 6, 135, 1.25f},
        {WindIndex::WIND_A50_D3, 13, 0, 1.25f},
        {WindIndex::WIND_A50_D7, 11, 180, 1.25f},
        {WindIndex::WIND_A0_D0, 12, 135, 0},
        {WindIndex::MAIN, -1, 135, 0},
    };
    for (const Case& c : cases) {
        WindData d = WindDataProperties::Get(c.index);
        EXPECT_EQ(d.index, c.cell);
        EXPECT_FLOAT_EQ(d.wind_angle, c.angle);
        EXPECT_FLOAT_EQ(d.wind_strength, c.strength);
    }
}

TEST(Wind, CoefficientAndFlightAngleOffsetByAngle) {
    struct Case {
        float angle;
        float strength;
        float coefficientInput;
        float offset;
    };
    // At 11.25 the expected 0.25 and 0.75 lie midway between the values at 0 (0.2 and 1.0) and
    // those at 22.5 (0.3 and 0.5). The 360 row must read the same as 0, as an angle can come to
    // rest on 360 itself.
    const Case cases[] = {
        {135, 0, 0.5f, 0},  // calm: coefficient input still 0.5 x WC
        {135, 2.5f, 1.0f, -1.0f}, {247.5f, 2.5f, 0.015f, 2.25f}, {315, 1.25f, 0, 1.0f},
        {0, 2.5f, 0.2f, 1.0f},    {11.25f, 2.5f, 0.25f, 0.75f},  // halfway between 0 and 22.5
        {360, 2.5f, 0.2f, 1.0f},
    };
    for (const Case& c : cases) {
        WindGenerator g;
        g.SetWindProperties(c.angle, c.strength, LockWindState::STATIC);
        EXPECT_NEAR(g.GetWindVectorSpecialMagnitudeNormalized(), c.coefficientInput, 1e-5) << c.angle;
        EXPECT_NEAR(g.GetFlightAngleOffset(), c.offset, 1e-5) << c.angle;
    }
}

TEST(Wind, ForceByStateAndHeight) {
    WindGenerator head;
    head.SetWindProperties(180, 2, LockWindState::STATIC);  // (-2, 0): against the jumper
    EXPECT_NEAR(head.GetWindVectorWithStrengthToStateModifier(State::STATE_SLIDE, 0).x, 0, 1e-5);
    // For a strength of 2 the flying force is scaled by height: x 1 at 2, x 1.5 at 0 and x 0.3 at
    // 30. After landing the factor is 0.3 even at height 0.
    EXPECT_NEAR(head.GetWindVectorWithStrengthToStateModifier(State::STATE_FLYING, 2).x, -2, 1e-5);
    EXPECT_NEAR(head.GetWindVectorWithStrengthToStateModifier(State::STATE_FLYING, 0).x, -3, 1e-5);
    EXPECT_NEAR(head.GetWindVectorWithStrengthToStateModifier(State::STATE_FLYING, 30).x, -0.6f, 1e-5);
    EXPECT_NEAR(head.GetWindVectorWithStrengthToStateModifier(State::STATE_LANDED, 0).x, -0.6f, 1e-5);
    EXPECT_EQ(head.GetWindVectorWithStrengthToStateModifier(State::STATE_GATE, 0), glm::vec2(0));

    WindGenerator tail;
    tail.SetWindProperties(0, 2, LockWindState::STATIC);
    tail.SetWindInfluence(0.5f);
    // While sliding, the force is 10 x influence x (x - y) of the wind vector: 10 x 0.5 x 2 = 10.
    // The head wind above gives a negative x - y and yields 0 instead of braking.
    EXPECT_NEAR(tail.GetWindVectorWithStrengthToStateModifier(State::STATE_SLIDE, 0).x, 10, 1e-4);

    WindGenerator tailUp;
    tailUp.SetWindProperties(45, 2, LockWindState::STATIC);  // (1.41, 1.41): from behind, upward
    glm::vec2 s = tailUp.GetWindVectorWithStrengthToStateModifier(State::STATE_SLIDE, 0);
    EXPECT_NEAR(s.x, 0, 1e-4);  // x - y = 0
    EXPECT_NEAR(s.y, 0, 1e-6);

    EXPECT_FLOAT_EQ(WindGenerator::CalculateAirCorridorModifier(1), 1.25f);
    EXPECT_FLOAT_EQ(WindGenerator::CalculateAirCorridorModifier(12), 0.75f);
}

// Plays back a fixed list of draws, so the drift can be followed step by step.
struct Draws {
    // Must hold enough values before each step that draws, as front() on an empty deque is
    // undefined. The source keeps a pointer to this object, so it has to outlive its use by the
    // generator.
    std::deque<float> values;
    WindGenerator::UniformDraw Source() {
        // The requested range is ignored, so a test has to script values that suit the draw being
        // made.
        return [this](float, float) {
            float v = values.front();
            values.pop_front();
            return v;
        };
    }
};

TEST(Wind, DriftStaysInsideTheLock) {
    Draws draws;
    WindGenerator g;
    g.SetUniformDraw(draws.Source());
    g.SetWindProperties(90, 1, LockWindState::LOCK);
    // A step takes two draws: the first picks what drifts, the second is the change. Fifty steps
    // of 0.1 would reach 95, but the lock stops the angle 2 degrees from its start, at 92.
    for (int i = 0; i < 50; ++i) draws.values.insert(draws.values.end(), {0.05f, 0.1f});  // angle up by 0.1
    for (int i = 0; i < 50; ++i) g.Update();
    EXPECT_FLOAT_EQ(g.GetWindAngle(), 92);
    for (int i = 0; i < 50; ++i) draws.values.insert(draws.values.end(), {0.15f, -0.1f});  // strength down
    for (int i = 0; i < 50; ++i) g.Update();
    EXPECT_FLOAT_EQ(g.GetWindStrength(), 0.95f);
    // A first draw of 0.5 moves neither value and asks for no second one, so the vector is checked
    // at the locked 0.95 and 92 degrees.
    draws.values = {0.5f};
    g.Update();
    EXPECT_NEAR(g.GetWindVectorRaw().y, 0.95f * std::sin(92 * 3.14159265f / 180), 1e-5);
}

TEST(Wind, DriftClampsStrengthAndAngle) {
    Draws draws;
    WindGenerator weak;
    weak.SetUniformDraw(draws.Source());
    weak.SetWindProperties(0, 0.05f, LockWindState::NONE);
    draws.values = {0.5f};
    weak.Update();
    // The draw of 0.5 changes nothing by itself, so the rise from 0.05 to 0.1 comes from the lower
    // limit, which Update applies even without a drift.
    EXPECT_FLOAT_EQ(weak.GetWindStrength(), 0.1f);

    WindGenerator low;
    low.SetUniformDraw(draws.Source());
    low.SetWindProperties(0, 1, LockWindState::NONE);
    draws.values = {0.05f, -0.1f};
    low.Update();
    EXPECT_FLOAT_EQ(low.GetWindAngle(), 0);  // clamped, not wrapped

    WindGenerator preset;
    preset.SetWindProperties(135, 0, LockWindState::STATIC);
    preset.Update();
    // A STATIC source is exempt from that lower limit; otherwise the calm preset would start to
    // blow at 0.1.
    EXPECT_FLOAT_EQ(preset.GetWindStrength(), 0);
}

// One generator read again and again must give what a new one at the same angle gives, bit for
// bit, whatever moved the angle in between (-0 and +0 included).
TEST(Wind, TableReadingsFollowEveryChangeOfTheAngle) {
    Draws draws;
    WindGenerator g;
    g.SetUniformDraw(draws.Source());
    // The fresh generator has no earlier readings to carry over, so it serves as the reference.
    // Bits are compared because == on floats treats -0 and +0 as equal.
    auto expectReadingsOfAngle = [&g](const char* step) {
        WindGenerator fresh;
        fresh.SetWindProperties(g.GetWindAngle(), g.GetWindStrength(), LockWindState::STATIC);
        EXPECT_EQ(std::bit_cast<uint32_t>(g.GetWindCoeff()), std::bit_cast<uint32_t>(fresh.GetWindCoeff())) << step;
        EXPECT_EQ(std::bit_cast<uint32_t>(g.GetFlightAngleOffset()),
                  std::bit_cast<uint32_t>(fresh.GetFlightAngleOffset()))
            << step;
    };
    g.SetWindProperties(30, 1.5f, LockWindState::STATIC);
    expectReadingsOfAngle("first reading");
    g.SetWindAngle(210);
    expectReadingsOfAngle("angle set from outside");
    g.SetWindStrength(2.0f);
    expectReadingsOfAngle("strength set from outside");
    g.SetWindProperties(100, 1, LockWindState::NONE);
    expectReadingsOfAngle("new properties");
    draws.values = {0.05f, 0.1f};
    g.Update();
    expectReadingsOfAngle("drifted");
    // RandomizeWind draws the strength first and then the angle; 300 is far enough from the
    // present 100.1 to be taken at the first try.
    draws.values = {1.0f, 300};
    g.RandomizeWind();
    expectReadingsOfAngle("a new random wind");
    g.SetWindAngle(0.0f);
    expectReadingsOfAngle("zero");
    // -0 == +0 holds for floats, so a generator that looked for a changed angle with == would miss
    // this step.
    g.SetWindAngle(-0.0f);
    expectReadingsOfAngle("minus zero after zero");
}

// The vector is kept from frame to frame; whatever moves the angle, it must be the one the
// angle gives, bit for bit (-0 and +0 have vectors of their own).
TEST(Wind, VectorFollowsEveryChangeOfTheAngle) {
    Draws draws;
    WindGenerator g;
    g.SetUniformDraw(draws.Source());
    g.SetWindProperties(30, 1.5f, LockWindState::STATIC);
    auto expectVectorOfAngle = [&g](const char* step) {
        glm::vec2 expected = WindFunctions::DegreeToVector2(g.GetWindAngle()) * g.GetWindStrength();
        // A vec2 of two 32-bit floats fills exactly the 64 bits that bit_cast needs, so both
        // components are compared at once.
        EXPECT_EQ(std::bit_cast<uint64_t>(g.GetWindVectorRaw()), std::bit_cast<uint64_t>(expected)) << step;
    };
    g.Update();
    expectVectorOfAngle("unchanged");
    g.SetWindAngle(210);
    g.Update();
    expectVectorOfAngle("angle set from outside");
    g.SetWindStrength(0.5f);
    g.Update();
    expectVectorOfAngle("strength set from outside");
    draws.values = {1.0f, 300};
    g.RandomizeWind();
    g.Update();
    expectVectorOfAngle("a new random wind");
    g.SetWindProperties(0.0f, 1, LockWindState::STATIC);
    g.SetWindAngle(-0.0f);
    g.Update();
    expectVectorOfAngle("minus zero after zero");
    // The vector is read here with no Update in between, so SetWindProperties has to renew it by
    // itself, even for an angle out of range. The Update that follows brings the angle down to
    // 360, and the vector must follow again.
    g.SetWindProperties(400, 1, LockWindState::STATIC);
    expectVectorOfAngle("set beyond the range");
    g.Update();
    expectVectorOfAngle("clamped to 360");
}

TEST(Wind, RandomizeWindMovesAwayFromTheLastAngle) {
    Draws draws;
    WindGenerator g;
    g.SetUniformDraw(draws.Source());
    g.SetWindProperties(100, 1, LockWindState::NONE);
    // Strength 2, then angles tried against the present 100: 150 is 50 away and 40 is 60 away,
    // both too near, while 250 is 150 away and is kept.
    draws.values = {2.0f, 150, 40, 250};
    g.RandomizeWind();
    EXPECT_FLOAT_EQ(g.GetWindStrength(), 2.0f);
    EXPECT_FLOAT_EQ(g.GetWindAngle(), 250);
    // Ten draws all within 90 degrees: the last one stays.
    draws.values = {1.0f, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259};
    g.RandomizeWind();
    EXPECT_FLOAT_EQ(g.GetWindAngle(), 259);
    // One strength and ten angles use up the list exactly, which shows that the search gives up
    // after the tenth try.
    EXPECT_TRUE(draws.values.empty());
}

TEST(Wind, ManagerHoldsTwentySixSources) {
    WindManager m;
    EXPECT_EQ(m.GetWindGenerator(WindIndex::MAIN).GetMyWindIndex(), WindIndex::MAIN);
    EXPECT_FLOAT_EQ(m.GetWindGenerator(WindIndex::MAIN).GetWindStrength(), 0);
    EXPECT_FLOAT_EQ(m.GetWindGenerator(WindIndex::WIND_A100_D8).GetWindAngle(), 315);
    EXPECT_EQ(m.GetWindGenerator(WindIndex::WIND_A50_D2).GetLock(), LockWindState::STATIC);
    m.SetMainWind(200, 1.5f, LockWindState::LOCK);
    m.SetWindInfluence(0.5f);
    m.Update();
    // The main source drifts with its own random draws here, so only the lock's width of 2 degrees
    // can be expected, not an exact angle.
    EXPECT_NEAR(m.GetWindGenerator(WindIndex::MAIN).GetWindAngle(), 200, 2.0f);
    EXPECT_FLOAT_EQ(m.GetWindGenerator(WindIndex::WIND_A0_D0).GetWindAngle(), 135);
    // The influence was set on the manager, so this also shows that it reaches the preset sources
    // and not just the main one.
    glm::vec2 slide =
        m.GetWindGenerator(WindIndex::WIND_A100_D6).GetWindVectorWithStrengthToStateModifier(State::STATE_SLIDE, 0);
    EXPECT_NEAR(slide.x, 12.5f, 1e-4);  // 10 x 0.5 x 2.5 from straight behind
}

}  // namespace
