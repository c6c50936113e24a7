// The take-off tip's figures: the signed distance as the tip writes it and where its indicator
// stands on the way to the take-off edge.
#include "ui/tutorial/tip_controller_take_off.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(TakeOffTip, WritesTheSignedDistanceWithTwoDecimals) {
    EXPECT_EQ(TipControllerTakeOff::DistanceText(-0.37f), "-0.37 m");
    EXPECT_EQ(TipControllerTakeOff::DistanceText(0.37f), "+0.37 m");
    EXPECT_EQ(TipControllerTakeOff::DistanceText(0), "0.00 m");
    EXPECT_EQ(TipControllerTakeOff::DistanceText(-0.001f), "0.00 m") << "no sign on a rounded zero";
}

TEST(TakeOffTip, TheIndicatorRunsOverTheLast35MetresBeforeTheEdge) {
    struct Case {
        float distanceToEdge;  // m, negative before the edge
        std::optional<float> x;
    };
    // The tip reads 5.8 m short of the edge: d = distance - 5.8.
    const Case cases[] = {
        {-60, std::nullopt},     // d = -65.8: too far off, hidden
        {-54.2f, std::nullopt},  // d = -60 exactly is still hidden
        {-40, 0.0f},             // d = -45.8: shown, not running yet
        {-29.2f, 0.0f},          // d = -35: the start of the run
        {-11.7f, 300.0f},        // d = -17.5: half way
        {5.8f, 600.0f},          // d = 0: full
        {20, 600.0f},            // beyond the edge it stays full
    };
    for (const Case& c : cases) {
        const std::optional<float> x = TipControllerTakeOff::IndicatorX(c.distanceToEdge);
        ASSERT_EQ(x.has_value(), c.x.has_value()) << c.distanceToEdge;
        if (x) {
            EXPECT_NEAR(*x, *c.x, 0.01f) << c.distanceToEdge;
        }
    }
}

}  // namespace
