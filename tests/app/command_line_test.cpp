#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(CommandLineTest, AnOptionIsNeverTakenAsTheValueOfAnother) {
    const std::vector<std::vector<std::string>> cases = {{"--data-dir", "--headless"},
                                                         {"--screenshot", "--log"},
                                                         {"--frames", "--headless"},
                                                         {"--data-dir"},
                                                         {"--name", "--headless"}};
    for (const auto& args : cases) {
        CommandLineResult parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty()) << args[0];
    }
    CommandLineResult parsed =
        ParseCommandLine({"--data-dir", "-x", "--screenshot", "shot.png", "--headless", "--name", "ANNA BERG"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, "-x");
    EXPECT_EQ(parsed.options->screenshot, "shot.png");
    EXPECT_EQ(parsed.options->playerName, "ANNA BERG");
    EXPECT_TRUE(parsed.options->headless);
}

// The frames drawn from a schedule given on the command line.
std::vector<float> FramesOf(const std::string& schedule, int count) {
    CommandLineResult parsed = ParseCommandLine({"--frame-schedule", schedule});
    std::vector<float> frames;
    if (!parsed.options) return frames;
    for (int i = 0; i < count; ++i) frames.push_back(parsed.options->frameSchedule.Next());
    return frames;
}

TEST(CommandLineTest, AFrameScheduleIsFixedUnevenFromItsSeedOrOpensWithALongFrame) {
    EXPECT_EQ(FramesOf("0.1", 3), (std::vector<float>{0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(FramesOf("0.05,first=1", 3), (std::vector<float>{1.0f, 0.05f, 0.05f}));

    const std::vector<float> uneven = FramesOf("0.0167-0.25,seed=3", 200);
    ASSERT_EQ(uneven.size(), 200u);
    EXPECT_GE(*std::min_element(uneven.begin(), uneven.end()), 0.0167f);
    EXPECT_LE(*std::max_element(uneven.begin(), uneven.end()), 0.25f);
    // Spread over the range, not bunched at one end.
    EXPECT_LT(*std::min_element(uneven.begin(), uneven.end()), 0.04f);
    EXPECT_GT(*std::max_element(uneven.begin(), uneven.end()), 0.22f);
    EXPECT_EQ(FramesOf("0.0167-0.25,seed=3", 200), uneven) << "a seed gives the same frames every run";
    EXPECT_NE(FramesOf("0.0167-0.25,seed=4", 200), uneven);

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
        folder = fs::temp_directory_path() / ("skijump-run-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        ResetProcessState();
        fs::remove_all(folder);
    }

    // The exit code, with what the run said on standard error.
    int Run(const CommandLine& options, std::string& said) {
        ::testing::internal::CaptureStderr();
        int code = RunGame(options);
        said = ::testing::internal::GetCapturedStderr();
        return code;
    }

    fs::path folder;
};

TEST_F(GameRunTest, AScreenshotNeverTakesThePlaceOfADeviceOrAFolder) {
    struct stat before {};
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
        fs::remove_all(folder / "data");
        c.spoil(folder / "data");
        CommandLine options;
        options.dataDir = (folder / "data").string();
        options.headless = true;
        options.frames = 2;
        std::string said;
        EXPECT_NE(Run(options, said), 0) << c.name;
        EXPECT_NE(said.find(c.told), std::string::npos) << c.name << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << said;
        ResetProcessState();
    }
}

}  // namespace
