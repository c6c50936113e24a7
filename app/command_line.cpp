/*
 * Reads the argument words from left to right into a CommandLine that starts with its defaults.
 * The first word it cannot use ends the pass with an error text and no options, so a caller gets
 * no half-read set. Options with a value take the next word through one shared helper, which moves
 * the loop index past it. An option given twice keeps its last value. The list must start with the
 * first option: a program name in front would be refused as unknown.
 */
#include "app/command_line.h"

#include "engine/core/number_text.h"

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A value that looks like an option is a forgotten value, not a folder or file named so:
        // `--data-dir --headless` must not make a folder called "--headless".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return std::nullopt;
            // The index moves past the value here, so the loop's own step lands on the next
            // option.
            return args[++i];
        };
        if (arg == "--log") {
            options.log = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--sound") {
            options.sound = true;
        } else if (arg == "--data-dir") {
            auto dir = value();
            // An empty folder is refused because an empty dataDir means that none was given.
            if (!dir || dir->empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = *dir;
        } else if (arg == "--frames") {
            auto text = value();
            auto count = text ? ParseInt(*text) : std::nullopt;
            // Zero passes, but a negative count is refused: in CommandLine it means running until
            // quit. The upper bound keeps the cast to int exact.
            if (!count || *count < 0 || *count > 100000000)
                return {std::nullopt, "--frames needs a whole number of frames"};
            options.frames = static_cast<int>(*count);
        } else if (arg == "--frame-schedule") {
            auto text = value();
            auto schedule = text ? FrameSchedule::Parse(*text) : std::nullopt;
            if (!schedule)
                return {std::nullopt,
                        "--frame-schedule needs frame seconds: 0.1, 0.0167-0.25,seed=3 or 0.0167,first=1"};
            options.frameSchedule = *schedule;
        } else if (arg == "--screenshot") {
            auto file = value();
            if (!file || file->empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshot = *file;
        } else if (arg == "--name") {
            auto name = value();
            if (!name || name->empty()) return {std::nullopt, "--name needs the jumper's name"};
            options.playerName = *name;
        } else if (arg == "--server-config") {
            auto file = value();
            if (!file || file->empty()) return {std::nullopt, "--server-config needs a file name"};
            options.serverConfig = *file;
        } else if (arg == "--input-script") {
            auto file = value();
            if (!file || file->empty()) return {std::nullopt, "--input-script needs a file name"};
            options.inputScript = *file;
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    // A headless run has no window to close: without a count of frames it would never end.
    if (options.headless && options.frames < 0) return {std::nullopt, "--headless needs --frames N"};
    return {options, ""};
}
