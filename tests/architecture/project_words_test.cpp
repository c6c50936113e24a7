// The code speaks the game's own language. Names, comments, scripts and file names never speak of
// the documents the game was planned from: not by their title, whole or cut short as a word or a
// part of a name, and not by their numbered sections or files (the self-test below spells each
// form out). The words that merely hold those letters ("special", "inspect", "spectator",
// "timespec", "a part of the hill") are the game's own.
#include "tests/architecture/source_tree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// This file names the words it looks for.
constexpr std::string_view ThisFile = "tests/architecture/project_words_test.cpp";

// A name's parts as its words: "HillKinds" is Hill and Kinds, "HTTPKind" HTTP and Kind,
// "entry_kind" entry and kind, "timespec" one word.
std::vector<std::string> NameParts(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    const auto close = [&] {
        if (!part.empty()) parts.push_back(part);
        part.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            close();
            continue;
        }
        const bool upper = std::isupper(c);
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        const bool startsWord = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1])) && i + 1 < name.size() &&
                                std::islower(static_cast<unsigned char>(name[i + 1]));
        if (upper && (afterLower || startsWord)) close();
        part += static_cast<char>(std::tolower(c));
    }
    close();
    return parts;
}

// The project's own words that a line holds.
std::vector<std::string> OwnWords(const std::string& line) {
    static const std::set<std::string> ownNameParts = {
        "s"
        "pec",
        "s"
        "pecs",
        "s"
        "pecification",
        "s"
        "pecifications"};
    static const std::regex name("[A-Za-z0-9_]+");
    static const std::regex numbered(
        R"(\bParts?\s+[0-9]+\.[0-9]+|\bparts?\s+[0-9]+\.[0-9]{3}\b|(^|[^A-Za-z])[Pp]ieces?[-_]?[0-9]+\b)");
    std::vector<std::string> found;
    std::string lower = line;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Most lines hold none of the letters; the regular expressions are for those that do.
    if (lower.find("s"
                   "pec") != std::string::npos) {
        for (std::sregex_iterator it(line.begin(), line.end(), name), end; it != end; ++it) {
            for (const std::string& part : NameParts(it->str()))
                if (ownNameParts.contains(part)) found.push_back(it->str());
        }
    }
    if (lower.find("part") == std::string::npos && lower.find("piece") == std::string::npos) return found;
    for (std::sregex_iterator it(line.begin(), line.end(), numbered), end; it != end; ++it) {
        const std::string word = it->str();
        found.push_back(word.substr(word.find_first_of("Pp")));
    }
    return found;
}

TEST(ProjectWords, OnlyTheProjectsOwnWordsTrip) {
    // Split literals, so that this file does not hold the words it looks for.
    const char* const trips[] = {
        "struct EntrySpec {",
        "using EntrySpecs = std::vector<EntrySpec>;",
        "HillSpec hill;",
        "#include \"creator/registry/entry_spec.h\"",
        "// as the s"
        "pec says",
        "// Specs of the hill.",
        "const int SPEC_VERSION = 2;",
        "// the s"
        "pecification's rule",
        "// P"
        "art 3.101: the wind",
        "// P"
        "arts 4.2 and 4.3",
        "// see p"
        "art 3.101",
        "// p"
        "iece-02 holds the jumper",
        "piece_3",
        "data/Hills/venue_p"
        "iece-02.json",
        "HTTPSpec",
    };
    const char* const passes[] = {
        "bool isSpecialType = false;",
        "// specific to the hill, speculative at best",
        "inspect(respect, perspective);",
        "bool isSpectator;",
        "SPECTATE,",
        "timespec now{};",
        "specularColor, spectrum",
        "// a part of the hill, the first part",
        "int partCount = 3;",
        "// the parts 2 and 3 of the in-run",
        "// part 1.5 m below",
        "// one convex piece, cut into pieces",
        "std::string special_tab_bar;",
    };
    for (const char* line : trips) EXPECT_FALSE(OwnWords(line).empty()) << line;
    for (const char* line : passes) EXPECT_TRUE(OwnWords(line).empty()) << line;
}

// The code, the CMake files, the tools and the README, read line by line.
std::vector<std::string> TextFiles() {
    std::vector<std::string> paths = CodeFiles();
    std::vector<std::string_view> buildFolders(CodeFolders.begin(), CodeFolders.end());
    buildFolders.insert(buildFolders.end(), {"game", "cmake"});
    for (const std::string& path : FilesUnder(buildFolders, {".txt", ".cmake"}))
        if (path.ends_with("/CMakeLists.txt") || path.ends_with(".cmake")) paths.push_back(path);
    for (const std::string& path : FilesUnder(std::vector<std::string_view>{"tools"}, {})) paths.push_back(path);
    paths.insert(paths.end(), {"CMakeLists.txt", "README.md"});
    return paths;
}

TEST(ProjectWords, TheCodeUsesNone) {
    const std::vector<std::string> paths = TextFiles();
    ASSERT_GT(paths.size(), 1000u) << "no code under " << SourceRoot();
    for (const SourceFile& file : Read(paths)) {
        if (file.path == ThisFile) continue;
        std::istringstream lines(file.text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            for (const std::string& word : OwnWords(line))
                ADD_FAILURE() << file.path << ":" << number << ": \"" << word << "\" in: " << line;
        }
    }
}

TEST(ProjectWords, NoFileNameUsesOne) {
    std::vector<std::string_view> folders(CodeFolders.begin(), CodeFolders.end());
    folders.insert(folders.end(), {"game", "cmake", "data"});
    const std::vector<std::string> paths = FilesUnder(folders, {});
    ASSERT_GT(paths.size(), 1000u) << "no files under " << SourceRoot();
    for (const std::string& path : paths)
        for (const std::string& word : OwnWords(path)) ADD_FAILURE() << path << ": \"" << word << "\"";
}

}  // namespace
