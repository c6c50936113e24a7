// The generated files under data/ are what their generators write today: each generator runs
// again into a scratch folder, and every file it writes must equal the one in data/ byte for byte,
// and data/ must hold no file in the generator's folders that it no longer writes. So a changed
// generator cannot leave stale data behind. The venues' generator runs the tool's make-venues and
// simulate (which flies the stored test jumps), the sounds, backgrounds and home pictures the tool's
// make-sounds, make-backgrounds and make-home-pictures; the rest are the Python scripts under tools/.
#include "tests/support/shell_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a generator owns under data/: every file below `path` (a folder, or a single file) whose
// name ends in `suffix`.
struct Owned {
    std::string path;
    std::string suffix;
};

struct Generator {
    const char* name;
    // The script a developer runs to remake the files.
    const char* regenerate;
    // Shell commands run from the repository's root; OUT stands for the scratch data folder, TOOL
    // for skijump-tool and JOBS for the simulation's number of processes.
    std::vector<std::string> commands;
    std::vector<Owned> owned;
};

std::set<std::string> FilesBelow(const fs::path& root, const Owned& owned) {
    std::set<std::string> files;
    const fs::path start = root / owned.path;
    const auto add = [&](const fs::path& file) {
        const std::string relative = file.lexically_relative(root).generic_string();
        if (relative.ends_with(owned.suffix)) files.insert(relative);
    };
    if (fs::is_regular_file(start)) add(start);
    if (!fs::is_directory(start)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start)) {
        if (entry.is_regular_file()) add(entry.path());
    }
    return files;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One line for every file that differs from data/, that data/ lacks, or that data/ still holds in
// the generator's folders though the generator no longer writes it; empty when they agree.
std::string CompareWithData(const fs::path& made, const fs::path& data, const std::vector<Owned>& owned) {
    std::string report;
    const std::set<std::string> written = FilesBelow(made, {"", ""});
    for (const std::string& file : written) {
        if (!fs::exists(data / file))
            report += "not in data/: " + file + "\n";
        else if (FileBytes(made / file) != FileBytes(data / file))
            report += "differs from data/: " + file + "\n";
    }
    for (const Owned& o : owned) {
        for (const std::string& file : FilesBelow(data, o)) {
            if (!written.contains(file)) report += "in data/ but no longer written: " + file + "\n";
        }
    }
    return report;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("skijump-" + name + "-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path path;
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const std::vector<Generator>& Generators() {
    static const std::vector<Generator> generators = {
        {"venues",
         "tools/venues/generate",
         {"mkdir -p OUT/Complexes", "TOOL make-venues tools/venues/venues.json OUT/Complexes",
          "TOOL simulate --jobs JOBS --in OUT/Complexes --out OUT/Complexes"},
         {{"Complexes", ""}}},
        {"sounds", "tools/sounds/generate", {"TOOL make-sounds OUT"}, {{"", ".ogg"}}},
        {"backgrounds", "tools/backgrounds/generate", {"TOOL make-backgrounds OUT"}, {{"Backgrounds", ""}}},
        {"home_pictures",
         "tools/home_pictures/generate",
         {"TOOL make-home-pictures OUT"},
         {{"HomeCards", ""}, {"HomeTiles", ""}}},
        {"competitors",
         "tools/competitors/generate_default_list.py",
         {"python3 tools/competitors/generate_default_list.py OUT"},
         {{"ListPlayers/default.json", ""}}},
        {"flags",
         "tools/flags/generate_flags.py",
         {"python3 tools/flags/generate_flags.py OUT/Flags_v2"},
         {{"Flags_v2", ""}}},
        {"jumper_model",
         "tools/jumper_model/generate_jumper_model.py",
         {"python3 tools/jumper_model/generate_jumper_model.py OUT"},
         {{"Models/Jumper.json", ""}, {"Animations/Jumper", ""}}},
        {"sprites",
         "tools/sprites/generate_sprites.py",
         {"python3 tools/sprites/generate_sprites.py OUT"},
         {{"Sprites", ""}, {"Icons", ""}, {"Start", ""}}},
        {"terrain_objects",
         "tools/terrain_objects/generate_terrain_objects.py",
         {"python3 tools/terrain_objects/generate_terrain_objects.py OUT"},
         {{"TerrainP", ""}}},
    };
    return generators;
}

void PrintTo(const Generator& generator, std::ostream* out) { *out << generator.name; }

class GeneratedData : public testing::TestWithParam<Generator> {};

TEST_P(GeneratedData, WritesWhatDataHolds) {
    const Generator& generator = GetParam();
    const fs::path data = SKIJUMP_SOURCE_DATA_DIR;
    const ScratchFolder scratch(std::string("generated-") + generator.name);
    const fs::path& out = scratch.path;
    // Half the cores: the rest of the suite runs beside it.
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
    for (std::string command : generator.commands) {
        ReplaceAll(command, "OUT", '\'' + out.string() + '\'');
        ReplaceAll(command, "TOOL", std::string("'") + SKIJUMP_TOOL + "'");
        ReplaceAll(command, "JOBS", std::to_string(jobs));
        const CommandRun ran = RunCommand("cd '" + data.parent_path().string() + "' && " + command + " 2>&1");
        ASSERT_EQ(ran.status, 0) << command << "\n" << ran.out;
    }
    const std::string report = CompareWithData(out, data, generator.owned);
    EXPECT_TRUE(report.empty()) << "data/ is not what the " << generator.name << " generator writes; remake it with "
                                << generator.regenerate << " and commit the files:\n"
                                << report;
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratedData, testing::ValuesIn(Generators()),
                         [](const testing::TestParamInfo<Generator>& generator) { return generator.param.name; });

// A scratch "data/" against a scratch generator's output that changes one byte of one file, adds
// one file and leaves out one: each is named, and files outside the generator's folders are not.
TEST(GeneratedDataComparison, NamesTheChangedTheNewAndTheStaleFiles) {
    const ScratchFolder dataFolder("compare-data"), madeFolder("compare-made");
    const fs::path &data = dataFolder.path, &made = madeFolder.path;
    const auto write = [](const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    };
    for (const fs::path& root : {data, made}) {
        write(root / "Complexes/hcd_48.xml", "<venue K20/>");
        write(root / "Sounds/Clap.ogg", "OggS-clap");
        write(root / "Btndefault.ogg", "OggS-button");
    }
    write(data / "Fonts/Game.ttf", "font");
    EXPECT_EQ(CompareWithData(made, data, {{"Complexes", ""}, {"", ".ogg"}}), "");

    write(made / "Sounds/Clap.ogg", "OggS-clop");
    write(made / "Complexes/hcd_99.xml", "<venue K90/>");
    write(data / "Sounds/Old.ogg", "OggS-old");
    EXPECT_EQ(CompareWithData(made, data, {{"Complexes", ""}, {"", ".ogg"}}),
              "not in data/: Complexes/hcd_99.xml\n"
              "differs from data/: Sounds/Clap.ogg\n"
              "in data/ but no longer written: Sounds/Old.ogg\n");
}

}  // namespace
