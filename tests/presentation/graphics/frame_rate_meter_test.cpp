/*
 * Tests the frame rate meter and the verdict on a slow game separately. AddFrame collects frame
 * times into measurements and a running average, while CheckFramerate gets its average as a plain
 * number and returns the step to take with its message, so neither test depends on real time.
 */
#include "presentation/graphics/frame_rate_meter.h"

#include <gtest/gtest.h>

namespace {

using Step = FramerateVerdict::Step;

TEST(CheckFramerate, ASlowGameLowersShadowsThenTheBackgroundThenWarns) {
    // The settings are, in order, shadow quality, background quality, the lock at 30 and the count
    // that decides whether a due warning is shown. A quality of 1 is the lowest, so that item is
    // passed over.
    struct Case {
        float average;
        FramerateSettings settings;
        Step step;
        const char* message;
    };
    const char* warning = "AUTO-ADJUST GRAPHICS:\nGAME RUNS TOO SLOW. CHECK GRAPHICS SETTINGS";
    for (const Case& c : {
             Case{47.9f, {3, 2, false, 0}, Step::LOWER_SHADOWS, "AUTO-ADJUSTED GRAPHICS\n(SHADOWS: MED)"},
             Case{47.9f, {2, 2, false, 0}, Step::LOWER_SHADOWS, "AUTO-ADJUSTED GRAPHICS\n(SHADOWS: LOW)"},
             Case{48, {3, 2, false, 0}, Step::NONE, ""},
             // Shadows LOW: the background is next.
             Case{47, {1, 2, false, 0}, Step::LOWER_BACKGROUND, "AUTO-ADJUSTED GRAPHICS\n(BACKGROUND: LOW)"},
             Case{45, {1, 1, false, 0}, Step::NONE, ""},
             Case{39, {1, 1, false, 0}, Step::WARN, warning},
             // Locked at 30: thresholds 24 and 15.
             Case{23.9f, {3, 2, true, 0}, Step::LOWER_SHADOWS, "AUTO-ADJUSTED GRAPHICS\n(SHADOWS: MED)"},
             Case{30, {4, 2, true, 0}, Step::NONE, ""},
             Case{14, {1, 1, true, 0}, Step::WARN, warning},
             // The warning is due every time but shown at counts 0, 1, 50, 100, ...
             Case{14, {1, 1, true, 2}, Step::WARN, ""},
             Case{14, {1, 1, true, 100}, Step::WARN, warning},
         }) {
        const FramerateVerdict v = CheckFramerate(c.average, c.settings);
        EXPECT_EQ(v.step, c.step) << c.average << " shadows " << c.settings.shadowsQuality;
        EXPECT_EQ(v.message, c.message) << c.average << " shadows " << c.settings.shadowsQuality;
    }
}

TEST(FrameRateMeter, MeasuresFourTimesASecondIntoAHistoryStartingAtTheLockedRate) {
    FrameRateMeter meter(60);
    EXPECT_EQ(FrameRateText(meter), "(60 FPS), (60 AVG), (0 - 0)");
    // 16 frames of 1/60 s: the 16th passes 0.25 s and closes a measurement of 60.
    int closed = 0;
    // AddFrame returns true when a measurement closes, so the sum counts the closed ones.
    for (int i = 0; i < 16; ++i) closed += meter.AddFrame(1 / 60.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(meter.fps, 60, 0.01f);
    // One measurement of 30 among 74 of 60.
    for (int i = 0; i < 8; ++i) meter.AddFrame(1 / 30.0f);
    // The history has 75 places, all starting at 60. With one of them at 30 the average is (74 *
    // 60 + 30) / 75 = 59.6.
    EXPECT_NEAR(meter.avgFrameRate, (74 * 60 + meter.fps) / 75, 0.01f);
    EXPECT_EQ(meter.index, 2);
}

TEST(FrameRateMeter, AStallOfOverASecondIsDiscardedAndItsTimeCarried) {
    FrameRateMeter meter(60);
    // The rate is below 1, so no measurement is stored and the index stays at 0. The frame and its
    // 1.25 s still count towards the next one, which therefore gives 2 / 1.3, about 1.54, and not
    // 1 / 0.05 = 20.
    EXPECT_FALSE(meter.AddFrame(1.25f));  // 0.8 frames a second
    EXPECT_EQ(meter.index, 0);
    EXPECT_TRUE(meter.AddFrame(0.05f));  // two frames in 1.3 s
    EXPECT_NEAR(meter.fps, 2 / 1.3f, 1e-4f);
}

}  // namespace
