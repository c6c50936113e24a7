#include "app/command_line.h"
#include "app/game_app.h"

#include <cstdio>

int main(int argc, char** argv) {
    CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr,
                     "skijump: %s\nusage: skijump [--data-dir DIR] [--log] [--headless] [--frames N] "
                     "[--frame-schedule SCHEDULE] [--screenshot FILE] [--name NAME] [--server-config FILE]\n",
                     parsed.error.c_str());
        return 2;
    }
    return RunGame(*parsed.options);
}
