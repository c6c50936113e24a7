// The 25 profile points of the creator's HILL screen: who each is (PointType), the curve group and
// element of the hill's model it edits, its label, colour, handle line and label size. The points'
// controller builds them from this table; the drag rules and the model mapping index by PointType.
#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string_view>

enum class PointType {
    IR1 = 0,
    IR2 = 1,
    IR3 = 2,
    IR4 = 3,
    IRB = 4,
    SLm4 = 5,
    SLm3 = 6,
    SLm2 = 7,
    SLm1 = 8,
    SL1 = 9,
    SL2 = 10,
    SL3 = 11,
    SL4 = 12,
    SLp5 = 13,
    SLp6 = 14,
    SLp7 = 15,
    SLp8 = 16,
    AD1 = 17,
    AD2 = 18,
    AD3 = 19,
    AD4 = 20,
    CL1 = 21,
    CL2 = 22,
    CL3 = 23,
    CL4 = 24,
};
inline constexpr int PointTypeCount = 25;

// The side on which a limiting point lies.
enum class ConstraintLine { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

// The controller's six groups, in the order the points are created.
enum class PointGroup { IN_RUN, SLOPE, EXT_BEF, EXT_AFT, ADDITION, COLUMNS };
inline constexpr int PointGroupCount = 6;

struct PointInfo {
    PointType type;
    PointGroup group;
    // Index in the group: for a curve start, start handle, end, end handle, as the hill's Bezier
    // arrays hold them; the in-run's base is element 4.
    int element;
    std::string_view label;
    const glm::vec4* color;
    std::optional<PointType> lineTo;
    int labelSize;
    bool hiddenAtStart;
};

const PointInfo& GetPointInfo(PointType type);
// Every point, in the order of creation (group by group, element by element).
const std::array<PointType, PointTypeCount>& PointCreationOrder();
// The group's points by element.
std::array<std::optional<PointType>, 5> GroupElements(PointGroup group);
int GroupSize(PointGroup group);

inline int Index(PointType type) { return static_cast<int>(type); }
