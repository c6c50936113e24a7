// The log lines written while a LogCapture lives, with their levels, for every test that checks
// what the game or the engine logs. Header-only, so that the engine module tests, which link no
// game code, use it too.
#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

enum class LogSwitch { ON, OFF };

class LogCapture {
public:
    // With the log switched OFF a test checks that nothing gets through; the switch and the
    // standard error sink come back when the capture ends.
    explicit LogCapture(LogSwitch logSwitch = LogSwitch::ON) : wasEnabled(Log::Enabled()) {
        Log::SetEnabled(logSwitch == LogSwitch::ON);
        Log::SetSink([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetEnabled(wasEnabled);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const Line& line : lines) texts.push_back(line.text);
        return texts;
    }
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> texts;
        for (const Line& line : lines)
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    // The rest of every line that starts with `prefix`, for messages that carry a value.
    std::vector<std::string> LinesAfter(std::string_view prefix) const {
        std::vector<std::string> rests;
        for (const Line& line : lines)
            if (line.text.starts_with(prefix)) rests.push_back(line.text.substr(prefix.size()));
        return rests;
    }
    bool HasLine(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [text](const Line& line) { return line.text == text; });
    }
    bool Contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [part](const Line& line) { return line.text.find(part) != std::string::npos; });
    }
    bool Contains(LogLevel level, std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [level, part](const Line& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        });
    }
    void Clear() { lines.clear(); }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
    bool wasEnabled;
};
