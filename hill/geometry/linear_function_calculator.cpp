/*
 * Turns a table of points into one slope and intercept per segment, so that evaluation only finds
 * the segment and applies it. The constructor first widens the table if asked, then
 * CalculateFunctions fills the arrays CalculateParameter reads. Tables must not be empty, and y
 * needs a value for each x.
 */
#include "hill/geometry/linear_function_calculator.h"

#include <cmath>

LinearFunctionCalculator::LinearFunctionCalculator(const std::vector<float>& x_val, const std::vector<float>& y_val,
                                                   bool flat_ends, float ends_value) {
    std::vector<float> x = x_val;
    std::vector<float> y = y_val;
    if (flat_ends) {
        x = FillBoundsFlat(x);
        // Moving the repeated ends outwards avoids zero-width segments and gives the outer ones
        // slope 0: x {0, 10}, y {2, 4} become x {-1, 0, 10, 11}, y {2, 2, 4, 4}.
        x.front() -= 1;
        x.back() += 1;
        y = FillBoundsFlat(y);
    }
    // NaN stands for "no end value". With flat ends as well, these points go one unit beyond the
    // flat ones.
    if (!std::isnan(ends_value)) {
        const float first = x.front();
        const float last = x.back();
        x = ExtendArrayByValue(x, first - 1, ExtensionType::LEFT_START);
        x = ExtendArrayByValue(x, last + 1, ExtensionType::RIGHT_END);
        y = ExtendArrayByValue(y, ends_value, ExtensionType::LEFT_START);
        y = ExtendArrayByValue(y, ends_value, ExtensionType::RIGHT_END);
    }
    CalculateFunctions(x, y);
}

float LinearFunctionCalculator::CalculateParameter(float param) const {
    int k = 0;
    for (int i = 0; i < size; ++i) {
        // Finds the last x strictly below the parameter, relying on ascending order; anything at
        // or before the first x uses segment 0. For x {0, 10, 20}, 10 picks segment 0 and 15 picks
        // segment 1.
        if (OutputX[i] < param) k = i;
    }
    return OutputAB[k][0] * param + OutputAB[k][1];
}

std::vector<float> LinearFunctionCalculator::FillBoundsFlat(const std::vector<float>& input) {
    std::vector<float> output;
    output.reserve(input.size() + 2);
    output.push_back(input.front());
    output.insert(output.end(), input.begin(), input.end());
    output.push_back(input.back());
    return output;
}

std::vector<float> LinearFunctionCalculator::ExtendArrayByValue(const std::vector<float>& input, float value,
                                                                ExtensionType type) {
    std::vector<float> output;
    output.reserve(input.size() + 1);
    if (type == ExtensionType::LEFT_START) output.push_back(value);
    output.insert(output.end(), input.begin(), input.end());
    if (type == ExtensionType::RIGHT_END) output.push_back(value);
    return output;
}

std::array<float, 2> LinearFunctionCalculator::LinearFunctionAB(float x1, float y1, float x2, float y2) {
    // The two x values must differ. Points (2, 5) and (4, 9) give slope 2 and intercept 1.
    const float a = (y1 - y2) / (x1 - x2);
    return {a, y1 - a * x1};
}

void LinearFunctionCalculator::CalculateFunctions(const std::vector<float>& x, const std::vector<float>& y) {
    size = static_cast<int>(x.size());
    OutputX = x;
    OutputAB.assign(x.size(), {0, 0});
    for (int i = 0; i + 1 < size; ++i) OutputAB[i] = LinearFunctionAB(x[i], y[i], x[i + 1], y[i + 1]);
    // The entry of the last point has no segment of its own; it repeats the one before, so a
    // table of one point (only reachable with added ends) never reads past the array.
    if (size >= 2) OutputAB[size - 1] = OutputAB[size - 2];
}
