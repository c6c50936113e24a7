// LinearFunctionCalculator: a piecewise-linear function over a table of points with x ascending.
// Aerodynamics, judges, wind, terrain, cameras and the hill builders build one from constant
// tables or profile points once and evaluate it many times. Beyond the table it continues its
// outermost segments as straight lines, unless built with flat ends (then it holds the end values)
// or with an end value that it reaches one unit outside each end.
#pragma once

#include <array>
#include <limits>
#include <vector>

class LinearFunctionCalculator {
public:
    enum class ExtensionType { LEFT_START = 0, RIGHT_END = 1 };

    LinearFunctionCalculator(const std::vector<float>& x_val, const std::vector<float>& y_val, bool flat_ends = false,
                             float ends_value = std::numeric_limits<float>::quiet_NaN());

    // Allocation-free: one pass over the table and one multiply-add.
    float CalculateParameter(float param) const;

private:
    static std::vector<float> FillBoundsFlat(const std::vector<float>& input);
    static std::vector<float> ExtendArrayByValue(const std::vector<float>& input, float value, ExtensionType type);
    static std::array<float, 2> LinearFunctionAB(float x1, float y1, float x2, float y2);
    void CalculateFunctions(const std::vector<float>& x, const std::vector<float>& y);

    std::vector<float> OutputX;
    std::vector<std::array<float, 2>> OutputAB;
    int size = 0;
};
