/*
 * Turns numbers, landings and names into label texts without keeping any state. The results table
 * uses the same distance format as the score panel, so a change here shows in both.
 */
#include "competition/panel/score_panel_texts.h"

#include "engine/core/number_text.h"
#include "foundation/helpers/common_functions.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace ScorePanelTexts {

std::string Distance(float meters, int rounding) {
    // A distance of 0 is still written; a negative one alone gives the empty label.
    if (meters < 0) return "";
    if (rounding == 1) return FormatFixed(CommonFunctions::Round01(meters), 1) + " m";
    if (rounding == 2) return FormatFixed(CommonFunctions::Round05(meters), 1) + " m";
    return FormatFixed(meters, 2) + " m";
}

std::string Note(float value, bool emptyWhenNone) {
    // A value of 0 gives "" with the flag and "0.0" without it.
    if (emptyWhenNone && value <= 0) return "";
    return FormatFixed(value, 1);
}

std::string Place(int place, bool gameWithSimulation) { return gameWithSimulation ? std::to_string(place) : "?"; }

std::string Points(float points) { return FormatFixed(points, 1); }

std::string JumpHeading(int series, LandingType landing) {
    if (landing == LandingType::FALL) return "FALL";
    if (landing == LandingType::DSQ) return "DSQ";
    return series == 0 ? "1ST" : "2ND";
}

std::string AthleteName(const std::string& prefix, const std::string& name) {
    std::istringstream words(name);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    // A name of blanks alone has no last word to mark, and back() needs at least one.
    if (parts.empty()) return prefix;
    std::string last = parts.back();
    // The parameter is unsigned because toupper must not be given a negative char. It works byte
    // by byte.
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::toupper(c); });
    parts.back() = "<b>" + last + "</b>";
    std::string joined;
    // No blank goes before the first word: "anna  de lind" becomes "anna de <b>LIND</b>".
    for (const std::string& part : parts) joined += (joined.empty() ? "" : " ") + part;
    return prefix + joined;
}

}  // namespace ScorePanelTexts
