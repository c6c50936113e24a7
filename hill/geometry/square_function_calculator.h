// SquareFunctionCalculator: a ramp from (x_min, y_min) to (x_max, y_max), quadratic in the
// normalised parameter up to x_max and linear in param / x_max above it. Used like
// LinearFunctionCalculator by the jumper physics, judges, cameras and terrain.
#pragma once

class SquareFunctionCalculator {
public:
    SquareFunctionCalculator(float xMin, float xMax, float yMin, float yMax);

    float CalculateParameter(float param) const;

private:
    float x_min;
    float x_max;
    float y_min;
    float y_max;
};
