// The sub-commands of skijump-tool. Each command has its own source file with a function that
// returns its table entry; main.cpp lists those functions. Add a command by writing one such
// function and one line in the table of main.cpp.
#pragma once

#include <string>
#include <vector>

struct ToolCommand {
    const char* name;
    const char* usage;
    // The arguments after the command name; the result is the process exit code.
    int (*run)(const std::vector<std::string>& args);
};

ToolCommand CompeteCommand();
ToolCommand HillCheckCommand();
ToolCommand MakeBackgroundsCommand();
ToolCommand MakeHomePicturesCommand();
ToolCommand MakeSoundsCommand();
ToolCommand MakeVenuesCommand();
ToolCommand SimJumpCommand();
ToolCommand SimulateCommand();
