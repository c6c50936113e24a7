// Area hill/store: the hill store, its light list, the built-in catalogue and its start-up refresh.
// BuiltInHillsRefresh: the start-up refresh of the built-in venues. Every built-in venue whose
// stored copy or full text is missing, unreadable or older than the newest format is replaced in the hill
// store by the resource shipped with the game, one venue attempt per frame. Started once per
// process by the start-up chain; game starts that need the built-in hills wait for IsRunning()
// to turn false.
#pragma once

#include "engine/core/routine.h"

#include <functional>
#include <memory>

class Component;

class BuiltInHillsRefresh {
public:
    using ProgressFn = std::function<void(int done, int total)>;

    static constexpr int VenueCount = 29;
    static constexpr int MaxPasses = 5;
    // A resource that keeps failing is skipped after this many attempts in one pass.
    static constexpr int MaxAttemptsPerVenue = 3;

    explicit BuiltInHillsRefresh(ProgressFn progress = {});

    // The work of one frame; true once the refresh has ended.
    bool Step();

    int Done() const { return done; }
    int Converted() const { return converted; }
    int Errors() const { return errors; }
    int Passes() const { return passes; }
    bool Finished() const { return finished; }

    // Starts the process's refresh as a routine of `host`; the progress display is optional.
    static void Start(Component& host, ProgressFn progress = {});
    static bool IsRunning();
    // No refresh started, as at program start; the process-state reset calls it.
    static void Reset();

private:
    static Routine Run();

    ProgressFn progress;
    int done = 0;
    int converted = 0;
    int errors = -1;
    int passes = 0;
    int entry = 0;
    int attempts = 0;
    bool passOpen = false;
    bool passEndPending = false;
    bool finished = false;
};
