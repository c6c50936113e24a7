// The game's one rule for turning numbers into text and back: the invariant culture ("." as
// the decimal point, "-" as the minus sign, no group separators), whatever the machine's
// locale. Texts that are stored, hashed (the hill hash) or sent to the server are built with
// these, so their exact form matters: a float keeps at most 7 significant digits, a double 15,
// and very small or very large values take the exponent form ("1E-05", "1.234568E+07").
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string FloatToText(float value);
std::string DoubleToText(double value);
std::string IntToText(long long value);

// The whole text must be one number; surrounding white space and a leading sign are allowed,
// a "," is not (it is neither a decimal point nor, in these plain readings, a group separator).
std::optional<float> TextToFloat(std::string_view text);
std::optional<double> TextToDouble(std::string_view text);
std::optional<int> TextToInt(std::string_view text);
