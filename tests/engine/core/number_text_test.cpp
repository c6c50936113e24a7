/*
 * Checks that numbers survive the trip to text and back, that the C locale has no say in it, and
 * which texts the parsers refuse.
 */
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

TEST(NumberText, FloatsRoundTripInTheirShortestForm) {
    for (float v : {0.0f, 0.1f, 1.28f, -12.5f, 3.4028235e38f, 1e-7f, 123456.789f}) {
        std::string text = FormatFloat(v);
        auto back = ParseFloat(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, v) << text;
    }
    EXPECT_EQ(FormatFloat(1.28f), "1.28");
    EXPECT_EQ(FormatFloat(0.7f), "0.7");
    EXPECT_EQ(FormatFixed(2.345, 1), "2.3");
    EXPECT_EQ(FormatInt(-42), "-42");
}

TEST(NumberText, ParsingIgnoresTheMachineLocale) {
    // A comma-decimal locale must change nothing; it may not exist on every machine.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(ParseDouble("12.5"), 12.5);
    EXPECT_EQ(FormatDouble(12.5), "12.5");
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"12.5", true},  {" 7 ", true}, {"+3", true},   {"-0.25", true},  {"1e3", true},
                 {"12,5", false}, {"", false},   {"abc", false}, {"1.2.3", false}, {"5x", false}};
    for (auto& c : cases) EXPECT_EQ(ParseDouble(c.text).has_value(), c.valid) << c.text;
    // 2147483648 is one past the largest 32-bit signed value, so the result has to be wider than
    // that.
    EXPECT_EQ(ParseInt("2147483648"), 2147483648LL);
    EXPECT_FALSE(ParseInt("1.5"));
}

}  // namespace
