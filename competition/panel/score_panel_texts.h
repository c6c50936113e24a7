// ScorePanelTexts: how the score panel writes a distance, a note, a place and the points; pure,
// so that the panel and its tests share one formatting.
#pragma once

#include "jumper/states/jumper_types.h"

#include <string>

namespace ScorePanelTexts {

// The stored DISTANCE_ROUNDING: 1 cuts to 0.1 m, 2 cuts down to 0.5 m, anything else keeps two
// decimals. A negative distance (no jump yet) is an empty label.
std::string Distance(float meters, int rounding);
// A note with one decimal; with `emptyWhenNone` a note of 0 or less is an empty label.
std::string Note(float value, bool emptyWhenNone);
// Without simulated rivals a place means nothing, so it reads "?".
std::string Place(int place, bool gameWithSimulation);
std::string Points(float points);
// The heading of a jump's distance column: "1ST" or "2ND", or what ended the jump when it was a
// fall ("FALL") or a disqualification ("DSQ"), so that the player reads why it scored so little.
std::string JumpHeading(int series, LandingType landing);
// "Next athlete: " before the name, the words joined by single blanks, the last word upper-cased
// and bold.
std::string AthleteName(const std::string& prefix, const std::string& name);

}  // namespace ScorePanelTexts
