// The subsystems build on each other in one order and include one way, down. What a lower
// subsystem may reach above itself is only what is named below: plain records, enumerations, pure
// functions and hooks, never another subsystem's components.
#include "tests/architecture/source_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// In the order they build on each other; README.md "Architecture" says the same.
constexpr std::array<std::string_view, 12> Subsystems = {"foundation",   "hill",   "jumper",      "competition",
                                                         "presentation", "ui",     "terrain",     "creator",
                                                         "profile",      "online", "multiplayer", "devtools"};

// The headers a lower subsystem may include from a higher one.
const std::set<std::string> AllowedUpward = {
    // hill's records, the hill file's serialization and the hill store's catalogue and file
    // functions: data the settings and game modes carry, and stateless loaders of it.
    "hill/records/color_s.h",
    "hill/records/data_model.h",
    "hill/records/hill_complex_data.h",
    "hill/records/hill_data.h",
    "hill/records/hill_pick.h",
    "hill/records/vector2_s.h",
    "hill/records/vector3_s.h",
    "hill/file/custom_xml_serialization.h",
    "hill/file/hills_data.h",
    "hill/store/built_in_hills_refresh.h",
    "hill/store/game_meta_data.h",
    "hill/store/hill_loader_xml.h",
    "hill/store/hill_mini_data.h",
    // The open venue's record, which the scene controller saves and checks for.
    "hill/venue/hill_opened.h",
    // The jumper's records: the stored test jumps, what a jump knows of its hill, and the names of
    // the jumper's objects.
    "jumper/simulation/simulation_data.h",
    "jumper/physics/jump_hill.h",
    "jumper/physics/jumper_object_names.h",
    // Scoring as pure functions and records, and the match as plain data. The game loop that
    // walks the match reads it as data; the match calls back only down, into the loop, when the
    // match server forces a state (MatchStateManager::ForceState opens the loop's step for it,
    // and an online world cup's next hill). Nothing in the header is a component.
    "competition/match/match_model.h",
    "competition/scoring/judges.h",
    "competition/scoring/jump_properties.h",
    "competition/scoring/measurement_functions.h",
    // A custom tournament result as a value, which the player's progression stores and returns.
    "competition/tournament/tc_result_data.h",
    // The theme's colours.
    "presentation/themes/theme_controller.h",
    // The stored trophy pictures of custom tournaments, read by the tournament screens.
    "profile/inventory/awards_loader.h",
};

// 1 for foundation .. 12 for devtools; 0 for anything else (engine/, app/, a system header).
int Rank(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    const auto found = std::find(Subsystems.begin(), Subsystems.end(), top);
    return found == Subsystems.end() ? 0 : static_cast<int>(found - Subsystems.begin()) + 1;
}

// "file -> header" for every include of a higher subsystem's header that is not allowed.
std::vector<std::string> UpwardIncludes(const std::vector<SourceFile>& files) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
        std::istringstream lines(file.text);
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string header = match[1];
            if (Rank(header) > Rank(file.path) && !AllowedUpward.contains(header))
                found.push_back(file.path + " -> " + header);
        }
    }
    return found;
}

std::vector<SourceFile> GameFiles() { return Read(FilesUnder(Subsystems, {".h", ".cpp"})); }

TEST(IncludeDirection, OnlyAllowedHeadersAreReachedUpward) {
    struct Case {
        SourceFile file;
        bool flagged;
    };
    const Case cases[] = {
        // A hill file reaching a jumper component.
        {{"hill/venue/loader.cpp", "#include \"jumper/physics/jumper_body.h\"\n"}, true},
        {{"foundation/games/loop.cpp", "  #  include \"ui/dialogs/dialog_manager.h\"\n"}, true},
        {{"jumper/control/attempt.h", "#include <vector>\n#include \"devtools/console.h\"\n"}, true},
        // The match and the services are reached from below only through their hooks.
        {{"jumper/control/attempt.cpp", "#include \"online/services/synchronization.h\"\n"}, true},
        {{"competition/match/match.cpp", "#include \"multiplayer/client/networking_manager.h\"\n"}, true},
        // A plain record of a higher subsystem, an include downward or within, the engine.
        {{"hill/records/hill_data.h", "#include \"jumper/simulation/simulation_data.h\"\n"}, false},
        {{"terrain/maps/map.cpp", "#include \"hill/build/hill_properties.h\"\n"}, false},
        {{"hill/build/builder.cpp", "#include \"hill/venue/hill_complex_manager.h\"\n"}, false},
        {{"foundation/scenes/a.cpp", "#include \"engine/core/component.h\"\n"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpwardIncludes({c.file}).size(), c.flagged ? 1u : 0u) << c.file.path << ": " << c.file.text;
    }
}

TEST(IncludeDirection, TheGameIncludesOnlyDownwardOrAllowedHeaders) {
    const std::vector<SourceFile> files = GameFiles();
    ASSERT_GT(files.size(), 100u) << "no game sources under " << SourceRoot();
    for (const std::string& include : UpwardIncludes(files)) ADD_FAILURE() << include;
}

// An allowed header stays plain: it exists and declares no component.
TEST(IncludeDirection, EveryAllowedHeaderIsPlain) {
    for (const std::string& header : AllowedUpward) {
        const std::filesystem::path path = SourceRoot() / header;
        ASSERT_TRUE(std::filesystem::exists(path)) << header;
        EXPECT_EQ(ReadFile(path).find("public Component"), std::string::npos) << header;
    }
}

}  // namespace
