#include "hill/geometry/square_function_calculator.h"

SquareFunctionCalculator::SquareFunctionCalculator(float xMin, float xMax, float yMin, float yMax)
    : x_min(xMin), x_max(xMax), y_min(yMin), y_max(yMax) {}

float SquareFunctionCalculator::CalculateParameter(float param) const {
    float r;
    // Above the ramp the growth is measured from zero, not from x_min; both branches meet at x_max.
    if (param > x_max) {
        r = param / x_max;
    } else {
        const float n = (param - x_min) / (x_max - x_min);
        r = n * n;
    }
    return y_min + r * (y_max - y_min);
}
