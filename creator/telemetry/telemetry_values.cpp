/*
 * Computes statistics over plain lists and keeps running extremes beside them, using the missing
 * marks as neutral starting values.
 */
#include "creator/telemetry/telemetry_values.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TelemetryValues {

float GetValueFromList(const std::vector<float>& list, ValueType type) {
    if (list.empty()) return -Missing;
    switch (type) {
    case ValueType::MIN: return *std::min_element(list.begin(), list.end());
    case ValueType::MAX: return *std::max_element(list.begin(), list.end());
    case ValueType::AVG: return std::accumulate(list.begin(), list.end(), 0.0f) / static_cast<float>(list.size());
    }
    // Reached only by a value outside the three enumerators.
    return -Missing;
}

bool IsMissing(float value) { return std::isinf(value) || value == Missing || value == -Missing; }

void Add(std::vector<float>& list, float value, float& min, float& max, float& avg) {
    list.push_back(value);
    // The extremes passed in take part too, so a seed other than Missing could outlast the list's
    // own values.
    min = std::min(min, GetValueFromList(list, ValueType::MIN));
    max = std::max(max, GetValueFromList(list, ValueType::MAX));
    avg = GetValueFromList(list, ValueType::AVG);
}

}  // namespace TelemetryValues
