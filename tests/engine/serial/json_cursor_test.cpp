// The cursor accepts exactly the texts the JSON library accepts, and reads numbers and strings to
// the values the library gives.
#include "engine/serial/json_cursor.h"
#include "engine/serial/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Skip walks over one whole value. AtEnd must hold as well, or "{} x" would pass on the strength
// of its first value.
bool CursorAccepts(std::string_view text) {
    JsonCursor cursor(text);
    return cursor.Skip() && cursor.AtEnd();
}

// No verdict is written down here: ParseJson gives the expected one for each text, so the two
// readers can only agree or disagree.
TEST(JsonCursor, AcceptsWhatTheLibraryAccepts) {
    // The last four texts are built with an explicit length because they hold NUL bytes. Made from
    // a plain literal, the view would stop at the first NUL and the byte under test would be lost.
    const std::string_view texts[] = {
        "",
        " ",
        "{}",
        "[]",
        " { } ",
        "[[],{}]",
        R"({"a":[1,2,{"b":null}],"c":true,"d":false})",
        "\xEF\xBB\xBF{}",
        "{",
        "}",
        "[",
        "[1,]",
        "[,1]",
        "{,}",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({1:1})",
        "[1 2]",
        "{} {}",
        "{} x",
        "nul",
        "nulll",
        "tru",
        "True",
        "'a'",
        R"("a)",
        "\"a\tb\"",
        R"("\u00e9\n\/")",
        R"("\ud83d\ude00")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\u12")",
        R"("\x")",
        "\"\xC3\xA9\"",
        "\"\xFF\"",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "0",
        "-0",
        "01",
        "-01",
        "1.",
        ".1",
        "1.5e",
        "1e+5",
        "1E-5",
        "+1",
        "-",
        "1e400",
        "-1e400",
        "1e-400",
        "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000001",
        "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000",
        std::string_view("[1]\0", 4),
        std::string_view("[1]\0x", 5),
        std::string_view("[1\0]", 4),
        std::string_view("\"a\0\"", 4)};
    for (std::string_view text : texts) EXPECT_EQ(CursorAccepts(text), ParseJson(text).has_value()) << text;
}

// Single changes to a model-like text: each one is accepted or refused as the library does.
TEST(JsonCursor, ChangedTextsAreJudgedAsTheLibraryJudgesThem) {
    // The text mixes names, an escape, nested number arrays, a negative number, an exponent and
    // the three literals, so that a random edit can land in any of these.
    const std::string base =
        R"({"name":"M","meshes":{"A":{"vertices":[[0.5,-1,2e-3],[1,1,1]],"triangles":[0,1,1]}},)"
        R"("nodes":[{"name":"R\u00e9","parent":-1,"position":[1,2,3],"mesh":"A","x":[true,false,null]}]})";
    // The last two characters are a UTF-8 continuation byte and a lead byte. The base is pure
    // ASCII, so a single edit that brings in either of them leaves broken UTF-8.
    const std::string alphabet = "{}[],:\"\\-+.eE0123456789 tfnu\x80\xC3";
    // The standard fixes the output of mt19937 for a given seed, so a text that fails will turn up
    // again in the next run.
    std::mt19937 random(19);
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = base;
        const size_t at = random() % text.size();
        const char c = alphabet[random() % alphabet.size()];
        // Replace, erase or insert one character. A replacement may draw the character already
        // there, which leaves the base as it was.
        switch (random() % 3) {
        case 0: text[at] = c; break;
        case 1: text.erase(at, 1); break;
        default: text.insert(at, 1, c); break;
        }
        const bool accepted = ParseJson(text).has_value();
        refused += accepted ? 0 : 1;
        // ASSERT ends the test at the first disagreement, which prints one text instead of
        // possibly thousands.
        ASSERT_EQ(CursorAccepts(text), accepted) << text;
    }
    // These bounds watch the test itself. If nearly all of the 4000 texts were refused, or nearly
    // all accepted, agreement would say little about the cursor.
    EXPECT_GT(refused, 1000);
    EXPECT_LT(refused, 3900);
}

// Reads a text that must be one number and nothing more. GoogleTest's ASSERT macros need a void
// function, so the checks are EXPECTs and the number is returned even after a failure.
JsonNumber CursorNumber(const std::string& text) {
    JsonCursor cursor(text);
    JsonNumber number;
    EXPECT_TRUE(cursor.ReadNumber(number)) << text;
    EXPECT_TRUE(cursor.AtEnd()) << text;
    return number;
}

// Compares kind, float value and, for signed integers, the exact value with what the library reads
// from the same text.
void ExpectSameNumber(const std::string& text) {
    const std::optional<Json> json = ParseJson(text);
    ASSERT_TRUE(json) << text;
    const JsonNumber number = CursorNumber(text);
    EXPECT_EQ(number.IsInteger(), json->is_number_integer()) << text;
    // The bits are compared because == takes -0.0 and 0.0 as equal, though their bits are
    // 0x80000000 and 0.
    EXPECT_EQ(std::bit_cast<uint32_t>(number.AsFloat()), std::bit_cast<uint32_t>(json->get<float>())) << text;
    // The library keeps an integer without a minus sign as unsigned and still calls it an integer.
    // The exact comparison is therefore for texts with a minus, such as -9223372036854775808, the
    // lowest int64_t.
    if (json->is_number_integer() && !json->is_number_unsigned()) {
        EXPECT_EQ(number.integer, json->get<int64_t>()) << text;
    }
}

// The listed numbers sit at the edges of the types: 16777217 is 2^24 + 1, the first whole number a
// float cannot hold; 9223372036854775807 and 18446744073709551615 are the highest int64_t and
// uint64_t, each followed by its successor; 3.4028235e38 is the largest float; 2e-324 is less than
// half the smallest double and rounds to zero.
TEST(JsonCursor, NumbersReadAsTheLibraryReadsThem) {
    for (const char* text : {"0",
                             "-0",
                             "-0.0",
                             "1",
                             "-1",
                             "0.5",
                             "1e3",
                             "1E+3",
                             "2.5e-3",
                             "0.0001",
                             "123456789",
                             "16777217",
                             "9223372036854775807",
                             "-9223372036854775808",
                             "9223372036854775808",
                             "18446744073709551615",
                             "18446744073709551616",
                             "-9223372036854775809",
                             "1.7976931348623157e308",
                             "4.9e-324",
                             "2e-324",
                             "1e-400",
                             "-1e-400",
                             "0.30000000000000004",
                             "3.4028235e38",
                             "3.4028236e38",
                             "1.17549435e-38",
                             "1e-45"})
        ExpectSameNumber(text);
    std::mt19937_64 random(7);
    // 64 bytes are ample: the magnitudes stay below 2^39, so even %.4f needs at most a sign, 12
    // digits, a point and 4 decimals.
    char buffer[64];
    for (int i = 0; i < 20000; ++i) {
        // A 53-bit draw over 2^53 is an exact fraction in [0, 1), which is then scaled by 2^-40 to
        // 2^39. A draw of 2^52 gives 0.5, and with an exponent of 10 the value is 512.
        const double value = std::ldexp(static_cast<double>(random() % (1ull << 53)) / (1ull << 53),
                                        static_cast<int>(random() % 80) - 40) *
                             (random() % 2 ? 1 : -1);
        // 17 significant digits identify a double and 9 a float. The fixed form has no exponent,
        // while the %g forms may have one, or may drop the point and give an integer text.
        for (const char* format : {"%.17g", "%.4f", "%.9g", "%g"}) {
            std::snprintf(buffer, sizeof buffer, format, value);
            ExpectSameNumber(buffer);
        }
    }
}

// Short plain decimals take a quicker way than a full conversion; the double must be the same.
TEST(JsonCursor, PlainDecimalsReadAsAFullConversionReadsThem) {
    // Takes std::from_chars as the full conversion. An ASSERT in here leaves the lambda and not
    // the test, so the remaining texts are still tried.
    auto expectExact = [](const std::string& text) {
        double expected = 0;
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), expected).ec, std::errc()) << text;
        const JsonNumber number = CursorNumber(text);
        // The kind is settled before real is compared. Each text passed in has a decimal point, so
        // none may come back as an integer.
        ASSERT_EQ(number.kind, JsonNumber::Kind::REAL) << text;
        EXPECT_EQ(std::bit_cast<uint64_t>(number.real), std::bit_cast<uint64_t>(expected)) << text;
    };
    // Several of these come in pairs one digit apart, around the 15 decimal digits that a double
    // is sure to keep. 9007199254740993.0 is 2^53 + 1, which no double holds, so it has to be
    // rounded.
    for (const char* text : {"0.0", "-0.0", "0.1", "-0.0235", "0.000000000000001", "0.0000000000000001",
                             "999999999999999.0", "9999999999999999.0", "123456789012345.6", "0.123456789012345",
                             "0.1234567890123456", "9007199254740993.0", "1.5e2", "-2.5E-3"})
        expectExact(text);
    std::mt19937_64 random(11);
    for (int i = 0; i < 50000; ++i) {
        // 1 to 17 digits, so that the random texts fall on both sides of 15.
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 2 ? "-" : "";
        std::string body;
        for (int d = 0; d < digits; ++d) body += static_cast<char>('0' + random() % 10);
        // The point goes after at least one digit, since JSON has no ".5". It may also land at the
        // end, where a 0 is then added: "042" with point 3 becomes "042.", then "042.0", and loses
        // its leading zero to give "42.0".
        const size_t point = 1 + random() % static_cast<size_t>(digits);
        body.insert(point, 1, '.');
        if (body.back() == '.') body += '0';
        // A leading zero is JSON only alone before the point.
        while (body.size() > 1 && body[0] == '0' && body[1] != '.') body.erase(0, 1);
        expectExact(text + body);
    }
}

TEST(JsonCursor, StringsReadAsTheLibraryReadsThem) {
    for (const char* text : {R"("plain")", R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u0041\u00e9\u20ac\ud83d\ude00")",
                             "\"\xC5\xBB\xC3\xB3\xC5\x82w \xF0\x9F\x98\x80\"", R"("")"}) {
        JsonCursor cursor(text);
        std::string read;
        EXPECT_TRUE(cursor.ReadString(read) && cursor.AtEnd()) << text;
        EXPECT_EQ(read, ParseJson(text)->get<std::string>()) << text;
    }
}

// Shows the order of calls a reader keeps: Begin, then a Next call before each value, then the
// value itself, until Next answers false.
TEST(JsonCursor, MembersAndElementsComeInOrder) {
    JsonCursor cursor(R"( {"a": [1, "x"], "b": {}} )");
    std::string key, text;
    JsonNumber number;
    ASSERT_TRUE(cursor.BeginObject() && cursor.NextMember(key));
    EXPECT_EQ(key, "a");
    ASSERT_TRUE(cursor.BeginArray() && cursor.NextElement() && cursor.ReadNumber(number));
    EXPECT_EQ(number.integer, 1);
    ASSERT_TRUE(cursor.NextElement() && cursor.ReadString(text));
    EXPECT_EQ(text, "x");
    // This false is the end of the array. It also takes the closing bracket, so the next call goes
    // on with the outer object.
    EXPECT_FALSE(cursor.NextElement());
    ASSERT_TRUE(cursor.NextMember(key));
    EXPECT_EQ(key, "b");
    // Peek tells the kind and leaves the value in place; Skip then takes the whole object.
    EXPECT_EQ(cursor.Peek(), JsonCursor::Kind::OBJECT);
    ASSERT_TRUE(cursor.Skip());
    EXPECT_FALSE(cursor.NextMember(key));
    // Next answers false both at the end and after an error, so Failed is what tells the two
    // apart.
    EXPECT_FALSE(cursor.Failed());
    EXPECT_TRUE(cursor.AtEnd());
}

// An array of floats is read whole, the cursor left after it; any other array fails it.
TEST(JsonCursor, FloatArraysOfExactlyTheirCountRead) {
    struct Case {
        const char* text;
        // The number of floats asked for, which may differ from the number in the text.
        int count;
        bool reads;
    };
    // Each array stands inside an outer one, and in the cases that read a 4 follows it, which
    // shows where the cursor was left.
    const Case cases[] = {
        {"[[1, 2.5, -3e1], 4]", 3, true},
        {"[[ 1 ,2.5,-3e1 ] ,4]", 3, true},
        {"[[], 4]", 0, true},
        {"[[1, 2.5], 4]", 3, false},
        {"[[1, 2.5, -3e1, 0], 4]", 3, false},
        {"[[1, 2.5,], 4]", 3, false},
        {"[[, 1, 2.5], 4]", 3, false},
        {"[[1 2.5 -3e1], 4]", 3, false},
        {"[[1, [2.5], -3e1], 4]", 3, false},
        {"[[1, 2.5, -3e1", 3, false},
        {"[[1], 4]", 0, false},
        {"[[], 4]", 1, false},
    };
    for (const Case& c : cases) {
        JsonCursor cursor(c.text);
        // Room for three floats, the largest count in the cases.
        float values[3] = {};
        JsonNumber after;
        ASSERT_TRUE(cursor.BeginArray() && cursor.NextElement()) << c.text;
        EXPECT_EQ(cursor.ReadFloats(values, c.count), c.reads) << c.text;
        // A refused array is an error for the whole cursor, not an answer after which the reader
        // may try something else.
        EXPECT_EQ(cursor.Failed(), !c.reads) << c.text;
        if (!c.reads) continue;
        // The cases that read three floats all spell the same values: -3e1 is -30.
        if (c.count == 3) {
            EXPECT_EQ(std::vector<float>(values, values + 3), (std::vector<float>{1, 2.5f, -30})) << c.text;
        }
        ASSERT_TRUE(cursor.NextElement() && cursor.ReadNumber(after)) << c.text;
        EXPECT_EQ(after.integer, 4);
        EXPECT_FALSE(cursor.NextElement());
        EXPECT_TRUE(cursor.AtEnd()) << c.text;
    }
}

// A float in an array takes the float its number gives, to the bit, whichever way it was read; a
// number the reader refuses fails the array too.
TEST(JsonCursor, FloatArraysHoldTheFloatsOfTheirNumbers) {
    // Reads the text once alone and once as the single element of an array, and wants the same
    // verdict and the same float from both.
    auto expectSame = [](const std::string& text) {
        JsonCursor alone(text);
        JsonNumber number;
        // AtEnd counts as part of the verdict, so it does not matter whether a text like "1.2.3"
        // is refused by the number itself or by what is left behind it.
        const bool numberReads = alone.ReadNumber(number) && alone.AtEnd();
        const std::string inArray = "[" + text + "]";
        JsonCursor array(inArray);
        float value = 0;
        ASSERT_EQ(array.ReadFloats(&value, 1) && array.AtEnd(), numberReads) << text;
        if (numberReads) {
            EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(number.AsFloat())) << text;
        }
    };
    for (const char* text : {"0",
                             "-0",
                             "-0.0",
                             "0.0",
                             "7",
                             "-7",
                             "0.5",
                             "-0.038",
                             "01",
                             "00",
                             "-",
                             "1.",
                             ".5",
                             "1.2.3",
                             "1e3",
                             "-2.5E-3",
                             "1.5e",
                             "16777217",
                             "16777217.0",
                             "999999999999999",
                             "9999999999999999",
                             "999999999999999.9",
                             "9007199254740993",
                             "9007199254740993.0",
                             "0.000000000000001",
                             "0.0000000000000001",
                             "3.4028236e38",
                             "0.30000000000000004"})
        expectSame(text);
    std::mt19937_64 random(13);
    for (int i = 0; i < 50000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string body;
        for (int d = 0; d < digits; ++d) body += static_cast<char>('0' + random() % 10);
        // The point may fall at 0 or past the last digit, and then none is put in, so whole
        // numbers are tried too. "0123" with point 2 becomes "01.23" and then "1.23"; with point 0
        // it becomes "123".
        const size_t point = random() % static_cast<size_t>(digits + 1);
        if (point > 0 && point < body.size()) body.insert(point, 1, '.');
        while (body.size() > 1 && body[0] == '0' && body[1] != '.') body.erase(0, 1);
        expectSame((random() % 2 ? "-" : "") + body);
    }
}

// Asking for a number where a string stands is an error that stays: the cursor reports it
// afterwards and does not count as being at the end.
TEST(JsonCursor, AValueOfAnotherKindFailsTheCursor) {
    JsonCursor cursor(R"(["x"])");
    JsonNumber number;
    ASSERT_TRUE(cursor.BeginArray() && cursor.NextElement());
    EXPECT_FALSE(cursor.ReadNumber(number));
    EXPECT_TRUE(cursor.Failed());
    EXPECT_FALSE(cursor.AtEnd());
}

}  // namespace
