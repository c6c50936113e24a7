/*
 * Checks how the command line is parsed, then what whole headless runs do with the options they
 * are given. The parsing tests call ParseCommandLine and look at the options or the error it
 * returns. The run tests fill a CommandLine by hand, pass it to RunGame through the fixture's Run,
 * and compare the exit code, the text on standard error and the files left in a temporary folder.
 * Runs in one test process share state, so ResetProcessState is called at teardown and wherever a
 * test needs the next start, or a direct look at the store, to begin afresh.
 */
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/core/number_text.h"
#include "engine/crypto/crypto.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(CommandLineTest, AnOptionIsNeverTakenAsTheValueOfAnother) {
    // Three kinds of refusal: an option followed by another option, an option that ends the line
    // without its value, and --headless without the --frames it depends on.
    const std::vector<std::vector<std::string>> cases = {
        {"--data-dir", "--headless"}, {"--screenshot", "--log"}, {"--frames", "--headless"},  {"--data-dir"},
        {"--name", "--headless"},     {"--server-config"},       {"--input-script", "--log"}, {"--headless"}};
    for (const auto& args : cases) {
        CommandLineResult parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty()) << args[0];
    }
    EXPECT_EQ(ParseCommandLine({"--headless"}).error, "--headless needs --frames N");
    // One leading dash does not make a value an option: "-x" is taken as the data folder, while
    // "--log" after --screenshot is refused above. --headless stands before --frames here, so the
    // check that the two come together must not depend on their order.
    CommandLineResult parsed =
        ParseCommandLine({"--data-dir", "-x", "--screenshot", "shot.png", "--headless", "--name", "ANNA BERG",
                          "--server-config", "server.json", "--input-script", "hand.txt", "--frames", "5"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, "-x");
    EXPECT_EQ(parsed.options->screenshot, "shot.png");
    EXPECT_EQ(parsed.options->playerName, "ANNA BERG");
    EXPECT_EQ(parsed.options->serverConfig, "server.json");
    EXPECT_EQ(parsed.options->inputScript, "hand.txt");
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 5);
}

// The frames drawn from a schedule given on the command line.
std::vector<float> FramesOf(const std::string& schedule, int count) {
    // Parsing anew on each call starts the schedule from its beginning, which is what lets two
    // calls with one seed be compared frame by frame.
    CommandLineResult parsed = ParseCommandLine({"--frame-schedule", schedule});
    std::vector<float> frames;
    // A refused schedule gives no frames, so the caller's comparison fails instead of an empty
    // optional being read.
    if (!parsed.options) return frames;
    for (int i = 0; i < count; ++i) frames.push_back(parsed.options->frameSchedule.Next());
    return frames;
}

TEST(CommandLineTest, AFrameScheduleIsFixedUnevenFromItsSeedOrOpensWithALongFrame) {
    EXPECT_EQ(FramesOf("0.1", 3), (std::vector<float>{0.1f, 0.1f, 0.1f}));
    // The long frame comes once: 1 s first, then 0.05 s from the second frame on.
    EXPECT_EQ(FramesOf("0.05,first=1", 3), (std::vector<float>{1.0f, 0.05f, 0.05f}));

    const std::vector<float> uneven = FramesOf("0.0167-0.25,seed=3", 200);
    // Stops the test here on an empty result, since the minimum and maximum below are
    // dereferenced.
    ASSERT_EQ(uneven.size(), 200u);
    EXPECT_GE(*std::min_element(uneven.begin(), uneven.end()), 0.0167f);
    EXPECT_LE(*std::max_element(uneven.begin(), uneven.end()), 0.25f);
    // Spread over the range, not bunched at one end.
    EXPECT_LT(*std::min_element(uneven.begin(), uneven.end()), 0.04f);
    // The part above 0.22 is 0.03 of a range about 0.233 wide, some 13%, so 200 evenly spread
    // draws all but surely reach it. The seed is fixed, so the outcome does not change from run to
    // run.
    EXPECT_GT(*std::max_element(uneven.begin(), uneven.end()), 0.22f);
    EXPECT_EQ(FramesOf("0.0167-0.25,seed=3", 200), uneven) << "a seed gives the same frames every run";
    EXPECT_NE(FramesOf("0.0167-0.25,seed=4", 200), uneven);

    // Zero, negative and reversed ranges, unknown members and a trailing comma are all refused,
    // and the error has to name the option so that the player knows which argument to mend.
    for (const char* wrong :
         {"", "0", "-0.1", "0.2-0.1", "fast", "0.1,seed=x", "0.1,seed=-1", "0.1,first=0", "0.1,speed=2", "0.1,"}) {
        CommandLineResult parsed = ParseCommandLine({"--frame-schedule", wrong});
        EXPECT_FALSE(parsed.options) << wrong;
        EXPECT_NE(parsed.error.find("--frame-schedule"), std::string::npos) << wrong;
    }
}

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes that run side by side out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("skijump-run-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The reset comes before the delete, while the run's folder still exists.
        ResetProcessState();
        fs::remove_all(folder);
    }

    // The exit code, with what the run said on standard error.
    int Run(const CommandLine& options, std::string& said, const std::function<bool()>& afterEachFrame = {}) {
        ::testing::internal::CaptureStderr();
        // googletest holds one capture of standard error at a time, so the capture begun above
        // must be ended by GetCapturedStderr before another Run can start.
        int code = RunGame(options, afterEachFrame);
        said = ::testing::internal::GetCapturedStderr();
        return code;
    }

    fs::path folder;
};

TEST_F(GameRunTest, AScreenshotNeverTakesThePlaceOfADeviceOrAFolder) {
    struct stat before {};
    // The device is looked at before the runs so that its type and device number can be compared
    // afterwards; a file renamed over it would change both.
    ASSERT_EQ(::stat("/dev/full", &before), 0);
    fs::create_directories(folder / "shots");
    for (const fs::path& target : {fs::path("/dev/full"), folder / "shots"}) {
        CommandLine options;
        options.dataDir = (folder / "data").string();
        options.headless = true;
        options.frames = 1;
        options.screenshot = target.string();
        std::string said;
        EXPECT_NE(Run(options, said), 0) << target;
        EXPECT_NE(said.find(target.string()), std::string::npos) << said;
        // The target is refused before the run has made its data folder.
        EXPECT_FALSE(fs::exists(folder / "data")) << target;
    }
    struct stat after {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_TRUE(fs::is_directory(folder / "shots"));
    EXPECT_FALSE(fs::exists("/dev/full.tmp"));
}

TEST_F(GameRunTest, ARunWhoseSettingsCannotBeSavedSaysSoOnceAndEndsInFailure) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> spoil;
        const char* told;
    };
    const Case cases[] = {
        // A file where the data folder should be: no store can be made there.
        {"data folder is a file", [](const fs::path& data) { std::ofstream(data) << "x"; }, "cannot be saved"},
        {"key file is a folder", [](const fs::path& data) { fs::create_directories(data / "store.key"); },
         "store.key is not a file"},
    };
    for (const Case& c : cases) {
        // Both cases spoil the same path, the first with a file and the second with a folder, so
        // what the last one left has to go first.
        fs::remove_all(folder / "data");
        c.spoil(folder / "data");
        CommandLine options;
        options.dataDir = (folder / "data").string();
        options.headless = true;
        options.frames = 2;
        std::string said;
        EXPECT_NE(Run(options, said), 0) << c.name;
        EXPECT_NE(said.find(c.told), std::string::npos) << c.name << said;
        // One newline means one message, although the run is asked for two frames.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << said;
        ResetProcessState();
    }
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next run reads it.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Every key of the store in `data` with what it reads as (a text by its hash) as text and as a
// number, so that two stores compare value by value.
std::map<std::string, std::string> StoredValues(const fs::path& data) {
    // The store is owned by this function and let go on return, before the next run opens the same
    // folder.
    std::unique_ptr<Store> store = Store::Open(data);
    std::map<std::string, std::string> values;
    for (const std::string& key : store->Keys())
        values[key] = Crypto::Sha256Hex(store->GetString(key, "-")) + "|" + FormatInt(store->GetInt(key, -1)) + "|" +
                      FormatFloat(store->GetFloat(key, -1.0f));
    return values;
}

// A key of the right size that is not the store's is told as a missing one is, and the run writes
// no fresh profile over the stored one: with the right key back, every value is there.
TEST_F(GameRunTest, ARunUnderAnotherKeyLeavesEveryStoredValueForTheRightOne) {
    const fs::path data = folder / "data";
    CommandLine options;
    options.dataDir = data.string();
    options.headless = true;
    options.frames = 300;
    options.playerName = "ANNA BERG";
    std::string said;
    ASSERT_EQ(Run(options, said), 0) << said;
    // The first run's state is dropped before the files are read directly and the store is opened
    // a second time.
    ResetProcessState();
    const std::string key = ReadFile(data / "store.key");
    const std::string database = ReadFile(data / "store.db");
    const std::map<std::string, std::string> stored = StoredValues(data);
    // A profile and the built-in venues.
    ASSERT_GT(stored.size(), 100u);

    const Bytes another = Crypto::RandomBytes(key.size());
    WriteFile(data / "store.key", std::string(another.begin(), another.end()));
    EXPECT_NE(Run(options, said), 0);
    EXPECT_NE(said.find("store.key opens none of the values"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    ResetProcessState();
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary database.
    EXPECT_TRUE(ReadFile(data / "store.db") == database) << "store.db was written";

    WriteFile(data / "store.key", key);
    EXPECT_EQ(StoredValues(data), stored);
}

// A run points at the server its file names; a file it cannot take is said on one line and the
// run goes on with no server, offline.
TEST_F(GameRunTest, TheServerConfigFileNamesTheServerOrLeavesTheGameWithout) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
        const char* host;
        const char* told;
    };
    const Case cases[] = {
        {"good", R"({"scheme": "http", "host": "127.0.0.1", "http_port": 40123})", "127.0.0.1", nullptr},
        {"missing", nullptr, "", "cannot be read"},
        {"broken", R"({"host": "127.0.0.1")", "", "not a JSON object"},
        {"bad member", R"({"host": "127.0.0.1", "secret_key": 16})", "", "\"secret_key\" must be a text"},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / (std::string(c.name) + ".json");
        if (c.content) std::ofstream(file) << c.content;
        CommandLine options;
        options.dataDir = (folder / "data").string();
        options.headless = true;
        options.frames = 2;
        options.serverConfig = file.string();
        // Tells a callback that was never called from a run whose host is empty.
        std::string hostDuringRun = "not run";
        std::string said;
        EXPECT_EQ(Run(options, said,
                      [&] {
                          // Read while the run is going, because the configuration is reset by the
                          // time RunGame returns, as the last check of the loop confirms.
                          hostDuringRun = GlobalVariables::GetServerConfig().host;
                          return true;
                      }),
                  0)
            << c.name;
        EXPECT_EQ(hostDuringRun, c.host) << c.name;
        if (c.told) {
            EXPECT_NE(said.find(file.string()), std::string::npos) << c.name << said;
            EXPECT_NE(said.find(c.told), std::string::npos) << c.name << said;
            EXPECT_NE(said.find("plays offline"), std::string::npos) << c.name << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << said;
        } else {
            // A good file is taken without a word.
            EXPECT_EQ(said, "") << c.name;
        }
        EXPECT_FALSE(GlobalVariables::GetServerConfig().HasServer()) << "reset after the run: " << c.name;
    }
}

}  // namespace
