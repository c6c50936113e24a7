/*
 * Turns the command line into one run of the game and the outcome into the process's exit code.
 * Arguments that do not parse end with 2 before any run starts; otherwise the game runs plainly or
 * takes its input frames from a script.
 */
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/input_script.h"

#include <cstdio>

namespace {

// The game played by the script's hand; a script that cannot be read or that fails says why.
int RunScripted(const CommandLine& options) {
    std::string problem;
    InputScript script = InputScript::Read(options.inputScript, problem);
    if (!problem.empty()) {
        std::fprintf(stderr, "skijump: --input-script %s\n", problem.c_str());
        return 2;
    }
    // The lambda borrows the script by reference, which holds because RunGame returns before the
    // script goes out of scope.
    const int exitCode = RunGame(options, [&script] { return script.Frame(); });
    // A problem met during the run replaces the game's own exit code with 1, even when that was 0.
    if (script.Problem().empty()) return exitCode;
    std::fprintf(stderr, "skijump: --input-script %s %s\n", options.inputScript.c_str(), script.Problem().c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr,
                     "skijump: %s\nusage: skijump [--data-dir DIR] [--log] [--headless] [--frames N] "
                     "[--frame-schedule SCHEDULE] [--screenshot FILE] [--name NAME] [--server-config FILE] "
                     "[--input-script FILE]\n",
                     parsed.error.c_str());
        return 2;
    }
    if (!parsed.options->inputScript.empty()) return RunScripted(*parsed.options);
    return RunGame(*parsed.options);
}
