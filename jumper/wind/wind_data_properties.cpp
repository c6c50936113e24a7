#include "jumper/wind/wind_data_properties.h"

#include "jumper/wind/wind_functions.h"

#include <array>

namespace {

// Outer ring of the chart clockwise from the top left for the full-strength directions, inner ring
// for the half-strength ones, the calm in the centre.
constexpr std::array<int, 16> FullCells = {0, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5};
constexpr std::array<int, 8> HalfCells = {6, 7, 8, 13, 18, 17, 16, 11};
constexpr int CalmCell = 12;

}  // namespace

WindData WindDataProperties::Get(WindIndex index) {
    int i = static_cast<int>(index);
    if (i >= 0 && i < 16) return {FullCells[i], WindFunctions::DirectionAngle(i), MaximumWindStrength};
    if (i >= 16 && i < 24)
        return {HalfCells[i - 16], WindFunctions::DirectionAngle(2 * (i - 16)), HalfMaximumWindStrength};
    if (index == WindIndex::WIND_A0_D0) return {CalmCell, WindFunctions::DirectionAngle(0), 0};
    return {-1, WindFunctions::DirectionAngle(0), 0};
}
