/*
 * Checks that ResetProcessState brings the game's mutable statics back to their start values, once
 * by reading the sources as text and once by running the reset. GameFolders and SourcesOf gather
 * the files, and FindMutableStatics and FindResets pick out the statics and the Reset() bodies.
 * Regular expressions then follow a chain: a static is named in a Reset() body, and that Reset()
 * is called from a state file whose own function the app's reset calls. A static that no Reset()
 * names fails unless Exempts lists it.
 */
#include "app/process_state.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/venue/hill_opened.h"
#include "tests/app/static_scanner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Root = fs::path(SKIJUMP_SOURCE_DATA_DIR).parent_path();

// Statics that hold no value from program start to return to.
struct Exempt {
    // Relative to Root with forward slashes, as generic_string() writes it. A file that moves
    // needs its entry changed too, or its static no longer counts as exempt.
    const char* file;
    const char* name;
};
const Exempt Exempts[] = {
    // A random source seeded once from the device: each start draws a new seed.
    {"foundation/startup/intro1.cpp", "source"},
    // The seed stream, restarted by SeedRandom, and the generators that reseed from it after
    // each restart (SeededSource).
    {"foundation/helpers/common_functions.cpp", "seeds"},
    {"foundation/games/game_data.cpp", "source"},
    {"foundation/games/game_mode_manager.cpp", "source"},
    {"hill/venue/hill_complex_manager.cpp", "engine"},
    {"competition/match/match_model.cpp", "source"},
    {"foundation/helpers/i_list_extensions.cpp", "rng"},
    // A copy of the file being read, replaced at the start of every read.
    {"hill/file/custom_xml_serialization.cpp", "currentSource"},
    // One weak handle per keeper class, which reads as null once the world of its object ended.
    {"foundation/startup/generic_singleton.h", "instance"},
};

bool IsExempt(const std::string& file, const std::string& name) {
    for (const Exempt& e : Exempts)
        if (file == e.file && name == e.name) return true;
    return false;
}

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// as statics or resets that are not found.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's folders: the subsystems the game library is built from, and the app.
std::vector<std::string> GameFolders() {
    std::smatch match;
    const std::string cmake = Read(Root / "game" / "CMakeLists.txt");
    std::vector<std::string> folders = {"app"};
    // The list may run over several lines, since [^)]* also matches line breaks. Names that are
    // not folders under Root are dropped, because the directory walk in SourcesOf throws on a path
    // that does not exist.
    if (std::regex_search(cmake, match, std::regex("set\\(SUBSYSTEMS ([^)]*)\\)"))) {
        std::istringstream names(match[1].str());
        for (std::string name; names >> name;)
            if (fs::is_directory(Root / name)) folders.push_back(name);
    }
    return folders;
}

std::vector<fs::path> SourcesOf(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root / folder))
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp") files.push_back(entry.path());
    return files;
}

// Whether `text` holds a match of `pattern` that starts a word.
bool Mentions(const std::string& text, const std::string& pattern) {
    // The pattern is a regular expression, so callers escape parentheses themselves. Only its
    // start is tied to a word boundary: seeds is not found in reseeds but is found in seedsLeft,
    // unless the caller adds a closing \b.
    return std::regex_search(text, std::regex("\\b" + pattern));
}

TEST(ProcessState, TheScannerFindsTheStaticsThatHoldState) {
    // The names must come back in source order. Constants, functions, plain members, locals,
    // comments and string literals yield nothing, while a static inside a function counts like one
    // in a class.
    struct Case {
        const char* source;
        std::vector<std::string> names;
    } cases[] = {
        {"class A {\n    static inline int count = 0;\n    static inline std::array<Ref<T>, N> refs;\n};",
         {"count", "refs"}},
        {"class A {\n    static constexpr int Max = 3;\n    static inline const std::string Key = \"k\";\n};", {}},
        {"class A {\n    static A* Instance() { return instance.Get(); }\n    static void Set(int v);\n    int member "
         "= 0;\n};",
         {}},
        {"namespace {\nbool finished = false;\nstd::unique_ptr<A> current;\nconstexpr int Limit = 9;\n}",
         {"finished", "current"}},
        {"namespace {\nusing Fn = std::function<void()>;\nvoid Helper(int a,\n            int b = 0);\n}", {}},
        {"Event<>& Changed() {\n    static Event<> event;\n    int local = 0;\n    return event;\n}", {"event"}},
        {"class A {\n    static std::function<std::vector<int>()> supplier;\n};\nbool A::operator==(const A& o) const "
         "{\n    return true;\n}",
         {"supplier"}},
        {"// static int commented = 0;\nconst char* text = \"static int quoted = 0;\";", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const FoundStatic& s : FindMutableStatics(c.source)) names.push_back(s.name);
        EXPECT_EQ(names, c.names) << c.source;
    }
}

TEST(ProcessState, EveryStaticOfTheGameIsRestoredByTheProcessStateReset) {
    // What the reset calls: the subsystems' Reset<Subsystem>State() and the app's own reset.
    std::string resetCode = Read(Root / "app" / "process_state.cpp");
    // Copied before the subsystem files join resetCode, so the check below demands the call in the
    // app's own file. In the joined text the function's own definition would satisfy it.
    const std::string appReset = resetCode;
    std::vector<fs::path> all;
    for (const std::string& folder : GameFolders())
        for (const fs::path& file : SourcesOf(folder)) all.push_back(file);
    for (const fs::path& file : all) {
        if (!file.filename().string().ends_with("_state.cpp") || file.parent_path().filename() == "app") continue;
        const std::string text = Read(file);
        resetCode += text;
        std::smatch match;
        // The text has joined resetCode by now, so a state file without such a function still
        // counts as a place that calls Reset(). Only the first match in a file is checked.
        if (!std::regex_search(text, match, std::regex("void (Reset\\w+State)\\(\\)"))) continue;
        EXPECT_TRUE(Mentions(appReset, match[1].str() + "\\(\\)"))
            << match[1] << " of " << fs::relative(file, Root).generic_string() << " is not called from ResetGameState";
    }

    int statics = 0;
    for (const fs::path& file : all) {
        const std::string relative = fs::relative(file, Root).generic_string();
        // A static declared in a header may be reset in the .cpp of the same name, or the other
        // way round, so the resets of both are searched. Statics are taken from the file itself
        // alone, so the partner's are not counted twice.
        fs::path partner = file;
        partner.replace_extension(file.extension() == ".h" ? ".cpp" : ".h");
        std::vector<FoundReset> resets = FindResets(Read(file));
        if (fs::exists(partner))
            for (FoundReset& reset : FindResets(Read(partner))) resets.push_back(std::move(reset));

        for (const FoundStatic& found : FindMutableStatics(Read(file))) {
            ++statics;
            if (IsExempt(relative, found.name)) continue;
            const FoundReset* restoring = nullptr;
            // Being named in the body is enough; the value given there is not compared. The
            // closing \b keeps count from matching counter. With several matches the last one is
            // kept, and its owner is the one looked for below.
            for (const FoundReset& reset : resets)
                if (Mentions(reset.body, found.name + "\\b")) restoring = &reset;
            const std::string where = relative + ":" + std::to_string(found.line) + ": " + found.name;
            if (!restoring) {
                ADD_FAILURE() << where << " is not restored by a Reset() of its class (see app/process_state.h)";
            } else {
                EXPECT_TRUE(Mentions(resetCode, restoring->owner + "::Reset\\(\\)"))
                    << where << ": " << restoring->owner << "::Reset() is not called from its subsystem's state reset";
            }
        }
    }
    // The scanner read the game: it found the statics that are known to be there.
    EXPECT_GT(statics, 60);
}

TEST(ProcessState, TheResetReturnsStaticsToTheirStartValues) {
    // These values differ from the ones expected after the reset; a value equal to its start value
    // would pass without being restored.
    HillOpened::current_complex = HillComplexData(true, DataModel::HillType::BUILT_IN, 10, 1.28f);
    GameModeManager::last_HC_model = HillModel::CREATOR_2D;
    Screen::SetSize(640, 480);
    Log::SetEnabled(true);

    ResetProcessState();
    EXPECT_FALSE(HillOpened::current_complex);
    EXPECT_EQ(GameModeManager::last_HC_model, HillModel::FULL_3D);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FALSE(Log::Enabled());
}

}  // namespace
