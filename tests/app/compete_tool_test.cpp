// `skijump-tool compete` run as its own process: a whole tournament through the real scenes
// prints the same tables for the same seed, and bad arguments end it with one line and a failure.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

struct Ran {
    std::string out;
    int status = -1;
};

// `redirect` goes after the arguments, to choose which stream is read.
Ran Tool(const std::string& args, const std::string& redirect = "2>/dev/null") {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '") + SKIJUMP_TOOL +
                                "' compete " + args + " " + redirect;
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.out.append(buffer, n);
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

int Count(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    int count = 0;
    for (std::string l; std::getline(in, l);) count += l.rfind(line, 0) == 0 ? 1 : 0;
    return count;
}

TEST(CompeteTool, ATournamentPrintsTheSameTablesForTheSameSeed) {
    const Ran first = Tool("--mode tournament --seed 11");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(Count(first.out, "hill "), 5);
    EXPECT_EQ(Count(first.out, "final standings"), 1);
    // Every hill's table and the standings list the player and the fifty computers: a title, a
    // header and 51 rows each, a blank line after each hill.
    EXPECT_EQ(Count(first.out, "rank  name"), 6);
    EXPECT_EQ(Count(first.out, ""), 5 * (2 + 51 + 1) + 2 + 51);

    const Ran again = Tool("--seed 11 --mode tournament");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, first.out);
    EXPECT_NE(Tool("--mode tournament --seed 12").out, first.out);
}

TEST(CompeteTool, BadArgumentsGiveOneLineAndAFailure) {
    for (const char* args :
         {"", "--mode tournament", "--seed 3", "--mode duel --seed 3", "--mode season --seed x",
          "--mode season --seed -1", "--mode training --seed", "--mode training --seed 3 --wind calm"}) {
        const Ran ran = Tool(args, "2>&1 >/dev/null");
        EXPECT_NE(ran.status, 0) << args;
        EXPECT_EQ(Count(ran.out, "compete: "), 1) << args << ": " << ran.out;
        EXPECT_EQ(ran.out.find('\n'), ran.out.size() - 1) << args << ": " << ran.out;
    }
}

}  // namespace
