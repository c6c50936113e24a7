/*
 * Checks ParseJson and WriteJson with fixed texts, with round trips from one to the other, and
 * against the JSON library's own dump. Parsing gives an optional that is empty for broken text, so
 * the tests look at it before reading members. Writing gives compact text in member order, with
 * floats in a short form.
 */
#include "engine/serial/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(JsonParse, BrokenTextGivesNothing) {
    for (std::string_view text : {"", "{", "[1,]", "nul", "{\"a\":1} x", "{'a':1}", "\"\xFF\""})
        EXPECT_FALSE(ParseJson(text)) << text;
}

TEST(JsonParse, ReadsRecords) {
    auto json = ParseJson(R"({"items":[{"name":"Kamil","skill":0.85}],"count":1,"ok":true})");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["items"][0]["name"], "Kamil");
    EXPECT_EQ((*json)["items"][0]["skill"].get<float>(), 0.85f);
    EXPECT_EQ((*json)["count"], 1);
}

TEST(JsonWrite, CompactWithShortFloats) {
    Json json = {{"b", {true, nullptr, "x"}}, {"a", 1}, {"name", "Żółw"}};
    EXPECT_EQ(WriteJson(json), R"({"b":[true,null,"x"],"a":1,"name":"Żółw"})");
    // A float is written with the digits a float needs: 1.28f widened to double is about
    // 1.27999997, yet the text is 1.28. A double keeps what it needs, as 0.1 + 0.2 shows. JSON has
    // no spelling for NaN or infinity, so they become null.
    const std::pair<Json, const char*> numbers[] = {
        {1.28f, "1.28"},
        {-9.81f, "-9.81"},
        {1e-05f, "1e-05"},
        {3.0, "3.0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-7, "-7"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& [value, text] : numbers) EXPECT_EQ(WriteJson(value), text);
}

TEST(JsonWrite, RoundTripsFloatsAndDoubles) {
    Json json = {{"f", {1.28f, -9.81f, 1e-05f, 3.4028235e38f, 0.3f}}, {"d", {0.1 + 0.2, 1e300, 2.5}}};
    auto back = ParseJson(WriteJson(json));
    ASSERT_TRUE(back);
    for (size_t i = 0; i < json["f"].size(); ++i) EXPECT_EQ((*back)["f"][i].get<float>(), json["f"][i].get<float>());
    for (size_t i = 0; i < json["d"].size(); ++i) EXPECT_EQ((*back)["d"][i].get<double>(), json["d"][i].get<double>());
    EXPECT_TRUE((*back)["d"][2].is_number_float());
}

TEST(JsonParse, KeepsMemberOrderForWritingBack) {
    // The names are out of alphabetical order at both levels, so sorting them anywhere would
    // change the text.
    const std::string text = R"({"zeta":1,"alpha":{"y":2,"x":1},"mid":[]})";
    auto json = ParseJson(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(WriteJson(*json), text);
}

TEST(JsonWrite, BadUtf8IsReplacedNotThrown) {
    std::string written = WriteJson(Json(std::string("ab\xFF")));
    // The byte FF cannot occur in UTF-8; EF BF BD is U+FFFD, the replacement character.
    EXPECT_EQ(written, "\"ab\xEF\xBF\xBD\"");
}

TEST(JsonWrite, TextsAndKeysAreEscapedAsTheLibraryEscapesThem) {
    for (const std::string text :
         {"plain / text ~", "a \"quote\"", "back\\slash", "tab\tand\r\nline", "\x01\x7F", "Żółw", "ab\xFF", ""}) {
        const Json json = {{text, text}, {"n", -12345678901LL}};
        // An indent of -1 is the library's compact form. The replace handler is needed for
        // "ab\xFF", on which the default one throws.
        EXPECT_EQ(WriteJson(json), json.dump(-1, ' ', false, Json::error_handler_t::replace)) << text;
    }
}

}  // namespace
