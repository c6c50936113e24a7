/*
 * Pins down the exact results of the shared helpers: rounding, number and text conversion, query
 * building, line breaks and small vector operations. Most tests run a table of inputs against
 * expected outputs, and the odd-looking rows are the ones that fix a rule, such as which way a
 * half goes. Text conversions are also tried under a foreign locale, because stored and sent
 * numbers must keep one form.
 */
#include "foundation/helpers/common_functions.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/helpers/my_math.h"
#include "foundation/helpers/points_functions.h"
#include "foundation/helpers/string_ext.h"
#include "foundation/helpers/vector_extension_methods.h"
#include "foundation/helpers/vector_functions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>

TEST(Rounding, Round05) {
    struct Case {
        float in;
        bool halves;
        float out;
    } cases[] = {{1.7f, false, 1.5f}, {-1.7f, false, -1.5f}, {1.49f, false, 1.0f}, {2.0f, false, 2.0f},
                 {1.25f, true, 1.0f}, {1.75f, true, 2.0f},   {0.75f, true, 1.0f},  {0.25f, true, 0.0f},
                 {1.6f, true, 1.5f},  {-1.25f, true, -1.0f}};
    for (const Case& c : cases) EXPECT_EQ(CommonFunctions::Round05(c.in, c.halves), c.out) << c.in << " " << c.halves;
}

// The float nearest 2.37 lies just below it, so a hundred times it cuts to 236 and gives 2.36. The
// row for 2.1 depends on float arithmetic: ten times 2.1f rounds up to 21 in float, but stays
// below 21 in double and would be cut to 2.0.
TEST(Rounding, Round01AndRound001TruncateInSinglePrecision) {
    struct Case {
        float in;
        float out01;
        float out001;
    } cases[] = {{2.37f, 2.3f, 2.36f}, {-2.37f, -2.3f, -2.36f}, {2.5f, 2.5f, 2.5f},
                 {2.1f, 2.1f, 2.09f},  {0.53f, 0.5f, 0.52f},    {1.05f, 1.0f, 1.04f}};
    for (const Case& c : cases) {
        EXPECT_EQ(CommonFunctions::Round01(c.in), c.out01) << c.in;
        EXPECT_EQ(CommonFunctions::Round001(c.in), c.out001) << c.in;
    }
}

// The results are those of adding 0.5 and dropping the fraction: 2.5 becomes 3.0 and gives 3,
// while -1.7 becomes -1.2 and gives -1, not -2.
TEST(Rounding, MyMathRoundMovesNegativesTowardZero) {
    struct Case {
        float in;
        int out;
    } cases[] = {{2.5f, 3}, {2.49f, 2}, {-0.4f, 0}, {-1.7f, -1}, {0.5f, 1}};
    for (const Case& c : cases) EXPECT_EQ(MyMath::Round(c.in), c.out) << c.in;
}

TEST(Rounding, ClampPrefersMaxWhenBoundsCross) {
    EXPECT_EQ(CommonFunctions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(CommonFunctions::Clamp(-1, 0, 3), 0);
    // The lower bound 4 is above the upper bound 2, a case std::clamp leaves undefined; here the
    // upper bound wins.
    EXPECT_EQ(CommonFunctions::Clamp(1, 4, 2), 2);
}

// Seven significant digits are kept and trailing zeros dropped. The exponent form starts below
// 0.0001 and at 10000000, with at least two exponent digits: 9999999 stays plain, while 12345678
// becomes 1.234568E+07.
TEST(InvariantText, FloatsInTheGeneralFormOfSevenDigits) {
    struct Case {
        float in;
        const char* out;
    } cases[] = {{17.262432f, "17.26243"},
                 {0.1f, "0.1"},
                 {0.00001f, "1E-05"},
                 {12345678.0f, "1.234568E+07"},
                 {10000000.0f, "1E+07"},
                 {9999999.0f, "9999999"},
                 {0.0001f, "0.0001"},
                 {-2.5f, "-2.5"},
                 {0.0f, "0"},
                 {100.0f, "100"},
                 {1.28f, "1.28"},
                 {123456.7f, "123456.7"},
                 {0.00012345f, "0.00012345"},
                 {3e38f, "3E+38"},
                 {1.5e-30f, "1.5E-30"}};
    for (const Case& c : cases) EXPECT_EQ(FloatToText(c.in), c.out) << c.out;
    EXPECT_EQ(FloatToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FloatToText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// The same form with fifteen digits: a whole number of fifteen digits stays plain, and one of
// sixteen is rounded and takes an exponent.
TEST(InvariantText, DoublesInTheGeneralFormOfFifteenDigits) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {{0.1, "0.1"},
                 {1.0 / 3.0, "0.333333333333333"},
                 {123456789012345.0, "123456789012345"},
                 {1234567890123456.0, "1.23456789012346E+15"},
                 {0.00001, "1E-05"},
                 {-7.25, "-7.25"}};
    for (const Case& c : cases) EXPECT_EQ(DoubleToText(c.in), c.out) << c.out;
    EXPECT_EQ(IntToText(-42), "-42");
}

namespace {
// A number format with a decimal comma and points between groups of three digits. Code that
// followed the global locale would show 1234567 as "1.234.567".
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(InvariantText, ReadingIgnoresTheMachineLocale) {
    // A locale with a decimal comma must not change anything: the C one where it is installed,
    // and always a C++ global one.
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    // The locale takes ownership of the facet, so the plain new needs no delete. The combined
    // locale has no name, so making it global leaves the C locale set above as it is. The previous
    // one is kept because the change affects the whole process and must be undone for later tests.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // Outer spaces, a leading plus and a missing leading zero are accepted. The whole text must be
    // a number, so "12a" gives nothing, and so do "inf" and "0x10", which strtof would take.
    struct Case {
        const char* in;
        std::optional<float> out;
    } cases[] = {{"12.5", 12.5f},         {"12,5", std::nullopt},        {" -0.25 ", -0.25f},   {"+3", 3.0f},
                 {"1E-05", 0.00001f},     {"1.234568E+07", 12345680.0f}, {".5", 0.5f},          {"", std::nullopt},
                 {"1.2.3", std::nullopt}, {"12a", std::nullopt},         {"--1", std::nullopt}, {"inf", std::nullopt},
                 {"0x10", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.in), c.out) << c.in;
    EXPECT_EQ(FloatToText(12.5f), "12.5");
    EXPECT_EQ(FloatToText(1234567.0f), "1234567");
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(TextToDouble("12.5"), 12.5);
    EXPECT_EQ(TextToDouble("12,5"), std::nullopt);
    // Infinity and NaN are read in the spelling FloatToText writes, so such values survive
    // storing.
    EXPECT_TRUE(std::isinf(*TextToFloat("-Infinity")));
    EXPECT_TRUE(std::isnan(*TextToFloat("NaN")));
    EXPECT_EQ(TextToInt("42"), 42);
    EXPECT_EQ(TextToInt(" -7"), -7);
    EXPECT_EQ(TextToInt("4.2"), std::nullopt);
    // Beyond the largest 32-bit int, 2147483647, there is no value rather than a wrapped one.
    EXPECT_EQ(TextToInt("3000000000"), std::nullopt);
}

// What survives is the text, not the exact float: 12345678 is written as 1.234568E+07, reads back
// as 12345680 and is written the same way again.
TEST(InvariantText, FloatTextReadsBackToTheSameSevenDigits) {
    for (float v : {17.262432f, 0.1f, 1e-5f, 12345678.0f, 250.75f, -0.003f}) {
        auto back = TextToFloat(FloatToText(v));
        ASSERT_TRUE(back);
        EXPECT_EQ(FloatToText(*back), FloatToText(v));
    }
}

// Special characters vanish without a replacement, so the spaces on both sides of "&" end up next
// to each other. A line feed and a carriage return each become a space, which makes two for
// "\r\n". The ASCII type also drops the accented letters, whereas the other type keeps them.
TEST(Texts, CleanString) {
    using T = CommonFunctions::StringCleanType;
    struct Case {
        const char* in;
        T type;
        const char* out;
    } cases[] = {{"ab@c#d", T::ONLY_CUT_SPECIAL, "abcd"},
                 {"<b>Tom's & Co</b>", T::ONLY_CUT_SPECIAL, "bToms  Co/b"},
                 {"Zażółć gęślą", T::ASCII, "Za gl"},
                 {"Zażółć", T::ONLY_CUT_SPECIAL, "Zażółć"},
                 {"a\nb", T::ASCII, "a b"},
                 {"a\nb", T::ONLY_CUT_SPECIAL, "a b"},
                 {"a\r\nb", T::ONLY_CUT_SPECIAL, "a  b"},
                 {"x\ry", T::ASCII, "x y"}};
    for (const Case& c : cases) EXPECT_EQ(CommonFunctions::CleanString(c.in, c.type), c.out) << c.in;
    EXPECT_EQ(CommonFunctions::CleanString("abc", static_cast<T>(7)), "");
}

TEST(Texts, LengthLimits) {
    std::string longText(200, 'x');
    EXPECT_EQ(CommonFunctions::NormalizeLength(longText, 128).size(), 128u);
    EXPECT_EQ(CommonFunctions::NormalizeLength("0123456789", 128), "0123456789");
    // The limit counts characters, not bytes: the two letters kept take four bytes in UTF-8, and a
    // cut by bytes would leave one.
    EXPECT_EQ(CommonFunctions::NormalizeLength("żółw", 2), "żó");
    EXPECT_THROW(CommonFunctions::NormalizeLength("abc", -1), std::invalid_argument);
    // Empty text comes back before the length is judged, so -1 throws only for the text with
    // content below.
    EXPECT_EQ(StringExt::Truncate("", -1), "");
    EXPECT_EQ(StringExt::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(StringExt::Truncate("ab", 3), "ab");
    EXPECT_THROW(StringExt::Truncate("abc", -1), std::invalid_argument);
}

TEST(Texts, NumberConversions) {
    EXPECT_EQ(CommonFunctions::ConvertRatingString("1234.56"), 1234);
    // A whole number without a point is refused, not read as 12.
    EXPECT_THROW(CommonFunctions::ConvertRatingString("12"), std::invalid_argument);
    EXPECT_THROW(CommonFunctions::ConvertRatingString("ab.cd"), std::invalid_argument);
    // The comma is the decimal sign and the point separates thousands, so "1.000" is 1000. Halves
    // go to the even neighbour: 12,5 gives 12 and 13,5 gives 14. Parentheses mean a negative
    // number: (2,5) is -2.5 and gives -2.
    struct Case {
        const char* in;
        int out;
    } cases[] = {{"12,5", 12}, {"13,5", 14}, {"2,4", 2}, {" 7 ", 7}, {"-3,6", -4}, {"(2,5)", -2}, {"1.000", 1000}};
    for (const Case& c : cases) EXPECT_EQ(CommonFunctions::ConvertStringValue(c.in), c.out) << c.in;
    EXPECT_THROW(CommonFunctions::ConvertStringValue("abc"), std::invalid_argument);
}

// FormatString and FormatStringIntArray join the pair as it stands, even with "&" in the value.
// The other three escape the whole pair, separators included: "&" becomes %26, "=" %3D and ","
// %2C, with a space as "+" and other characters as their UTF-8 bytes. Picking the wrong kind
// changes what is sent.
TEST(QueryPairs, Builders) {
    EXPECT_EQ(HelperFunctions::FormatString("item", "5"), "&item=5");
    EXPECT_EQ(HelperFunctions::FormatString("name", "a b&c"), "&name=a b&c");
    EXPECT_EQ(HelperFunctions::FormatStringIntArray("data", {1, 2, 3}), "&data=1,2,3");
    EXPECT_EQ(HelperFunctions::FormatStringIntArray("data", {}), "&data=");
    EXPECT_EQ(HelperFunctions::FormatStringInt("ids", {4, 5}), "%26ids%3D4%2C5");
    EXPECT_EQ(HelperFunctions::FormatStringFloat("d", {1.5f, 0.00001f}), "%26d%3D1.5%2C1E-05");
    EXPECT_EQ(HelperFunctions::FormatStringString("n", {"a b", "ż"}), "%26n%3Da+b%2C%C5%BC");
}

TEST(Texts, ServerLineBreaks) {
    EXPECT_EQ(HelperFunctions::ReplaceBRwithNewline("A<br/>B"), "A\r\nB");
    // Four spellings of the break count, the closing-tag forms among them, but upper case does
    // not.
    EXPECT_EQ(HelperFunctions::ReplaceBRwithNewline("1<br />2</ br>3</br>4"), "1\r\n2\r\n3\r\n4");
    EXPECT_EQ(HelperFunctions::ReplaceBRwithNewline("A<BR/>B"), "A<BR/>B");
    // A break next to other markup, and one a replaced break would seem to join.
    EXPECT_EQ(HelperFunctions::ReplaceBRwithNewline("a<<br/>b<br"), "a<\r\nb<br");
    EXPECT_EQ(HelperFunctions::ReplaceBRwithNewline("<br</br>/>"), "<br\r\n/>");
}

TEST(Points, AnglesAndDistances) {
    // The angle is that of the direction from the first point to the second, measured from the x
    // axis; pointing down gives a negative angle.
    EXPECT_FLOAT_EQ(PointsFunctions::PointsAngle({0, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(PointsFunctions::PointsAngle({0, 0}, {-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(PointsFunctions::PointsAngle({0, 0}, {1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(PointsFunctions::PointsAngleRad({0, 0}, {0, -1}), -1.5707964f);
    // Unless abs is set, the distance carries a sign: the same pair gives -13 one way and 13 the
    // other. With sides 3, 4 and 12 the length is 13, or 5 when z is left out.
    struct Case {
        bool abs, ignoreZ;
        float out;
    } cases[] = {{false, false, -13}, {false, true, -5}, {true, false, 13}, {true, true, 5}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PointsFunctions::PointsDistance(glm::vec3(0, 0, 0), glm::vec3(3, 4, 12), c.abs, c.ignoreZ),
                        c.out);
    EXPECT_FLOAT_EQ(PointsFunctions::PointsDistance(glm::vec3(3, 4, 12), glm::vec3(0, 0, 0), false, false), 13);
}

TEST(Points, RotateAndComponentEdits) {
    glm::vec2 r = VectorFunctions::Rotate({1, 0}, 90);
    // Compared with a tolerance, since the cosine of 90 degrees does not come out as exactly zero
    // in floating point.
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    // Replace sets a component, while Modify adds to it: 3 + 1 gives 4 in the next check.
    EXPECT_EQ(VectorExtensionMethods::ReplaceY(glm::vec3(1, 2, 3), 9), glm::vec3(1, 9, 3));
    EXPECT_EQ(VectorExtensionMethods::ModifyZ(glm::vec3(1, 2, 3), 1), glm::vec3(1, 2, 4));
    EXPECT_EQ(VectorExtensionMethods::ModifyX(glm::vec2(1, 2), -1), glm::vec2(0, 2));
    EXPECT_EQ(VectorExtensionMethods::xy(glm::vec3(1, 2, 3)), glm::vec2(1, 2));
    Vector2S p(1, 2);
    // The z of 5 plays no part, and the sum is a new value: p itself stays as it was.
    EXPECT_EQ(VectorExtensionMethods::Offset(p, Vector3S(1, 1, 5)), Vector2S(2, 3));
    EXPECT_EQ(p, Vector2S(1, 2));
}
