// A header opens with what it is for and who uses it (STYLE.md), so that a reader who opens it
// knows at once whether it is the one they look for: its first line is a comment, before the
// `#pragma once` and the includes.
#include "tests/architecture/source_tree.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

bool OpensWithItsPurpose(const std::string& text) {
    static const std::regex purpose(R"(^//[^\n]*[A-Za-z])");
    return std::regex_search(text, purpose, std::regex_constants::match_continuous);
}

TEST(HeaderPurpose, AHeaderOpensWithAComment) {
    const std::pair<const char*, bool> cases[] = {
        {"// The wind sources of a hill.\n#pragma once\n", true},
        {"// Store: the settings store.\n// More of it.\n#pragma once\n", true},
        {"#pragma once\n\n// The wind sources of a hill.\n", false},
        {"#include <vector>\n", false},
        {"\n// The wind sources of a hill.\n#pragma once\n", false},
        {"/* The wind sources of a hill. */\n#pragma once\n", false},
        {"//\n#pragma once\n", false},
        {"", false},
    };
    for (const auto& [text, opens] : cases) EXPECT_EQ(OpensWithItsPurpose(text), opens) << text;
}

TEST(HeaderPurpose, EveryHeaderOpensWithItsPurpose) {
    const std::vector<std::string> headers = FilesUnder(CodeFolders, {".h"});
    ASSERT_GT(headers.size(), 500u) << "no headers under " << SourceRoot();
    for (const SourceFile& header : Read(headers))
        if (!OpensWithItsPurpose(header.text))
            ADD_FAILURE() << header.path << " does not open with a comment saying what it is for and who uses it";
}

}  // namespace
