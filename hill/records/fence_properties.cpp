/*
 * Sets a fence's starting offset by the kind of slope, puts its start and end values in order and
 * answers range queries on them.
 */
#include "hill/records/fence_properties.h"

#include <algorithm>

FenceProperties::FenceProperties(HillLoader::BezierType type, int) {
    offset_start = type == HillLoader::BezierType::ZJAZD ? 5.0f : 0.0f;
}

void FenceProperties::ValidateEverything() {
    // Lowers the start and leaves the end alone: heights of 0.8 and 0.5 become 0.5 and 0.5.
    const auto fix = [](float& start, float end) {
        if (start > end) start = end;
    };
    fix(position_y_start, position_y_end);
    fix(position_z_start, position_z_end);
    fix(height_start, height_end);
    fix(depth_start, depth_end);
}

float FenceProperties::GetMinOrMaxOf(LookProperty property, Extremum extremum) const {
    float start = 0;
    float end = 0;
    switch (property) {
    case LookProperty::POSITION_Y:
        start = position_y_start;
        end = position_y_end;
        break;
    case LookProperty::POSITION_Z:
        start = position_z_start;
        end = position_z_end;
        break;
    case LookProperty::HEIGHT:
        start = height_start;
        end = height_end;
        break;
    case LookProperty::DEPTH:
        start = depth_start;
        end = depth_end;
        break;
    default: return 0;
    }
    // Comparing both ends gives the right answer even if ValidateEverything has not put them in
    // order.
    return extremum == Extremum::MAX ? std::max(start, end) : std::min(start, end);
}
