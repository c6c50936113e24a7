/*
 * Sends messages to the sink when one is set and to standard error otherwise. The level calls all
 * go through Write, which checks the atomic flag before it takes the mutex guarding the sink.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> enabled{false};
std::mutex sinkMutex;
Log::Sink sink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::INFO: return "INFO";
    case LogLevel::WARNING: return "WARNING";
    case LogLevel::ERROR: return "ERROR";
    }
    return "";
}

}  // namespace

void Log::SetEnabled(bool on) { enabled = on; }
bool Log::Enabled() { return enabled; }

void Log::SetSink(Sink newSink) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}

void Log::Reset() {
    SetEnabled(false);
    SetSink(nullptr);
}

void Log::Info(std::string_view message) { Write(LogLevel::INFO, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::WARNING, message); }
void Log::Error(std::string_view message) { Write(LogLevel::ERROR, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (!enabled) return;
    // Held while the sink runs, so a sink must not log or call SetSink: the mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(level, message);
        return;
    }
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}
