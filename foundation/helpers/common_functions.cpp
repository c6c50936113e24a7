/*
 * Gathers rounding, text cleaning, number parsing and random draws. Two random states live here:
 * one generator behind the RandomRange family, and a separate stream that hands out seeds through
 * SourceSeed. Both start from the system's random device, and SeedRandom restarts both so that a
 * run can be repeated. The parsers throw std::invalid_argument on text they cannot read.
 */
#include "foundation/helpers/common_functions.h"

#include "engine/core/log.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/helpers/random_mine.h"

#include <cmath>
#include <optional>
#include <random>
#include <stdexcept>

namespace {

// Created on first use, so it is ready even for a caller that runs during static initialisation.
RandomMine& Uniform() {
    static RandomMine uniform(static_cast<int>(std::random_device{}()));
    return uniform;
}

// The stream the game's own generators take their seeds from, and how often it was restarted.
struct SeedStream {
    std::mt19937 stream{std::random_device{}()};
    int restarts = 0;
};

SeedStream& Seeds() {
    static SeedStream seeds;
    return seeds;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A decimal in the currency style: spaces around, a leading or trailing sign or parentheses,
// group separators in the whole part, one decimal point.
std::optional<double> ReadDecimal(std::string_view text, char point, char group) {
    // With ',' as point and '.' as group, "1.234,50-" loses its trailing minus, becomes "1234.50"
    // and returns -1234.5.
    text = TrimSpaces(text);
    bool negative = false;
    // The size check keeps a lone "(" from being taken as a pair. Parentheses mean a negative
    // amount.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = TrimSpaces(text.substr(1, text.size() - 2));
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = TrimSpaces(text.substr(1));
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text = TrimSpaces(text.substr(0, text.size() - 1));
    }
    std::string plain;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            plain += c;
            seenDigit = true;
        } else if (c == point && !seenPoint) {
            plain += '.';
            // Group marks are skipped without checking that they split the digits into threes. One
            // before the first digit or after the point makes the text unreadable.
            seenPoint = true;
        } else if (c == group && !seenPoint && seenDigit) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // Rejects empty text, a bare sign and a bare point.
    if (!seenDigit) return std::nullopt;
    auto value = TextToDouble(plain);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// Gives the byte offset just after the first `count` UTF-8 characters, or the text's size if it
// has fewer. In "aé" (three bytes) a count of 1 gives 1 and a count of 2 gives 3.
size_t CodePointOffset(std::string_view text, size_t count) {
    size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --count;
    }
    return i;
}

}  // namespace

float CommonFunctions::Clamp(float value, float min, float max) {
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}

float CommonFunctions::Round05(float val, bool halves_round) {
    float v = val + val;
    // nearbyint sends ties to the even number by default: 1.25 doubles to 2.5, becomes 2 and
    // returns 1.0. Without this step the cast below cuts instead, so 1.3 gives 1.0 rather than
    // 1.5.
    if (halves_round) v = static_cast<float>(std::nearbyint(static_cast<double>(v)));
    return static_cast<float>(static_cast<int>(v)) * 0.5f;
}

float CommonFunctions::Round01(float val) {
    float x = val * 10.0f;
    // The cast cuts towards zero: 1.27 gives 1.2 and -1.27 gives -1.2.
    return static_cast<float>(static_cast<int>(x)) / 10.0f;
}

float CommonFunctions::Round001(float val) {
    float x = val * 100.0f;
    return static_cast<float>(static_cast<int>(x)) / 100.0f;
}

std::string CommonFunctions::CleanString(std::string_view input_string, StringCleanType type) {
    std::string spaced;
    // Done before filtering, because the ASCII filter would drop line breaks and run the words on
    // both sides together.
    for (char c : input_string) spaced += (c == '\n' || c == '\r') ? ' ' : c;
    std::string result;
    switch (type) {
    case StringCleanType::ASCII:
        for (char c : spaced)
            if (c >= 0x20 && c <= 0x7E) result += c;
        return result;
    case StringCleanType::ONLY_CUT_SPECIAL:
        // Bytes of multi-byte characters pass here, while the ASCII case drops them.
        for (char c : spaced)
            if (c != '@' && c != '&' && c != '\'' && c != '<' && c != '>' && c != '#') result += c;
        return result;
    }
    return "";
}

std::string CommonFunctions::NormalizeLength(std::string_view str, int maxLength) {
    // A negative length cast to size_t would become huge and cut nothing.
    if (maxLength < 0) throw std::invalid_argument("maxLength");
    return std::string(str.substr(0, CodePointOffset(str, static_cast<size_t>(maxLength))));
}

int CommonFunctions::ConvertRatingString(std::string_view value) {
    if (value.size() < 3) throw std::invalid_argument("rating text too short");
    // The last three characters are dropped without being looked at: "1520.75" gives 1520.
    auto number = TextToInt(value.substr(0, value.size() - 3));
    if (!number) throw std::invalid_argument("rating text is not a number");
    return *number;
}

int CommonFunctions::ConvertStringValue(std::string_view value) {
    // The comma is tried as decimal point first, so "1.500" reads as 1500. Text starting with a
    // dot fails that reading, having no digit before the group mark, and the second reading takes
    // the dot as the decimal point.
    std::optional<double> read = ReadDecimal(value, ',', '.');
    if (read) {
        Log::Info("CONVERT 1");
    } else if ((read = ReadDecimal(value, '.', '.'))) {
        Log::Info("CONVERT 2");
    }
    // Ties go to the even number by default: "2,5" gives 2 and "3,5" gives 4.
    if (read) return static_cast<int>(std::nearbyint(*read));
    auto plain = TextToInt(value);
    if (!plain) throw std::invalid_argument("not a number");
    return *plain;
}

float CommonFunctions::RandomRange(float min, float max) { return Uniform().RandomRange(min, max); }

// Restarts both random states from one seed. The count rises even when the seed is the same, so a
// caller that remembers Seedings can tell that a restart happened.
void CommonFunctions::SeedRandom(int seed) {
    Uniform() = RandomMine(seed);
    Seeds().stream.seed(static_cast<uint32_t>(seed));
    ++Seeds().restarts;
}

// Advances the stream, so successive calls give successive seeds.
uint32_t CommonFunctions::SourceSeed() { return Seeds().stream(); }

int CommonFunctions::Seedings() { return Seeds().restarts; }

float CommonFunctions::RandomRangeExpQuad(float often, float rare) {
    float r = RandomRange(0.0f, 1.0f);
    // The fourth power pushes draws towards 0 and so towards `often`: with often 10 and rare 20, a
    // draw of 0.5 gives 0.0625 and returns 10.625.
    float q = static_cast<float>(std::pow(static_cast<double>(r), 4.0));
    return often - (often - rare) * q;
}

float CommonFunctions::RandomRangeExpSquare(float often, float rare) {
    float r = RandomRange(0.0f, 1.0f);
    // Cubes the draw, a milder pull towards `often`: the same 0.5 gives 0.125 and returns 11.25.
    float q = static_cast<float>(std::pow(static_cast<double>(r), 3.0));
    return often - (often - rare) * q;
}
