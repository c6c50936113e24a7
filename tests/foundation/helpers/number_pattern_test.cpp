/*
 * Checks how numbers are shown through digit patterns and how halves are rounded to the even
 * neighbour, which the patterns rely on. One table drives the main test; the others cover a
 * foreign locale, values that are not finite and the rounding function by itself.
 */
#include "foundation/helpers/number_pattern.h"
#include "foundation/helpers/even_rounding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace {

// One row: the pattern, the number given to it and the exact text expected.
struct PatternCase {
    const char* pattern;
    float value;
    const char* shown;
};

// Every pattern the hill creator's cells use, with the rounding and the sections they rely on.
const PatternCase PatternCases[] = {
    {"0", 7, "7"},
    {"0", 2.5f, "2"},  // half to even
    {"0", 3.5f, "4"},
    {"0", -2.5f, "-2"},
    {"0", 0, "0"},
    {"0", -0.4f, "0"},  // rounds to zero: no minus sign
    {"0", 100000000000.0f, "99999997952"},
    {"0.0", 0.1f, "0.1"},
    {"0.0", 7, "7.0"},
    {"0.0", 0.25f, "0.2"},
    {"0.0", 0.35f, "0.4"},  // 0.35f prints as 0.35 and rounds as the player reads it
    {"0.00", 50.01f, "50.01"},
    {"0.00", 50.009f, "50.01"},
    {"0.00", 0.125f, "0.12"},
    {"0.00", 0.375f, "0.38"},
    {"0.00", 99.995f, "100.00"},
    {"0.00", -99.99f, "-99.99"},
    {"0.00", -0.001f, "0.00"},
    {"0.0# m", 12.5f, "12.5 m"},
    {"0.0# m", 12.25f, "12.25 m"},
    {"0.0# m", 12, "12.0 m"},
    {"0.0# m", 0.125f, "0.12 m"},
    {"0.0# m", -999, "-999.0 m"},
    {"+#;-#;0", 5, "+5"},
    {"+#;-#;0", -20, "-20"},
    {"+#;-#;0", 0, "0"},
    {"+#;-#;0", 0.4f, "0"},  // rounds to zero: the zero pattern
    {"+#;-#;0", -0.4f, "0"},
    {"+#;-#;0", 1.5f, "+2"},
    {"#x0", 3, "x3"},
    {"#x0", 12, "1x2"},  // the leftmost place takes the digits beyond the others
    {"#x0.0", 1.5f, "x1.5"},
    {"#x0.0", 0.05f, "x0.0"},
    {"#x0.0", 0, "x0.0"},
    {"#x0.00", -1.5f, "-x1.50"},
    {"#x0.00", 9.99f, "x9.99"},
    {"#x00.00", 5, "x05.00"},
    {"#x00.00", -99.99f, "-x99.99"},
    {"#x00.00", 123.456f, "1x23.46"},
};

// In "#x00.00" the places fill from the right, so 123.456 rounds to 123.46, puts 23 after the x
// and leaves 1 before it. A sign goes in front of the whole pattern. The row with 100000000000
// shows 99999997952 because that is the nearest float.
TEST(NumberPattern, ShowsEachPatternWithHalvesRoundedToEven) {
    for (const PatternCase& c : PatternCases)
        EXPECT_EQ(NumberPattern::Format(c.value, c.pattern), c.shown) << c.pattern << " " << c.value;
}

// Swaps the decimal point for a comma, so that output following the global locale would differ.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberPattern, KeepsThePointWhateverTheLocale) {
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    // The locale owns the new facet. The old one is put back at the end, as the setting is shared
    // by the whole process.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(NumberPattern::Format(1.5f, "0.00"), "1.50");
    EXPECT_EQ(NumberPattern::Format(12.5f, "0.0# m"), "12.5 m");
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}

TEST(NumberPattern, NamesValuesThatAreNoNumbers) {
    EXPECT_EQ(NumberPattern::Format(std::numeric_limits<float>::quiet_NaN(), "0.00"), "NaN");
    EXPECT_EQ(NumberPattern::Format(-std::numeric_limits<float>::infinity(), "0"), "-Infinity");
}

// Scaled by the decimals, 0.125 is 12.5 hundredths and goes to 12, while -0.375 is -37.5 and goes
// to -38. Values that are not exact halves go to the nearest step.
TEST(RoundHalfToEven, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        int decimals;
        float out;
    } cases[] = {{2.5f, 0, 2},       {3.5f, 0, 4},        {-2.5f, 0, -2},        {7.5f, 0, 8},        {6.5f, 0, 6},
                 {0.125f, 2, 0.12f}, {50.01f, 2, 50.01f}, {50.0149f, 2, 50.01f}, {-0.375f, 2, -0.38f}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfToEven(c.in, c.decimals), c.out) << c.in << " " << c.decimals;
}

}  // namespace
