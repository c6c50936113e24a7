/*
 * Hands out frame lengths from two bounds, an optional one-off first length and a 64-bit generator
 * state. Parse checks the text and builds through Jittered; Fixed is the same with equal bounds.
 * Next changes the object, so a copy draws on independently from where it was taken.
 */
#include "app/frame_schedule.h"

#include "engine/core/number_text.h"

#include <utility>

namespace {

constexpr uint32_t DefaultSeed = 1;

// Splits "0.0167-0.25" at its dash; a plain length is both ends.
std::optional<std::pair<float, float>> ParseLengths(std::string_view text) {
    const size_t dash = text.find('-');
    const std::optional<float> low = ParseFloat(text.substr(0, dash));
    const std::optional<float> high = dash == std::string_view::npos ? low : ParseFloat(text.substr(dash + 1));
    // Written as a negation so that a NaN low end would be refused along with zero and negatives.
    // Equal ends pass.
    if (!low || !high || !(*low > 0) || *high < *low) return std::nullopt;
    return std::pair{*low, *high};
}

}  // namespace

FrameSchedule FrameSchedule::Fixed(float seconds) { return Jittered(seconds, seconds, DefaultSeed); }

// The bounds are taken as given; Parse checks its own first. The seed is widened before it is
// doubled, so the largest cannot wrap onto another's state: seed 3 gives 7.
FrameSchedule FrameSchedule::Jittered(float shortest, float longest, uint32_t seed) {
    FrameSchedule schedule;
    schedule.shortest = shortest;
    schedule.longest = longest;
    // Odd, so the generator never sits at zero, and every seed starts elsewhere.
    schedule.state = uint64_t{seed} * 2 + 1;
    return schedule;
}

FrameSchedule FrameSchedule::WithFirstFrame(float seconds) const {
    FrameSchedule schedule = *this;
    schedule.first = seconds;
    return schedule;
}

std::optional<FrameSchedule> FrameSchedule::Parse(std::string_view text) {
    size_t comma = text.find(',');
    const std::optional<std::pair<float, float>> lengths = ParseLengths(text.substr(0, comma));
    if (!lengths) return std::nullopt;
    std::optional<int64_t> seed = DefaultSeed;
    std::optional<float> first;
    // For "0.0167-0.25,seed=3" the text shrinks to "seed=3", no comma is left, and the loop ends
    // after that part. A trailing comma leaves an empty part, which is refused.
    while (comma != std::string_view::npos) {
        text.remove_prefix(comma + 1);
        comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (part.starts_with("seed=")) {
            seed = ParseInt(part.substr(5));
            if (!seed || *seed < 0 || *seed > UINT32_MAX) return std::nullopt;
        } else if (part.starts_with("first=")) {
            first = ParseFloat(part.substr(6));
            if (!first || !(*first > 0)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    FrameSchedule schedule = Jittered(lengths->first, lengths->second, static_cast<uint32_t>(*seed));
    return first ? schedule.WithFirstFrame(*first) : schedule;
}

float FrameSchedule::Next() {
    // The first length uses no draw, so the frames after it are those the seed gives without it.
    if (first) {
        const float length = *first;
        first.reset();
        return length;
    }
    if (longest == shortest) return shortest;
    // A xorshift of our own: the same frames from the same seed on every machine and library.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // The shift leaves the top 24 bits, which a float holds exactly, so the share is at least 0
    // and below 1: 8388608 gives 0.5, halfway between the bounds.
    const float even = static_cast<float>((state * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
    return shortest + (longest - shortest) * even;
}
