// The frame schedules the end-to-end tests run at: the steady 60 frames a second and a slow,
// uneven device (frames of 1/60 s to 0.25 s), with the test names they go by and a frame budget
// that gives a run at least the game time it asks for at any of them.
#pragma once

#include "app/frame_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

struct ScheduleCase {
    std::string name;
    FrameSchedule schedule;
};

inline ScheduleCase SteadySchedule() { return {"Steady", FrameSchedule::Fixed(1.0f / 60)}; }
inline ScheduleCase SlowUnevenSchedule() { return {"SlowUneven", FrameSchedule::Jittered(1.0f / 60, 0.25f, 5)}; }

inline auto SteadyAndSlowUneven() { return ::testing::Values(SteadySchedule(), SlowUnevenSchedule()); }

inline std::string ScheduleCaseName(const ::testing::TestParamInfo<ScheduleCase>& info) { return info.param.name; }

// Frames enough for `seconds` of the run's clock even if every frame is the shortest.
inline int FramesFor(const FrameSchedule& schedule, float seconds) {
    return static_cast<int>(std::ceil(seconds / schedule.Shortest()));
}

inline void PrintTo(const ScheduleCase& schedule, std::ostream* out) { *out << schedule.name; }
