// RunCommand: runs a shell command line for the tests that drive the tools and programs as a
// person would (the competition tool, the data generators, clang-format) and hands back what it
// printed on standard output with its exit status. Redirections belong to the command line.
#pragma once

#include <string>

struct CommandRun {
    std::string out;
    int status = -1;  // the exit status; -1 when the command did not start or was killed
};

CommandRun RunCommand(const std::string& command);
