// FrameSchedule: how long each frame of a headless run lasts. A player's device gives no steady
// 60 frames a second: a slow phone runs long frames, a busy one uneven frames, and the frame that
// loads a hill can take a second. The headless runner asks it for each frame's length; tests pass
// one to RunGame through the command line's options, and `--frame-schedule` sets one by text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class FrameSchedule {
public:
    // Every frame lasts `seconds`.
    static FrameSchedule Fixed(float seconds);
    // Each frame lasts between `shortest` and `longest` seconds, drawn evenly from `seed`: the
    // same seed gives the same frames on every run.
    static FrameSchedule Jittered(float shortest, float longest, uint32_t seed);
    // The same schedule, but its first frame lasts `seconds`.
    FrameSchedule WithFirstFrame(float seconds) const;
    // "0.1" (fixed), "0.0167-0.25,seed=3" (jittered), either followed by ",first=1"; nothing when
    // the text is none of these or a length is not above zero.
    static std::optional<FrameSchedule> Parse(std::string_view text);

    // The length of the next frame, seconds.
    float Next();
    float Shortest() const { return shortest; }

private:
    float shortest = 1.0f / 60;
    float longest = 1.0f / 60;
    std::optional<float> first;
    uint64_t state = 1;
};
