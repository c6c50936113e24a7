// Log: the engine's one logging channel. Off by default (the game switches it off at start-up in
// normal runs); `--log` or a test turns it on. A sink can replace standard error, for tests.
#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { INFO, WARNING, ERROR };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // A null sink restores writing to standard error.
    static void SetSink(Sink sink);
    // Off and writing to standard error, as at start-up.
    static void Reset();

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
};
