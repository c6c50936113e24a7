// Area competition/scoring: distance measurement, style notes and points.
// Judges: the five judges' style notes of a jump and the points that follow from the distance, the
// hill's K point and the counted notes. Used by the rating of the player's jump, the computer jump
// generator, the competitor's score and the hill's distance-to-beat marker.
#pragma once

#include "competition/scoring/jump_properties.h"
#include "competition/scoring/notes.h"
#include "jumper/states/jumper_types.h"

class Judges {
public:
    static constexpr float StabilitybonusMax = 1;

    // Five notes, multiples of 0.5 in 0..20, scattered around a reference note for the landing.
    static Notes GetNotes(LandingType landing, float distance, const JumpProperties& jp, int kPoint, int hillSize,
                          float additionalBonus, bool print);
    // The reference note the judges scatter around, before clamping to 0..20.5.
    static float ReferenceNote(LandingType landing, float distance, const JumpProperties& jp, int kPoint, int hillSize,
                               float additionalBonus);
    // A jump below half K costs 1.5, one at 92 % of HS nothing, one at 120 % of HS or more gains 1.
    static float CalculateDistanceBonusPoints(int kPoint, int hillSize, float distance);
    static float CalcStabBonus(float minStab, float avgStab, float maxStab, float distToHillSize);
    static float DistToHillSize(float distance, int hillSize);
    static float TakeOffPenalty(float takeOffPerc);
    // One note from a reference and a signed spread: the nearest multiple of 0.5 (halves to even),
    // in 0..20.
    static float NoteFromReference(float reference, float signedSpread);

    // Metres are worth more on small hills; ski-flying hills start from 120 points.
    static float MetreValue(int kPoint);
    static float BasePoints(int kPoint);
    // The points of a jump: counted notes + base + metre value x (distance to 0.5 m below - K);
    // never negative, 0 when disqualified.
    static float JumpPoints(float distance, const Notes& notes, int kPoint, bool disqualified);
    // The distance (to 0.5 m below, at least 0) that reaches `scoreToBeat` with these notes.
    static float DistanceToBeat(float scoreToBeat, float myScore, int kPoint, const Notes& notes);
};
