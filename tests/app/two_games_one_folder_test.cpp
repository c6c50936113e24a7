// Two games started together on one empty data folder, as two processes of the real executable:
// one keeps the folder, the other, if they meet, says it is in use, and the store left behind
// always reads with its own key.
#include "engine/core/number_text.h"
#include "engine/store/store.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The game, headless for a few frames on `data`, with what it says on standard error going to
// `said`; its process, or -1.
pid_t StartGame(const fs::path& data, const fs::path& said) {
    std::vector<std::string> args = {SKIJUMP_GAME, "--headless", "--frames", "30", "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t game = -1;
    if (posix_spawn(&game, SKIJUMP_GAME, &files, nullptr, argv.data(), environ) != 0) game = -1;
    posix_spawn_file_actions_destroy(&files);
    return game;
}

int ExitCode(pid_t game) {
    int status = 0;
    if (waitpid(game, &status, 0) != game) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(TwoGamesOneFolderTest, TwoGamesStartedTogetherNeverLeaveAStoreItsKeyCannotRead) {
    const fs::path root = fs::temp_directory_path() / ("skijump-two-games-" + FormatInt(std::random_device{}()));
    for (int trial = 0; trial < 8; ++trial) {
        const fs::path data = root / ("data" + FormatInt(trial));
        const fs::path said[] = {root / ("said" + FormatInt(trial) + "a"), root / ("said" + FormatInt(trial) + "b")};
        fs::create_directories(root);
        // Started back to back and only then waited for, so that their openings meet.
        const pid_t games[] = {StartGame(data, said[0]), StartGame(data, said[1])};
        for (int i = 0; i < 2; ++i) {
            ASSERT_GT(games[i], 0) << trial;
            const int code = ExitCode(games[i]);
            const std::string text = ReadFile(said[i]);
            if (code == 0) {
                EXPECT_EQ(text, "") << trial;
            } else {
                EXPECT_NE(text.find("another game that is running uses the data folder"), std::string::npos)
                    << trial << ": " << code << " " << text;
            }
        }
        // Every stored value is read, and each would warn if it did not open with the key.
        LogCapture log;
        std::unique_ptr<Store> store = Store::Open(data);
        EXPECT_EQ(store->Problem(), "") << trial;
        EXPECT_TRUE(store->Persistent()) << trial;
        EXPECT_FALSE(store->Keys().empty()) << trial;
        EXPECT_EQ(log.Lines(LogLevel::WARNING), std::vector<std::string>{}) << trial;
    }
    fs::remove_all(root);
}

}  // namespace
