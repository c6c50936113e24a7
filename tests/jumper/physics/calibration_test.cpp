// The built-in hills fly like real hills, checked over one table of all of them: take-off speeds
// by hill size, good jumps between K and HS close above the slope, longer flights on bigger
// hills, weak and missed take-offs shorter, head wind longer and tail wind shorter, heavier
// jumpers shorter, and the sizes of the wind and of the mass against the sport's wind
// compensation and flight studies.
#include "app/scripted/jump_driver.h"
#include "engine/core/game_object.h"
#include "hill/store/game_meta_data.h"
#include "jumper/control/movement_control.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/simulation/sim_jump.h"
#include "tests/support/player_at_gate.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct BuiltInHill {
    int cid;
    int hid;
    HillComplexData venue;
    int k() const { return venue.hills.at(hid).construction.k_point; }
    int hs() const { return venue.hills.at(hid).construction.hill_size; }
    bool flying() const { return k() > 130; }
    std::string name() const { return "cid " + std::to_string(cid) + " hill " + std::to_string(hid); }
};

// Every built-in hill, smallest first.
std::vector<BuiltInHill> AllHills() {
    std::vector<BuiltInHill> hills;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
        EXPECT_TRUE(venue) << entry.CID;
        if (!venue) continue;
        for (int hid : entry.HIDs) hills.push_back({entry.CID, hid, *venue});
    }
    std::sort(hills.begin(), hills.end(), [](const BuiltInHill& a, const BuiltInHill& b) { return a.hs() < b.hs(); });
    EXPECT_EQ(hills.size(), 36u);
    return hills;
}

SimJumpFigures Fly(const BuiltInHill& h, WindIndex wind, SimIndex sim = SimIndex::MAX, SimJumpSetup setup = {}) {
    std::optional<SimJumpFigures> f = SimJump::Fly(h.venue, h.hid, wind, sim, setup);
    EXPECT_TRUE(f) << h.name();
    return f.value_or(SimJumpFigures{});
}

WindIndex Full(int k) { return static_cast<WindIndex>(static_cast<int>(WindIndex::WIND_A100_D0) + k); }
WindIndex Half(int k) { return static_cast<WindIndex>(static_cast<int>(WindIndex::WIND_A50_D0) + k); }
constexpr WindIndex Calm = WindIndex::WIND_A0_D0;

// Real take-off speeds in calm air by K, km/h, from K90 up; smaller hills are slower.
float ReferenceTakeOffSpeed(int k) {
    const float ks[] = {90, 120, 200};
    const float kmh[] = {86.5f, 92.5f, 103.5f};
    int i = k < 120 ? 0 : 1;
    return kmh[i] + (kmh[i + 1] - kmh[i]) * (k - ks[i]) / (ks[i + 1] - ks[i]);
}

// The player's jump with the top skills in calm air: the gate tap, two fingers pressed together
// as the skis reach the take-off window and lifted on the next frame, a finger held through the
// flight to keep the flying angle the strong test jumper holds against the air's lift, one
// landing tap some 0.7 s before touchdown. Gives the jump's report, or nothing without one.
constexpr float SteeredAngle = -1;

// `before` moves the two fingers' press that far ahead of the take-off window, m.
std::optional<JumpReport> PlayerJump(const HillComplexData& venue, int hid, bool takeOff = true, float before = 0.5f) {
    std::optional<HeadlessHill> h = HeadlessHill::Build(venue, hid);
    EXPECT_TRUE(h);
    if (!h) return std::nullopt;
    PlayerAtGate player;
    // Calm as the test jumpers' calm preset has it.
    h->hill->wind.SetMainWind(135, 0, LockWindState::STATIC);
    h->Spawn();
    player.CreateJumper(*h->hill, SkiJumperProperties::SkillFactors::AtLevel(3));
    std::optional<JumpReport> report;
    player.control->rateJump = [&report](const JumpReport& r) { report = r; };
    player.StartAttempt();
    JumpDriver driver({
        .takeOff = takeOff,
        .takeOffAt = h->hill->bounceStart.x - before,
        .steeredAngle = SteeredAngle,
        // Well after leaving the table: the landing posture is ready in time and the flight is
        // not cut short.
        .landingDue = [](const Flight& f) { return f.airTime > 0.5f && f.sinking > 0 && f.height < 0.7f * f.sinking; },
    });
    player.engine.RunUntil(
        [&] {
            driver.Step(*player.body);
            return report.has_value();
        },
        60 * 40);
    Destroy(player.root);
    return report;
}

TEST(Calibration, AGoodJumpInCalmAirLandsBetweenKAndHSCloseAboveTheSlopeAtARealSpeed) {
    float slowerHills = 0;
    for (const BuiltInHill& h : AllHills()) {
        SimJumpFigures good = Fly(h, Calm);
        EXPECT_EQ(good.landing, "LANDED") << h.name();
        EXPECT_GE(good.distance, h.k()) << h.name();
        EXPECT_LE(good.distance, h.hs()) << h.name();
        if (h.flying()) {
            EXPECT_LE(good.maxHeight, 8) << h.name();
        }
        if (h.k() >= 90) {
            EXPECT_NEAR(good.takeOffSpeedKmh, ReferenceTakeOffSpeed(h.k()), 1.5f) << h.name();
        } else {
            EXPECT_LT(good.takeOffSpeedKmh, ReferenceTakeOffSpeed(90) - 1.5f) << h.name();
            slowerHills = std::max(slowerHills, good.takeOffSpeedKmh);
        }
    }
    EXPECT_GT(slowerHills, 0);
}

TEST(Calibration, TakeOffSpeedAndFlightTimeRiseWithTheHill) {
    std::map<int, SimJumpFigures> byK;
    for (const BuiltInHill& h : AllHills()) {
        SimJumpFigures f = Fly(h, Calm);
        for (const auto& [k, smaller] : byK) {
            // Hills within a few metres of each other may fly alike.
            if (k > h.k() - 5) continue;
            EXPECT_GT(f.flightTime, smaller.flightTime) << h.name() << " against K" << k;
            EXPECT_GT(f.takeOffSpeedKmh, smaller.takeOffSpeedKmh) << h.name() << " against K" << k;
        }
        byK.emplace(h.k(), f);
    }
}

TEST(Calibration, WeakAndMissedTakeOffsFlyShorter) {
    for (const BuiltInHill& h : AllHills()) {
        float good = Fly(h, Calm).distance;
        // A take-off that is not good enough keeps 0.6 of the force; two metres past the window only 0.1.
        float weak = Fly(h, Calm, SimIndex::MAX, {.force = 0.6f}).distance;
        float late = Fly(h, Calm, SimIndex::MAX, {.force = 0.1f}).distance;
        float missed = Fly(h, Calm, SimIndex::MAX, {.takesOff = false}).distance;
        EXPECT_LT(weak, good - 1) << h.name();
        EXPECT_LT(late, good - 4) << h.name();
        EXPECT_LT(missed, 0.8f * good) << h.name();
    }
}

TEST(Calibration, HeadWindLengthensAndTailWindShortens) {
    for (const BuiltInHill& h : AllHills()) {
        // On the smallest hills a straight head wind moves a jump by less than a metre.
        if (h.hs() < 45) continue;
        float calm = Fly(h, Calm).distance;
        EXPECT_GT(Fly(h, Full(0)).distance, calm + 1) << h.name();   // up against the jumper
        EXPECT_GT(Fly(h, Full(14)).distance, calm + 1) << h.name();  // straight against it
        EXPECT_LT(Fly(h, Full(8)).distance, calm - 1) << h.name();   // down from behind
        EXPECT_LT(Fly(h, Full(6)).distance, calm - 1) << h.name();   // straight from behind
    }
}

TEST(Calibration, APlayersGoodJumpLandsBetweenKAndHSAndAMissedOneFarShorter) {
    for (const BuiltInHill& h : AllHills()) {
        std::optional<JumpReport> good = PlayerJump(h.venue, h.hid);
        std::optional<JumpReport> missed = PlayerJump(h.venue, h.hid, false);
        ASSERT_TRUE(good && missed) << h.name();
        EXPECT_EQ(good->landing, LandingType::TELEMARK) << h.name();
        // The steering finger is not the test jumper's exact flying angle: up to a metre short of K.
        EXPECT_GE(good->distance, 0.99f * h.k()) << h.name();
        EXPECT_LE(good->distance, h.hs()) << h.name();
        EXPECT_LT(missed->distance, 0.8f * good->distance) << h.name();
    }
}

// Two fingers pressed 15 m before the take-off window, with the skis still in the in-run's curve:
// the take-off waits until the jumper is within reach and is an early, weak one. It flies shorter
// but lands, where springing off the curve would bring the jumper down on the track at 0 m.
TEST(Calibration, AnEarlyTakeOffFliesShorterAndNeverCrashesOnTheInRun) {
    for (const BuiltInHill& h : AllHills()) {
        std::optional<JumpReport> good = PlayerJump(h.venue, h.hid);
        std::optional<JumpReport> early = PlayerJump(h.venue, h.hid, true, 15);
        ASSERT_TRUE(good && early) << h.name();
        EXPECT_FALSE(early->disqualified) << h.name();
        EXPECT_EQ(early->landing, LandingType::TELEMARK) << h.name();
        EXPECT_GT(early->distance, 0.3f * h.k()) << h.name();
        EXPECT_LT(early->distance, good->distance) << h.name();
    }
}

// The wind's size: the sport's wind compensation takes (HS - 36) / 20 metres per m/s of head wind;
// the air forces with the lift each hill has for its calm jumps let the wind act about twice as
// strongly, so a head wind carries 1.75 to 2.5 times that figure on hills from HS 85 up (below that
// a head wind need only carry), and a tail wind costs 0.9 to 1.6 times what a head wind gives
// (flight studies find about 1.7). A wind of no strength still turns the skis by its angle: from
// 135 or 180 degrees it flies as the calm preset, from straight behind the skis sit a degree lower
// and the jump is shorter.
TEST(Calibration, HeadAndTailWindActWithinTheirBounds) {
    for (const BuiltInHill& h : AllHills()) {
        std::map<WindIndex, float> max;
        for (int w = 0; w <= static_cast<int>(Calm); ++w) {
            WindIndex wind = static_cast<WindIndex>(w);
            SimJumpFigures strong = Fly(h, wind);
            SimJumpFigures weak = Fly(h, wind, SimIndex::MIN);
            max[wind] = strong.distance;
            EXPECT_LE(weak.distance, strong.distance) << h.name() << " preset " << w;
            EXPECT_LE(strong.maxHeight, h.flying() ? 11 : 8) << h.name() << " preset " << w;
            if (wind == Calm) {
                EXPECT_LE(strong.maxHeight, h.flying() ? 8 : 6) << h.name();
            }
        }
        const float calm = max[Calm];
        const float head = (max[Full(0)] - calm) / 2.5f;
        const float halfHead = (max[Half(0)] - calm) / 1.25f;
        if (h.hs() >= 85) {
            const float perMs = (h.hs() - 36) / 20.0f;
            for (float carried : {head, halfHead}) {
                EXPECT_GE(carried, 1.75f * perMs) << h.name();
                EXPECT_LE(carried, 2.5f * perMs) << h.name();
            }
        } else {
            EXPECT_GT(head, 0) << h.name();
            EXPECT_GT(halfHead, 0) << h.name();
        }
        for (float angle : {135.0f, 180.0f}) {
            EXPECT_EQ(Fly(h, Calm, SimIndex::MAX, {.wind = SimJumpWind{angle, 0}}).distance, calm)
                << h.name() << " still air from " << angle;
        }
        EXPECT_LT(Fly(h, Calm, SimIndex::MAX, {.wind = SimJumpWind{0, 0}}).distance, calm) << h.name();

        const float tail = (calm - max[Full(8)]) / 2.5f;
        EXPECT_GE(tail, 0.9f * head) << h.name();
        EXPECT_LE(tail, 1.6f * head) << h.name();
        const float down[] = {max[Full(8)], max[Half(4)], calm, max[Half(0)], max[Full(0)]};
        const float along[] = {max[Full(6)], max[Half(3)], calm, max[Half(7)], max[Full(14)]};
        EXPECT_TRUE(std::is_sorted(std::begin(down), std::end(down), std::less_equal<>())) << h.name();
        EXPECT_TRUE(std::is_sorted(std::begin(along), std::end(along), std::less_equal<>())) << h.name();

        // At a fixed tail angle a stronger wind always costs more, and its push on the in-run is small.
        float previous = INFINITY;
        for (float strength : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
            SimJumpFigures f = Fly(h, Calm, SimIndex::MAX, {.wind = SimJumpWind{315, strength}});
            EXPECT_LT(f.distance, previous) << h.name() << " at " << strength << " m/s";
            previous = f.distance;
            if (strength == 2.5f) {
                float still = Fly(h, Calm, SimIndex::MAX, {.wind = SimJumpWind{315, 0}}).takeOffSpeedKmh;
                EXPECT_LE(f.takeOffSpeedKmh - still, 1.5f) << h.name();
            }
        }
    }
}

// A real field's weakest jumpers land 10 to 20 % short of the strongest: the suit and stability
// tables take 4 % off the lift, the equipment table 2 % off the take-off push, and the weak skis
// 1.3 to 2.4 km/h off the take-off speed up to K130 (0.4 on the flying hills, whose long flights
// spread the field through the lift).
TEST(Calibration, TheWeakJumperLandsTenToTwentyPercentShort) {
    for (const BuiltInHill& h : AllHills()) {
        float strong = Fly(h, Calm).distance;
        float gap = (strong - Fly(h, Calm, SimIndex::MIN).distance) / strong;
        EXPECT_GE(gap, 0.1f) << h.name();
        EXPECT_LE(gap, 0.2f) << h.name();
    }
}

// Drag, lift and wind are forces on the body, so a heavier jumper flies shorter and a lighter one
// longer and longer in the air. A published simulation finds 25 cm, 0.2 % of the jump, per
// kilogram on HS 120; the air forces that fly our calm jumps answer the mass about eight times as
// strongly, about (0.6 + 0.0088 x HS) % of the jump per kilogram. On the smallest hill the landing
// resolves too little for the size, so it is checked from HS 30 up.
TEST(Calibration, AHeavierJumperFliesShorter) {
    for (const BuiltInHill& h : AllHills()) {
        std::map<int, SimJumpFigures> byMass;
        for (int kg : {60, 66, 72, 78, 84}) byMass[kg] = Fly(h, Calm, SimIndex::MAX, {.mass = static_cast<float>(kg)});
        for (auto lighter = byMass.begin(), heavier = std::next(lighter); heavier != byMass.end();
             ++lighter, ++heavier) {
            EXPECT_GT(lighter->second.distance, heavier->second.distance) << h.name() << " at " << heavier->first;
            EXPECT_GT(lighter->second.flightTime, heavier->second.flightTime) << h.name() << " at " << heavier->first;
        }
        if (h.hs() < 30) continue;
        const float percentPerKg = 100 * (byMass[66].distance - byMass[78].distance) / 12 / byMass[72].distance;
        const float expected = 0.6f + 0.0088f * h.hs();
        EXPECT_NEAR(percentPerKg, expected, 0.18f * expected) << h.name();
    }
}

}  // namespace
