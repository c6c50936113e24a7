// The computer jump's distance (CompetitorMember.GenerateJumpMeters): its tables,
// size classes and the draws in the order r, MISS, R, the failure test, FAIL, from a scripted
// random source.
#include "competition/match/competitor_member.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Hands out the given fractions of each asked range in turn and records the ranges asked for.
struct Script {
    Script(std::initializer_list<float> f) : fractions(f) {}

    std::deque<float> fractions;
    std::vector<std::pair<float, float>> asked;

    RangeDraw Draw() {
        return [this](float a, float b) {
            asked.emplace_back(a, b);
            const float t = fractions.empty() ? 0.5f : fractions.front();
            if (!fractions.empty()) fractions.pop_front();
            return a + (b - a) * t;
        };
    }
};

CompetitorMember Cpu(std::array<float, 3> form, std::array<float, 3> stability, float difficulty = 1) {
    return CompetitorMember("u", 0, "CPU", DataModel::Countries::AUSTRIA, Participant::CPU, 1, 1, 0, difficulty, form,
                            stability);
}

TEST(JumpGenerator, SizeClassesAndTables) {
    EXPECT_EQ(CompetitorMember::SizeClass(109.9f), 0);
    EXPECT_EQ(CompetitorMember::SizeClass(110), 1);
    EXPECT_EQ(CompetitorMember::SizeClass(159), 1);
    EXPECT_EQ(CompetitorMember::SizeClass(160), 2);
    EXPECT_FLOAT_EQ(CompetitorMember::FormLFC(5), 0.6f);
    EXPECT_FLOAT_EQ(CompetitorMember::FormLFC(10), 0.6f);
    EXPECT_NEAR(CompetitorMember::FormLFC(35), 0.35f, 1e-6);
    EXPECT_NEAR(CompetitorMember::FormLFC(60), 0.0f, 1e-6);
    EXPECT_NEAR(CompetitorMember::FormLFC(140), 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(CompetitorMember::HitDimLFC(10), 0.015f);
    EXPECT_FLOAT_EQ(CompetitorMember::HitDimLFC(25), 0.015f);
    EXPECT_NEAR(CompetitorMember::HitDimLFC(162.5f), 0.02f, 1e-6);
    EXPECT_FLOAT_EQ(CompetitorMember::HitDimLFC(300), 0.025f);
    EXPECT_FLOAT_EQ(CompetitorMember::HitDimLFC(400), 0.025f);
}

TEST(JumpGenerator, AScriptedSourceGivesTheExactDistance) {
    // HS 134 is size class 1: form 0.8, stability 0.9. Range {90, 140}.
    const CompetitorMember c = Cpu({0.1f, 0.8f, 0.1f}, {0.1f, 0.9f, 0.1f});
    Script script{{0.5f, 0.25f, 0.75f, 0.05f, 0.5f}};
    const std::array<float, 2> range{90, 140};
    const float distance = c.GenerateJumpMeters(134, range, script.Draw());

    const float hi = 140, lo = 45;
    float H = lo + 0.8f * (hi - lo);            // 121
    H -= H * CompetitorMember::HitDimLFC(134);  // about 2.2 m off
    const float r = 0.5f * 0.1f;                // of 0 .. 1 - stability
    const float missLow = -hi / 3 * (r + 0.1f);
    const float miss = missLow + (0 - missLow) * 0.25f;
    const float w = 140.0f / 50;
    const float R = -w + 2 * w * 0.75f;
    // The failure test draws 0.05 < 0.1: FAIL halfway between -hi / 3 and -hi / 20.
    const float fail = -hi / 3 + (-hi / 20 + hi / 3) * 0.5f;
    EXPECT_FLOAT_EQ(distance, H + miss + R + fail);
    ASSERT_EQ(script.asked.size(), 5u);
    EXPECT_FLOAT_EQ(script.asked[0].second, 1 - 0.9f);  // r
    EXPECT_FLOAT_EQ(script.asked[1].first, missLow);    // MISS
    EXPECT_FLOAT_EQ(script.asked[2].first, -w);         // R
    EXPECT_FLOAT_EQ(script.asked[3].second, 1);         // the failure test
    EXPECT_FLOAT_EQ(script.asked[4].first, -hi / 3);    // FAIL
}

TEST(JumpGenerator, NoFailureWhenTheTestDrawIsAboveTheInstability) {
    const CompetitorMember c = Cpu({1, 1, 1}, {0.9f, 0.9f, 0.9f});
    Script script{{0, 1, 0.5f, 0.5f}};
    const std::array<float, 2> range{80, 100};
    const float distance = c.GenerateJumpMeters(100, range, script.Draw());
    EXPECT_EQ(script.asked.size(), 4u);
    // form 1 reaches hi; R at the middle is 0; MISS at its top is 0.
    EXPECT_FLOAT_EQ(distance, 100 - 100 * CompetitorMember::HitDimLFC(100));
}

TEST(JumpGenerator, AStabilityOfOneOrMoreNeverFails) {
    const CompetitorMember c = Cpu({1, 1, 1}, {1.1f, 1.1f, 1.1f});
    Script script{{0, 0, 0.5f, 0}};
    const std::array<float, 2> range{80, 100};
    c.GenerateJumpMeters(100, range, script.Draw());
    // r between 1 - stability and 0; even a failure test that draws 0 is not below 1 - stability.
    EXPECT_FLOAT_EQ(script.asked[0].second, 1 - 1.1f);
    EXPECT_EQ(script.asked.size(), 4u);
}

TEST(JumpGenerator, SmallHillsLiftTheFormAndLongJumpsLoseAtMostTenMetres) {
    // On a 10 m hill form' = form + 0.6 x (1 - form).
    const CompetitorMember weak = Cpu({0.5f, 0.5f, 0.5f}, {1, 1, 1});
    Script calm{{0, 1, 0.5f, 1}};
    const std::array<float, 2> small{8, 12};
    const float lifted = weak.GenerateJumpMeters(10, small, calm.Draw());
    const float formLifted = 0.5f + 0.6f * 0.5f;
    const float H = 4 + formLifted * (12 - 4);
    EXPECT_FLOAT_EQ(lifted, H - H * 0.015f);
    // H = 500 m on a 300 m hill: 0.025 x 500 = 12.5, clamped to 10.
    const CompetitorMember strong = Cpu({1, 1, 1}, {1, 1, 1});
    Script flying{{0, 1, 0.5f, 1}};
    const std::array<float, 2> big{400, 500};
    EXPECT_FLOAT_EQ(strong.GenerateJumpMeters(300, big, flying.Draw()), 490);
}

TEST(JumpGenerator, TheDifficultyScalesTheWholeSumAndNothingIsNegative) {
    const std::array<float, 2> range{90, 140};
    Script a{{0.5f, 0.25f, 0.75f, 0.05f, 0.5f}};
    Script b{{0.5f, 0.25f, 0.75f, 0.05f, 0.5f}};
    const float full = Cpu({0.8f, 0.8f, 0.8f}, {0.9f, 0.9f, 0.9f}).GenerateJumpMeters(134, range, a.Draw());
    const float easy = Cpu({0.8f, 0.8f, 0.8f}, {0.9f, 0.9f, 0.9f}, 0.91f).GenerateJumpMeters(134, range, b.Draw());
    EXPECT_FLOAT_EQ(easy, full * 0.91f);
    const std::array<float, 2> none{0, 0};
    Script c{{0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};
    EXPECT_FLOAT_EQ(Cpu({0.8f, 0.8f, 0.8f}, {0, 0, 0}).GenerateJumpMeters(134, none, c.Draw()), 0);
}

}  // namespace
