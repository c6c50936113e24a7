// The game's command line: `skijump [--data-dir DIR] [--log] [--headless] [--sound] [--frames N]
// [--frame-schedule SCHEDULE] [--screenshot FILE] [--name NAME] [--server-config FILE]
// [--input-script FILE]`.
#pragma once

#include "app/frame_schedule.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::string dataDir;
    bool log = false;
    bool headless = false;
    bool sound = false;  // a headless run plays through the sound device too
    int frames = -1;     // run until quit when negative
    // How long each headless frame lasts; a run with a window follows the wall clock.
    FrameSchedule frameSchedule = FrameSchedule::Fixed(1.0f / 60);
    std::string screenshot;
    // A fresh install's own jumper takes this name, so a scripted run skips the first-run prompt.
    std::string playerName;
    // The server configuration file; without one the game has no server and plays offline.
    std::string serverConfig;
    // A developer's scripted touches and clicks for the real window (app/input_script.h).
    std::string inputScript;
};

// The parsed options, or an error text for the user.
struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
