/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. The public functions are thin wrappers around two templates, except the fixed-decimal
 * and integer formatters, which fill their own buffers.
 */
#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus, so "+5" needs its sign removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range number sets the error, while "12abc" parses as 12 but stops before the end;
    // both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::string FormatShortest(T value) {
    // NaN and the infinities are spelled out here, since to_chars would write them as "nan" and
    // "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

}  // namespace

std::string FormatFloat(float value) { return FormatShortest(value); }
std::string FormatDouble(double value) { return FormatShortest(value); }

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return FormatDouble(value);
    // The largest double has 309 digits before the point, which leaves room for about 200
    // decimals. A result that doesn't fit falls back to the shortest form below.
    char buffer[512];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return FormatDouble(value);
    return std::string(buffer, end);
}

std::string FormatInt(int64_t value) {
    // The longest value, the int64_t minimum, takes 20 characters.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int64_t> ParseInt(std::string_view text) { return ParseWhole<int64_t>(text); }
