#include "foundation/helpers/number_pattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// What one section of a pattern asks for, read once before the digits are laid out.
struct Section {
    std::string_view text;
    size_t point = std::string_view::npos;  // the first "." or none
    int integerPlaces = 0;
    int leadingZeroPlaces = 0;  // integer places from the first "0" to the point: digits always shown
    int fractionPlaces = 0;
    int fractionZeroPlaces = 0;  // fraction places up to the last "0": decimals always shown

    explicit Section(std::string_view section) : text(section), point(section.find('.')) {
        const std::string_view whole = section.substr(0, point);
        const size_t firstZero = whole.find('0');
        for (size_t i = 0; i < whole.size(); ++i)
            if (IsPlaceholder(whole[i])) {
                ++integerPlaces;
                if (firstZero != std::string_view::npos && i >= firstZero) ++leadingZeroPlaces;
            }
        if (point == std::string_view::npos) return;
        for (size_t i = point + 1; i < section.size(); ++i)
            if (IsPlaceholder(section[i])) {
                ++fractionPlaces;
                if (section[i] == '0') fractionZeroPlaces = fractionPlaces;
            }
    }
};

// The magnitude's digits after rounding: the whole part without leading zeros ("" for zero) and
// exactly `decimals` fraction digits.
struct Digits {
    std::string whole;
    std::string fraction;
    bool IsZero() const {
        return whole.empty() && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    }
};

// Half to even on the shortest decimal text of the float, so the rounding sees the digits the
// player sees and not the binary neighbour below them.
Digits RoundedDigits(float magnitude, int decimals) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed).ptr;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t point = text.find('.');
    std::string whole(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
    std::string dropped;
    if (static_cast<int>(fraction.size()) > decimals) {
        dropped = fraction.substr(static_cast<size_t>(decimals));
        fraction.resize(static_cast<size_t>(decimals));
    }
    fraction.resize(static_cast<size_t>(decimals), '0');

    std::string kept = whole + fraction;
    bool up = false;
    if (!dropped.empty()) {
        const bool restIsZero = dropped.find_first_not_of('0', 1) == std::string::npos;
        const bool lastKeptOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        up = dropped[0] > '5' || (dropped[0] == '5' && (!restIsZero || lastKeptOdd));
    }
    if (up) {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    Digits digits;
    digits.fraction = kept.substr(kept.size() - static_cast<size_t>(decimals));
    digits.whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    digits.whole.erase(0, std::min(digits.whole.find_first_not_of('0'), digits.whole.size()));
    return digits;
}

std::string Lay(const Section& section, const Digits& digits) {
    std::string whole = digits.whole;
    if (static_cast<int>(whole.size()) < section.leadingZeroPlaces)
        whole.insert(0, static_cast<size_t>(section.leadingZeroPlaces) - whole.size(), '0');
    const int shown = static_cast<int>(whole.size());

    int lastDecimal = section.fractionZeroPlaces;
    for (int i = static_cast<int>(digits.fraction.size()); i > lastDecimal; --i)
        if (digits.fraction[static_cast<size_t>(i - 1)] != '0') lastDecimal = i;

    std::string out;
    const std::string_view text = section.text;
    const size_t wholeEnd = std::min(section.point, text.size());
    int place = 0;  // integer places met so far, from the left
    for (size_t i = 0; i < wholeEnd; ++i) {
        if (!IsPlaceholder(text[i])) {
            out += text[i];
            continue;
        }
        // Digits fill the places from the right; the leftmost place takes every digit left over.
        const int digit = shown - (section.integerPlaces - place);
        if (place == 0 && digit >= 0)
            out += whole.substr(0, static_cast<size_t>(digit) + 1);
        else if (digit >= 0)
            out += whole[static_cast<size_t>(digit)];
        ++place;
    }
    if (section.integerPlaces == 0) out += whole;
    if (section.point == std::string_view::npos) return out;
    if (lastDecimal > 0) out += '.';
    int decimal = 0;
    for (size_t i = section.point + 1; i < text.size(); ++i) {
        if (!IsPlaceholder(text[i])) {
            out += text[i];
            continue;
        }
        if (decimal < lastDecimal) out += digits.fraction[static_cast<size_t>(decimal)];
        ++decimal;
    }
    return out;
}

std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    while (sections.size() < 2) {
        const size_t end = pattern.find(';', start);
        if (end == std::string_view::npos) break;
        sections.push_back(pattern.substr(start, end - start));
        start = end + 1;
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

}  // namespace

std::string NumberPattern::Format(float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::vector<std::string_view> sections = Sections(pattern);
    const bool negative = std::signbit(value);
    const Section chosen(sections[negative && sections.size() > 1 ? 1 : 0]);
    const Digits digits = RoundedDigits(std::fabs(value), chosen.fractionPlaces);
    // A value that rounds to zero shows as zero: by the zero pattern when there is one, and never
    // with a minus sign.
    if (digits.IsZero()) {
        const Section zero(sections.size() > 2 ? sections[2] : sections[0]);
        return Lay(zero, RoundedDigits(0, zero.fractionPlaces));
    }
    if (negative && sections.size() == 1) return '-' + Lay(chosen, digits);
    return Lay(chosen, digits);
}
