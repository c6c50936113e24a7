// skijump-tool's commands run as their own processes. compete: a whole tournament through the
// real scenes prints the same tables for the same seed, and one hill in a chosen wind each jump's
// notes. simulate: a built-in hill simulated again gives its shipped file byte for byte. Bad
// arguments end either with one line and a failure, and so does a hill-check of what is no file.
#include "tests/support/shell_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace {

// `redirect` goes after the arguments, to choose which stream is read.
CommandRun RunTool(const std::string& toolCommand, const std::string& args, const std::string& redirect) {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '") + SKIJUMP_TOOL + "' " +
                                toolCommand + " " + args + " " + redirect;
    return RunCommand(command);
}

CommandRun Tool(const std::string& args, const std::string& redirect = "2>/dev/null") {
    return RunTool("compete", args, redirect);
}

int Count(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    int count = 0;
    for (std::string l; std::getline(in, l);) count += l.rfind(line, 0) == 0 ? 1 : 0;
    return count;
}

TEST(CompeteTool, ATournamentPrintsTheSameTablesForTheSameSeed) {
    const CommandRun first = Tool("--mode tournament --seed 11");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(Count(first.out, "hill "), 5);
    EXPECT_EQ(Count(first.out, "final standings"), 1);
    // Every hill's table and the standings list the player and the fifty computers: a title, a
    // header and 51 rows each, a blank line after each hill.
    EXPECT_EQ(Count(first.out, "rank  name"), 6);
    EXPECT_EQ(Count(first.out, ""), 5 * (2 + 51 + 1) + 2 + 51);

    const CommandRun again = Tool("--seed 11 --mode tournament");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, first.out);
    EXPECT_NE(Tool("--mode tournament --seed 12").out, first.out);
}

// One hill in calm air with the notes: one table of the player and the fifty computers, each of
// their first jumps with five notes of which the lowest and the highest are dropped.
TEST(CompeteTool, OneHillInAChosenWindPrintsEachJumpsNotes) {
    const CommandRun ran =
        Tool("--mode tournament --seed 3 --venue 18 --hill 0 --wind-angle 0 --wind-strength 0 --notes");
    ASSERT_EQ(ran.status, 0);
    EXPECT_EQ(Count(ran.out, "hill 1: OBERWALD  K 130  HS 145"), 1) << ran.out;
    EXPECT_EQ(Count(ran.out, "hill "), 1);
    std::istringstream in(ran.out);
    std::string line;
    while (std::getline(in, line) && line.rfind("rank", 0) != 0) {}
    const size_t first = line.find("notes 1"), second = line.find("notes 2");
    ASSERT_NE(second, std::string::npos) << line;
    int rows = 0;
    while (std::getline(in, line) && !line.empty()) {
        ++rows;
        const std::string notes = line.substr(first, second - first);
        EXPECT_EQ(std::count(notes.begin(), notes.end(), '('), 2) << line;
        EXPECT_EQ(std::count(notes.begin(), notes.end(), '.'), 5) << line;
    }
    EXPECT_EQ(rows, 51) << ran.out;
    EXPECT_NE(Tool("--mode tournament --seed 3 --venue 18 --hill 0 --wind-angle 135 --wind-strength 2.5").out,
              Tool("--mode tournament --seed 3 --venue 18 --hill 0 --wind-angle 0 --wind-strength 0").out);
}

TEST(CompeteTool, BadArgumentsGiveOneLineAndAFailure) {
    for (const char* args :
         {"", "--mode tournament", "--seed 3", "--mode duel --seed 3", "--mode season --seed x",
          "--mode season --seed -1", "--mode training --seed", "--mode training --seed 3 --wind calm",
          "--mode tournament --seed 3 --venue 18", "--mode tournament --seed 3 --venue 18 --hill 4",
          "--mode tournament --seed 3 --venue x --hill 0", "--mode tournament --seed 3 --wind-angle 90",
          "--mode tournament --seed 3 --wind-angle 400 --wind-strength 1",
          "--mode tournament --seed 3 --wind-angle 90 --wind-strength 3"}) {
        const CommandRun ran = Tool(args, "2>&1 >/dev/null");
        EXPECT_NE(ran.status, 0) << args;
        EXPECT_EQ(Count(ran.out, "compete: "), 1) << args << ": " << ran.out;
        EXPECT_EQ(ran.out.find('\n'), ran.out.size() - 1) << args << ": " << ran.out;
    }
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SimulateTool, ABuiltInHillSimulatedAgainGivesItsShippedFile) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("skijump-simulate-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(out);
    const CommandRun ran = RunTool("simulate", "--venue 48 --out " + out.string(), "2>&1");  // FJELLBAKKEN K20
    EXPECT_EQ(ran.status, 0) << ran.out;
    EXPECT_EQ(Count(ran.out, "cid 48 hill 0 FJELLBAKKEN K20 HS24: 2 runs, 29 results"), 1) << ran.out;
    const std::string made = FileText(out / "hcd_48.xml");
    std::filesystem::remove_all(out);
    EXPECT_EQ(made, FileText(std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "Complexes" / "hcd_48.xml"))
        << "remake the stored results with tools/venues/generate";
}

TEST(SimulateTool, BadArgumentsGiveOneLineAndAFailure) {
    for (const char* args :
         {"--hill 0", "--venue 999", "--venue 48 --hill 3", "--venue x", "--jobs 0", "--venue", "--wind calm",
          "--venue 48 --out /nonexistent-folder", "--venue 48 --in /nonexistent-folder"}) {
        const CommandRun ran = RunTool("simulate", args, "2>&1 >/dev/null");
        EXPECT_NE(ran.status, 0) << args;
        EXPECT_EQ(Count(ran.out, "simulate: "), 1) << args << ": " << ran.out;
        EXPECT_EQ(ran.out.find('\n'), ran.out.size() - 1) << args << ": " << ran.out;
    }
}

// A pipe would block the read until something writes to it, a folder cannot be read: each is
// refused at once. The run is bounded, so that a tool that blocks fails instead of hanging.
TEST(HillCheckTool, WhatIsNoRegularFileIsRefusedAtOnce) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-hill-check-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path pipe = folder / "venue.xml";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& input : {pipe, folder}) {
        const CommandRun ran = RunCommand("timeout 20 '" + std::string(SKIJUMP_TOOL) + "' hill-check '" +
                                          input.string() + "' 2>&1 >/dev/null");
        EXPECT_EQ(ran.status, 1) << input;
        EXPECT_EQ(ran.out, "hill-check: " + input.string() + " is not a regular file\n") << input;
    }
    std::filesystem::remove_all(folder);
    const CommandRun checked = RunTool(
        "hill-check", (std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "Complexes" / "hcd_48.xml").string(), "2>&1");
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_EQ(checked.out.rfind("venue: ", 0), 0u) << checked.out;
}

}  // namespace
