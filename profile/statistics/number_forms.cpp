/*
 * Turns the panel's numbers into short texts and into rich text with a coloured change mark.
 * FormatValue writes the value with one of the two number forms and the size of the change with
 * the third.
 */
#include "profile/statistics/player_panel_manager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Whole(long long v) { return std::to_string(v); }
// Takes the value counted in tenths and keeps its last digit: 1250000 gives whole 1 and tenth 12,
// so "1.2".
std::string Tenths(long long whole, long long tenth) { return Whole(whole) + "." + Whole(tenth % 10); }

}  // namespace

std::string PlayerPanelManager::IntTextFormatter(int value) {
    const long long m = std::llabs(static_cast<long long>(value));
    if (m >= 1000000000) return "INF+";
    if (m >= 10000000) return Whole(m / 1000000) + "M";
    if (m >= 1000000) return Tenths(m / 1000000, m / 100000) + "M";
    if (m >= 100000) return Whole(m / 1000) + "K";
    if (m >= 10000) return Tenths(m / 1000, m / 100) + "K";
    return Whole(m);
}

// Shortens one step earlier than the long form: 250000 reads "0.2M" and 1250 reads "1.2K". A
// negative value passes every threshold and is written out in full with its sign.
std::string PlayerPanelManager::IntTextFormatterXD(int value) {
    const long long v = value;
    if (v >= 1000000000) return "INF+";
    if (v >= 1000000) return Whole(v / 1000000) + "M";
    if (v >= 100000) return Tenths(v / 1000000, v / 100000) + "M";
    if (v >= 10000) return Whole(v / 1000) + "K";
    if (v >= 1000) return Tenths(v / 1000, v / 100) + "K";
    return Whole(v);
}

std::string PlayerPanelManager::IntTextFormattersECOND(int value) {
    // The magnitude is taken in 64 bits and capped, because the smallest int has no positive
    // counterpart in 32 bits.
    return IntTextFormatterXD(
        static_cast<int>(std::min<long long>(std::llabs(static_cast<long long>(value)), INT32_MAX)));
}

std::string PlayerPanelManager::Hex(glm::vec4 colour) {
    // Six digits and the terminating zero; clamping each channel to 0..1 keeps it at two digits.
    // Alpha is dropped.
    char out[7];
    const auto channel = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    std::snprintf(out, sizeof out, "%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
    return out;
}

PlayerPanelManager::ValueTexts PlayerPanelManager::FormatValue(glm::vec4 textColour, int current, int previous,
                                                               bool reverseDifference, bool formatShort,
                                                               bool hasBottomDesc) {
    // A previous value of 0 means there is nothing to compare with. Otherwise a drop is positive,
    // as suits places: from 15 to 12 gives 3, shown in green. Values where more is better pass
    // reverseDifference.
    long long d = previous == 0 ? 0 : static_cast<long long>(previous) - current;
    if (reverseDifference) d = -d;
    const std::string value =
        "<color=#" + Hex(textColour) + ">" + (formatShort ? IntTextFormatterXD(current) : IntTextFormatter(current));
    if (d == 0) return {value, ""};
    // The leading ">" closes the colour tag that is opened just before the marker is appended.
    const std::string marker = d > 0 ? "><sprite=2 tint=1><size=32><space=3>" : "><sprite=1 tint=1><size=32><space=3>";
    const std::string change =
        "<voffset=11><color=#" + Hex(d > 0 ? green : red) + marker +
        IntTextFormattersECOND(static_cast<int>(std::clamp<long long>(d, -INT32_MAX, INT32_MAX))) + "</size>";
    if (hasBottomDesc) return {value, change};
    return {value + change, ""};
}
