// The statistics of the creator's telemetry over lists of figures, with the largest float as the
// mark of a missing value: a minimum starts at it, a maximum and a mean at its negative, and the
// window shows "-" for either.
#pragma once

#include <limits>
#include <vector>

enum class ValueType { MIN = 0, MAX = 1, AVG = 2 };

namespace TelemetryValues {

inline constexpr float Missing = std::numeric_limits<float>::max();

// The minimum, maximum or mean of `list`; -Missing for an empty list or any other type.
float GetValueFromList(const std::vector<float>& list, ValueType type);
// Whether a value stands for no figure at all: the missing marks and the infinities.
bool IsMissing(float value);
// Appends `value`, then updates the list's running minimum and maximum and its mean.
void Add(std::vector<float>& list, float value, float& min, float& max, float& avg);

}  // namespace TelemetryValues
