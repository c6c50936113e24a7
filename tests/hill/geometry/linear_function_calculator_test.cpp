#include "hill/geometry/linear_function_calculator.h"
#include "hill/geometry/square_function_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct LinearCase {
    std::vector<float> x;
    std::vector<float> y;
    bool flatEnds;
    float endsValue;
    float param;
    float expected;
};

TEST(LinearFunctionCalculator, TableOfCases) {
    const std::vector<LinearCase> cases = {
        // Plain table: straight-line extrapolation on both sides.
        {{0, 10}, {0, 100}, false, NaN, -5, -50},
        {{0, 10}, {0, 100}, false, NaN, 5, 50},
        {{0, 10}, {0, 100}, false, NaN, 10, 100},
        {{0, 10}, {0, 100}, false, NaN, 20, 200},
        // Flat ends hold the end values.
        {{0, 10}, {0, 100}, true, NaN, -5, 0},
        {{0, 10}, {0, 100}, true, NaN, 20, 100},
        {{0, 10}, {0, 100}, true, NaN, 5, 50},
        // An end value is reached one unit outside each end, then the line goes on.
        {{0, 10}, {0, 100}, false, 0, -2, 0},
        {{0, 10}, {0, 100}, false, 0, 10.5f, 50},
        {{0, 10}, {0, 100}, false, 0, 11, 0},
        {{0, 10}, {0, 100}, false, 0, 12, -100},
        {{0, 10}, {50, 100}, false, 0, -1, 0},
        {{0, 10}, {50, 100}, false, 0, -2, -50},
        // Both options: the end value sits two units outside the caller's table.
        {{0, 10}, {0, 100}, true, 0, 12, 0},
        {{0, 10}, {0, 100}, true, 0, 10.5f, 100},
        // One point with flat ends is a constant.
        {{3}, {7}, true, NaN, -100, 7},
        {{3}, {7}, true, NaN, 3, 7},
        {{3}, {7}, true, NaN, 100, 7},
        // An inner table point returns its own y exactly.
        {{0, 1, 4}, {2, 5, -1}, false, NaN, 1, 5},
        {{0, 1, 4}, {2, 5, -1}, false, NaN, 2.5f, 2},
        // A repeated first x: inner values come from the second segment.
        {{0, 0, 10}, {0, 5, 25}, false, NaN, 5, 15},
        {{0, 0, 10}, {0, 5, 25}, true, NaN, -3, 0},
    };
    for (const LinearCase& c : cases) {
        const LinearFunctionCalculator f(c.x, c.y, c.flatEnds, c.endsValue);
        EXPECT_FLOAT_EQ(f.CalculateParameter(c.param), c.expected)
            << "p=" << c.param << " flat=" << c.flatEnds << " ends=" << c.endsValue;
    }
}

TEST(LinearFunctionCalculator, RepeatedFirstXWithoutFlatEndsIsNotFiniteBelowTheTable) {
    const LinearFunctionCalculator f({0, 0, 10}, {0, 5, 25});
    EXPECT_FALSE(std::isfinite(f.CalculateParameter(0)));
    EXPECT_FALSE(std::isfinite(f.CalculateParameter(-1)));
}

TEST(LinearFunctionCalculator, LeavesTheCallersTablesUntouched) {
    const std::vector<float> x = {0, 10};
    const std::vector<float> y = {0, 100};
    const LinearFunctionCalculator f(x, y, true, 0);
    EXPECT_EQ(x, (std::vector<float>{0, 10}));
    EXPECT_EQ(y, (std::vector<float>{0, 100}));
}

TEST(SquareFunctionCalculator, TableOfCases) {
    struct Case {
        float xMin, xMax, yMin, yMax, param, expected;
    };
    const Case cases[] = {
        {0, 10, 0, 1, 5, 0.25f}, {0, 10, 0, 1, 10, 1}, {0, 10, 0, 1, 20, 2},   {0, 10, 0, 1, -5, 0.25f},
        {2, 10, 0, 1, 20, 2},    {2, 10, 0, 1, 2, 0},  {2, 10, 1, 3, 6, 1.5f}, {0, 10, 5, 5, 7, 5},
    };
    for (const Case& c : cases) {
        const SquareFunctionCalculator f(c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_FLOAT_EQ(f.CalculateParameter(c.param), c.expected) << "p=" << c.param << " xMin=" << c.xMin;
    }
    EXPECT_TRUE(std::isnan(SquareFunctionCalculator(0, 10, 0, 1).CalculateParameter(NaN)));
}

}  // namespace
