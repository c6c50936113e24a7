// TypedNumber: what a player typed into a property cell, read as a number. The cell may still show
// its unit, multiplier sign or name ("12.5 m", "x1.5", "TRANSPARENT 1"), so everything but the
// digits, a leading minus and the first point is dropped before reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TypedNumber {
public:
    // A "," counts as the decimal point (a phone keyboard may offer only that one); then every
    // character but digits, "-" and "." goes, every "-" but a first character, every "." but the
    // first.
    static std::string Clean(std::string_view text);
    // The cleaned text as a float; nothing when no number is left ("L&R", "-", ".").
    static std::optional<float> Read(std::string_view text);
};
