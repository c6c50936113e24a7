#include "app/command_line.h"

#include "engine/core/number_text.h"

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            (void)name;
            return args[++i];
        };
        if (arg == "--log") {
            options.log = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            auto dir = value("--data-dir");
            if (!dir || dir->empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = *dir;
        } else if (arg == "--frames") {
            auto text = value("--frames");
            auto count = text ? ParseInt(*text) : std::nullopt;
            if (!count || *count < 0 || *count > 100000000)
                return {std::nullopt, "--frames needs a whole number of frames"};
            options.frames = static_cast<int>(*count);
        } else if (arg == "--screenshot") {
            auto file = value("--screenshot");
            if (!file || file->empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshot = *file;
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    return {options, ""};
}
