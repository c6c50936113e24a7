// skijump-tool: offline tools for developers and hill authors, one sub-command each.
#include "app/tool/tool_commands.h"

#include <cstdio>
#include <string>
#include <vector>

// Runs the command named by the first argument with the arguments after it and returns its result
// as the exit code; with no name or an unknown one, it prints every command's usage to stderr and
// returns 2.
int main(int argc, char** argv) {
    const std::vector<ToolCommand> commands = {CompeteCommand(),          HillCheckCommand(),  MakeBackgroundsCommand(),
                                               MakeHomePicturesCommand(), MakeSoundsCommand(), MakeVenuesCommand(),
                                               SimJumpCommand(),          SimulateCommand()};
    const std::string name = argc > 1 ? argv[1] : "";
    for (const ToolCommand& command : commands) {
        // A match on argv[1] means argc is at least 2, so the range is valid, and empty when
        // nothing follows the name.
        if (name == command.name) return command.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::string list;
    for (const ToolCommand& command : commands) list += std::string(list.empty() ? "" : " | ") + command.usage;
    std::fprintf(stderr, "usage: skijump-tool <command> ...  (%s)\n", list.c_str());
    return 2;
}
