/*
 * Collects frames until a quarter of a second has passed, then records their rate in a ring of
 * past rates and averages the whole ring. CheckFramerate turns that average and the current
 * settings into one piece of advice without changing anything itself.
 */
#include "presentation/graphics/frame_rate_meter.h"

#include "engine/core/number_text.h"

#include <algorithm>
#include <numeric>

void FrameRateMeter::Restart(float lockedFrameRate) {
    fpsHistory.fill(lockedFrameRate);
    avgFrameRate = fps = lockedFrameRate;
    // Reversed extremes, so the first measurement sets both.
    minFR = std::numeric_limits<float>::max();
    maxFR = -std::numeric_limits<float>::max();
    measured = false;
    frameCount = dt = 0;
    index = 0;
}

bool FrameRateMeter::AddFrame(float frameSeconds) {
    frameCount += 1;
    dt += frameSeconds;
    if (dt <= 1 / updateRate) return false;
    fps = frameCount / dt;
    // A stall of a second or more says nothing of the game's pace; its time joins the next one.
    if (fps <= 1) return false;
    fpsHistory[index] = fps;
    minFR = std::min(minFR, fps);
    maxFR = std::max(maxFR, fps);
    // Divides by the full length because Restart filled each slot. After a start at 60, one
    // measurement of 30 gives (74 * 60 + 30) / 75 = 59.6.
    avgFrameRate = std::accumulate(fpsHistory.begin(), fpsHistory.end(), 0.0f) / fpsHistoryLength;
    measured = true;
    frameCount = 0;
    // Keeps the time beyond the quarter second, so the measurements hold their pace.
    dt -= 1 / updateRate;
    // After slot 74 comes slot 0, so the oldest rate is overwritten.
    index = (index + 1) % fpsHistoryLength;
    return true;
}

bool WarningShown(int shownHintCount) { return shownHintCount < 2 || shownHintCount % 50 == 0; }

FramerateVerdict CheckFramerate(float average, const FramerateSettings& s) {
    const float t = s.locked30 ? 24.0f : 48.0f;
    const float w = s.locked30 ? 15.0f : 40.0f;
    FramerateVerdict verdict;
    // The settings choose the branch before the average is looked at: with shadows at 2 or 3 the
    // background is not considered, even when the rate is fine.
    if (s.shadowsQuality == 2 || s.shadowsQuality == 3) {
        if (average < t) {
            verdict.step = FramerateVerdict::Step::LOWER_SHADOWS;
            // Names the level after the drop: 2 becomes LOW, 3 becomes MED.
            verdict.message = s.shadowsQuality - 1 == 1 ? "AUTO-ADJUSTED GRAPHICS\n(SHADOWS: LOW)"
                                                        : "AUTO-ADJUSTED GRAPHICS\n(SHADOWS: MED)";
            verdict.animationSpeed = 0.33f;
        }
    } else if (s.backgroundQuality == 2) {
        if (average < t) {
            verdict.step = FramerateVerdict::Step::LOWER_BACKGROUND;
            verdict.message = "AUTO-ADJUSTED GRAPHICS\n(BACKGROUND: LOW)";
            verdict.animationSpeed = 0.33f;
        }
    } else if (average < w) {
        // Set even without a message, so that the caller still counts the warning.
        verdict.step = FramerateVerdict::Step::WARN;
        if (WarningShown(s.shownHintCount)) {
            verdict.message = "AUTO-ADJUST GRAPHICS:\nGAME RUNS TOO SLOW. CHECK GRAPHICS SETTINGS";
            verdict.animationSpeed = 0.2f;
        }
    }
    return verdict;
}

std::string FrameRateText(const FrameRateMeter& m) {
    auto whole = [](float v) { return FormatFixed(v, 0); };
    // Before a measurement minFR and maxFR hold the float extremes, which must not be printed.
    const std::string range = m.measured ? whole(m.minFR) + " - " + whole(m.maxFR) : "0 - 0";
    return '(' + whole(m.fps) + " FPS), (" + whole(m.avgFrameRate) + " AVG), (" + range + ')';
}
