// The loose lookups: a key contained in field 0, every such value in order, and the sections of
// the tournament list behind backslash and "a".
#include "online/replies/key_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::literals;
using Texts = std::vector<std::string>;

TEST(KeyLookup, FieldZeroThatContainsTheKeyAnywhereMatches) {
    const std::string_view reply = "RES:\0XRES:Y\tfirst\r\0\0RES:\tsecond\tmore\0RE S:\tnot"sv;
    // The lone "RES:" has no value and is passed over; "XRES:Y" holds the key.
    EXPECT_EQ(FindKeyValueInResponse(reply, "RES:", '\0', '\t'), "first");
    EXPECT_EQ(FindKeyValuesInResponse(reply, "RES:", '\0', '\t'), (Texts{"first", "second"}));
    EXPECT_EQ(FindKeyValueInResponse(reply, "TID:", '\0', '\t'), std::nullopt);
    EXPECT_EQ(FindKeyValuesInResponse(reply, "TID:", '\0', '\t'), Texts{});
}

TEST(KeyLookup, FindHeaderTakesTheFirstSectionThatOpensWithTheHeaderExactly) {
    struct Case {
        std::string_view input;
        std::optional<Texts> pieces;
    };
    const Case cases[] = {
        {"LIST:\0a\\aCODE:\0r1\0r2\\aCODE:\0r3"sv, Texts{"r1", "r2"}},
        {"CODE:"sv, Texts{}},
        {"CODE:\0"sv, Texts{""}},
        // Later in a section, in another case, or behind the bell character: not a section's header.
        {"LIST:\0CODE:\0r1"sv, std::nullopt},
        {"code:\0r1"sv, std::nullopt},
        {"LIST:\aCODE:\0r1"sv, std::nullopt},
        {""sv, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindHeader(c.input, "CODE:", "\0"sv), c.pieces) << c.input;
}

}  // namespace
