/*
 * Turns a landing and its distance into style notes and points. GetNotes builds one reference note
 * from the landing type, distance, stability and take-off, scatters five random notes around it
 * and hands them to Notes, which decides which of them count. JumpPoints adds the counted notes to
 * the hill's base and distance points, and DistanceToBeat solves the same formula for the
 * distance. The only lasting state is a set of constant tables, but GetNotes draws random numbers,
 * so equal input can give different notes.
 */
#include "competition/scoring/judges.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/helpers/common_functions.h"
#include "hill/geometry/linear_function_calculator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct Tables {
    LinearFunctionCalculator RS_take_off{{0.1f, 0.5f, 0.7f, 0.9f, 1.0f}, {0.55f, 0.3f, 0.2f, 0.01f, 0.0f}, true};
    LinearFunctionCalculator StabilityAvgBonus{
        {0.96f, 0.97f, 0.98f, 0.995f}, {0.0f, 0.6f, 0.8f, Judges::StabilitybonusMax}, true};
    LinearFunctionCalculator StabilityMinPenalty{
        {0.9f, 0.95f, 0.98f, 0.99f}, {Judges::StabilitybonusMax, 0.6f, 0.3f, 0.0f}, true};
};

const Tables& JudgeTables() {
    // Built on the first call and shared afterwards, so the tables do not depend on the order in
    // which static objects of other files are set up.
    static const Tables tables;
    return tables;
}

struct Spread {
    float often;
    float rare;
};

Spread SpreadOf(LandingType landing) {
    switch (landing) {
    case LandingType::TELEMARK: return {0.1f, 0.51f};
    case LandingType::STANDARD: return {0.2f, 1.25f};
    case LandingType::TOUCH:
    case LandingType::FALL: return {0.4f, 2.5f};
    default: return {0, 0};
    }
}

}  // namespace

float Judges::DistToHillSize(float distance, int hillSize) { return distance / static_cast<float>(hillSize); }

float Judges::CalculateDistanceBonusPoints(int kPoint, int hillSize, float distance) {
    // The three inputs must rise. With K 120 and hill size 140 they are 60, 128.8 and 168 m,
    // giving -1.5, 0 and 1.
    LinearFunctionCalculator bonus(
        {0.5f * static_cast<float>(kPoint), 0.92f * static_cast<float>(hillSize), 1.2f * static_cast<float>(hillSize)},
        {-1.5f, 0.0f, 1.0f}, true);
    return bonus.CalculateParameter(distance);
}

float Judges::CalcStabBonus(float minStab, float avgStab, float maxStab, float distToHillSize) {
    // No stability measured (a jump that never flew) earns no bonus, rather than a NaN one.
    if (!(maxStab > 0)) return 0;
    const Tables& t = JudgeTables();
    // The average earns and the worst moment takes away, both as shares of the best stability. An
    // average share of 0.98 gives 0.8 and a minimum share of 0.98 takes 0.3, leaving 0.5; a jump
    // to half the hill size then keeps a quarter of that, 0.125.
    float p = t.StabilityAvgBonus.CalculateParameter(avgStab / maxStab) -
              t.StabilityMinPenalty.CalculateParameter(minStab / maxStab);
    p = std::clamp(p, 0.0f, StabilitybonusMax);
    float r = std::clamp(distToHillSize, 0.0f, 1.0f);
    return r * r * p;
}

float Judges::TakeOffPenalty(float takeOffPerc) { return JudgeTables().RS_take_off.CalculateParameter(takeOffPerc); }

float Judges::ReferenceNote(LandingType landing, float distance, const JumpProperties& jp, int kPoint, int hillSize,
                            float additionalBonus) {
    float bonus = CalculateDistanceBonusPoints(kPoint, hillSize, distance);
    float stab = CalcStabBonus(jp.min_stab, jp.avg_stab, jp.max_stab, DistToHillSize(distance, hillSize));
    float reference = 0;
    // A touch counts the distance bonus twice in both directions, a fall only when it is positive.
    // At half K, where the bonus is -1.5, a touch drops from 13 to 10 before stability while a
    // fall stays at 8.
    switch (landing) {
    case LandingType::TELEMARK: reference = 18 + bonus + stab; break;
    case LandingType::STANDARD: reference = 16 + bonus + stab; break;
    case LandingType::TOUCH: reference = 13 + 2 * bonus + stab; break;
    case LandingType::FALL: reference = 8 + 2 * std::max(bonus, 0.0f) + stab; break;
    default: reference = 0; break;
    }
    reference += additionalBonus;
    if (!jp.pro_mode) reference -= 0.3f;
    if (jp.take_off_perc < 1) reference -= TakeOffPenalty(jp.take_off_perc);
    return reference;
}

float Judges::NoteFromReference(float reference, float signedSpread) {
    return std::clamp(CommonFunctions::Round05(reference + signedSpread, true), 0.0f, 20.0f);
}

Notes Judges::GetNotes(LandingType landing, float distance, const JumpProperties& jp, int kPoint, int hillSize,
                       float additionalBonus, bool print) {
    float reference = ReferenceNote(landing, distance, jp, kPoint, hillSize, additionalBonus);
    if (print) {
        float bonus = CalculateDistanceBonusPoints(kPoint, hillSize, distance);
        float stab = CalcStabBonus(jp.min_stab, jp.avg_stab, jp.max_stab, DistToHillSize(distance, hillSize));
        Log::Info(FormatFloat(distance) + " : REFERENCE SCORE : " + FormatFloat(reference) + " BONDIST: " +
                  FormatFloat(bonus) + " : STAB: " + FormatFloat(stab) + " pro: " + (jp.pro_mode ? "True" : "False"));
    }
    // The ceiling lies half a point above the best note, so an excellent jump can absorb a small
    // deduction: 20.5 less 0.4 is 20.1 and still rounds to 20, where a ceiling of 20 would give
    // 19.5.
    reference = std::clamp(reference, 0.0f, 20.5f);
    Spread spread = SpreadOf(landing);
    std::vector<float> values;
    for (int judge = 0; judge < 5; ++judge) {
        // Size and sign are drawn separately for each judge, so the five notes scatter to both
        // sides of the reference independently.
        float s = CommonFunctions::RandomRangeExpSquare(spread.often, spread.rare);
        bool subtract = CommonFunctions::RandomRange(0.0f, 1.0f) >= 0.5f;
        values.push_back(NoteFromReference(reference, subtract ? -s : s));
    }
    return Notes(values);
}

float Judges::MetreValue(int kPoint) {
    // Each limit belongs to the next band: K 99 gives 2.0 a metre, K 100 gives 1.8.
    if (kPoint < 80) return 3.2f;
    if (kPoint < 100) return 2.0f;
    if (kPoint < 170) return 1.8f;
    return 1.2f;
}

float Judges::BasePoints(int kPoint) { return kPoint < 170 ? 60.0f : 120.0f; }

float Judges::JumpPoints(float distance, const Notes& notes, int kPoint, bool disqualified) {
    if (disqualified) return 0;
    // The distance is rounded before it is scored. On K 120, 130.7 m counts as 130.5, so counted
    // notes of 54 give 54 + 60 + 1.8 x 10.5 = 132.9.
    float d05 = CommonFunctions::Round05(distance);
    float points = notes.CountedSum() + BasePoints(kPoint) + MetreValue(kPoint) * (d05 - static_cast<float>(kPoint));
    return std::max(points, 0.0f);
}

float Judges::DistanceToBeat(float scoreToBeat, float myScore, int kPoint, const Notes& notes) {
    // JumpPoints turned round, with the points already held taken off first. On K 120, reaching
    // 132 from 0 with counted notes of 54 leaves 18 points, which is 10 m past K, so 130 m.
    float d = (scoreToBeat - myScore - notes.CountedSum() - BasePoints(kPoint)) / MetreValue(kPoint) +
              static_cast<float>(kPoint);
    return CommonFunctions::Round05(std::max(d, 0.0f));
}
