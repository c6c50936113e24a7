/*
 * Turns numbers into locale-independent text and reads them back. Writing a real number goes
 * through GeneralText, which takes rounded digits and an exponent from std::to_chars and lays them
 * out itself. Reading strips white space and one sign, then requires std::from_chars to consume
 * everything that is left. Unreadable text gives an empty optional, not an exception.
 */
#include "foundation/helpers/invariant_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The general format: `precision` significant digits, trailing zeros dropped, fixed notation
// while the decimal exponent lies in [-4, precision), else d.dddE+XX with at least two exponent
// digits.
std::string GeneralText(double value, bool isFloat, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which therefore prints without a sign.
    if (value == 0) return "0";

    char buffer[64];
    // Scientific form puts one digit before the point, so precision - 1 decimals make exactly
    // precision significant digits.
    std::to_chars_result written =
        isFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                std::chars_format::scientific, precision - 1)
                : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));

    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Splits the text at the exponent: the float 1234.56 arrives as "1.234560e+03" and becomes the
    // digits "123456" with exponent 3, later laid out as "1234.56".
    size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string result = negative ? "-" : "";
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            size_t whole = static_cast<size_t>(exponent) + 1;
            // Puts back zeros that were dropped as trailing: 1200 has the digits "12" and exponent
            // 3, so whole is 4 and two zeros follow.
            if (digits.size() <= whole) {
                result += digits + std::string(whole - digits.size(), '0');
            } else {
                result += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        } else {
            // For 0.05 the digit is "5" and the exponent -2, so one zero goes in after the point.
            result += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        return result;
    }
    result += digits.substr(0, 1);
    if (digits.size() > 1) result += '.' + digits.substr(1);
    result += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) result += '0';
    result += std::to_string(magnitude);
    return result;
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
std::optional<T> ReadReal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // std::from_chars takes no leading plus, so the sign is removed here and applied at the end.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "NaN" && !negative) return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // Refuses a second sign; std::from_chars would otherwise accept the remaining minus of "--5".
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    // Keeps out spellings such as "inf" and "nan", which std::from_chars would read.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Trailing characters and values outside the range of T both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::string FloatToText(float value) { return GeneralText(value, true, 7); }
std::string DoubleToText(double value) { return GeneralText(value, false, 15); }
std::string IntToText(long long value) { return std::to_string(value); }

std::optional<float> TextToFloat(std::string_view text) { return ReadReal<float>(text); }
std::optional<double> TextToDouble(std::string_view text) { return ReadReal<double>(text); }

std::optional<int> TextToInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    // The wider type holds 2147483648, the magnitude of INT_MIN, which is one more than an int can
    // store. The range check therefore has to follow the negation.
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}
