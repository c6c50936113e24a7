// Plain decimals ("-12.375") read without the general conversion. Their digits make an integer the
// type holds exactly and the power of ten that divides it is exact too, so the one division is
// correctly rounded: the value is the one a full conversion gives. Nearly every number of a venue
// or a model file is one, and the general conversion was most of reading them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// The powers of ten a double holds exactly, up to the most decimals a short decimal can have.
inline constexpr double ExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

namespace exact_decimal_detail {

// A plain decimal's parts as read from its start: its digits as one integer, how many stand before
// and after the point, and where the number's text ends.
struct Parts {
    uint64_t digits;
    std::ptrdiff_t whole, after;
    bool negative;
    const char* end;
};

// `atEnd(at)` tells whether the text ends at `at`. Nothing for a text that does not start with a
// plain decimal of at most `MostDigits` digits making an integer up to `LargestExact`.
template <std::ptrdiff_t MostDigits, uint64_t LargestExact, class AtEnd>
std::optional<Parts> Scan(const char* at, AtEnd atEnd) {
    const bool negative = !atEnd(at) && *at == '-';
    if (negative) ++at;
    // The whole part's digits, then the fraction's, each in a loop of its own: one test a digit.
    // Too many digits are refused below; an unsigned 64-bit sum wraps harmlessly before that.
    const auto isDigit = [&](const char* c) { return !atEnd(c) && static_cast<unsigned char>(*c - '0') < 10; };
    uint64_t digits = 0;
    const char* const start = at;
    for (; isDigit(at); ++at) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
    const std::ptrdiff_t whole = at - start;
    if (whole == 0) return std::nullopt;
    std::ptrdiff_t after = 0;
    if (!atEnd(at) && *at == '.') {
        const char* const point = ++at;
        for (; isDigit(at); ++at) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
        after = at - point;
        if (after == 0) return std::nullopt;
    }
    if (whole + after > MostDigits || digits > LargestExact) return std::nullopt;
    return Parts{digits, whole, after, negative, at};
}

template <class Real>
Real ValueOf(const Parts& parts) {
    // A whole number needs no division, which costs more than the rest of the conversion.
    const auto exact = static_cast<Real>(parts.digits);
    const Real value = parts.after > 0 ? exact / static_cast<Real>(ExactPowersOfTen[parts.after]) : exact;
    return parts.negative ? -value : value;
}

template <class Real>
inline constexpr std::ptrdiff_t MostDigitsOf = std::is_same_v<Real, float> ? 9 : 15;
template <class Real>
inline constexpr uint64_t LargestExactOf = std::is_same_v<Real, float> ? uint64_t{1} << 24 : uint64_t{1} << 53;

template <class Real, class AtEnd>
std::optional<Real> Read(const char* at, AtEnd atEnd) {
    static_assert(std::is_same_v<Real, float> || std::is_same_v<Real, double>);
    const std::optional<Parts> parts = Scan<MostDigitsOf<Real>, LargestExactOf<Real>>(at, atEnd);
    if (!parts || !atEnd(parts->end)) return std::nullopt;
    return ValueOf<Real>(*parts);
}

}  // namespace exact_decimal_detail

// Nothing for any other text (an exponent, a sign other than a leading "-", no digit before or
// after the point, too many digits), which is left to the full conversion.
template <class Real>
std::optional<Real> ExactShortDecimal(std::string_view text) {
    const char* const end = text.data() + text.size();
    return exact_decimal_detail::Read<Real>(text.data(), [end](const char* at) { return at == end; });
}

// The same of a text that ends at its zero byte, read without measuring it first.
template <class Real>
std::optional<Real> ExactShortDecimal(const char* text) {
    return exact_decimal_detail::Read<Real>(text, [](const char* at) { return *at == '\0'; });
}
