/*
 * Keeps the fixed description of the profile points in one static table and derives the group
 * views from it. GetPointInfo indexes the table by enum value, GroupElements sorts a group's rows
 * into element order, and PointCreationOrder strings the groups together. They agree only while
 * the rows stand in enum order and GroupSize matches the rows of each group, so a new point
 * changes the enum, PointTypeCount, its row and the group size together.
 */
#include "creator/points/point_table.h"

#include "engine/core/assert.h"
#include "foundation/helpers/colors_library.h"

#include <algorithm>

namespace {

using P = PointType;
using G = PointGroup;
using C = ColorsLibrary::HCM;

// Labels count along the curve (start, start handle, end handle, end) while the elements follow
// the Bezier arrays (start, start handle, end, end handle); so element 2 carries the label ending
// in 4 and element 3 the one ending in 3.
const std::array<PointInfo, PointTypeCount>& Table() {
    static const std::array<PointInfo, PointTypeCount> table{{
        {P::IR1, G::IN_RUN, 0, "IN-RUN 1", &C::blue, P::IR2, 3, false},
        {P::IR2, G::IN_RUN, 1, "IN-RUN 2", &C::blue, std::nullopt, 3, false},
        {P::IR3, G::IN_RUN, 2, "IN-RUN 4", &C::blueLight, P::IR4, 3, false},
        {P::IR4, G::IN_RUN, 3, "IN-RUN 3", &C::blueLight, std::nullopt, 3, false},
        {P::IRB, G::IN_RUN, 4, "IN-RUN BASE", &C::violet, std::nullopt, 3, false},
        {P::SLm4, G::EXT_BEF, 0, "SLOPE -4", &C::cyan, P::SLm3, 3, false},
        {P::SLm3, G::EXT_BEF, 1, "SLOPE -3", &C::cyan, std::nullopt, 3, false},
        {P::SLm2, G::EXT_BEF, 3, "SLOPE -2", &C::cyan, std::nullopt, 3, false},
        {P::SLm1, G::EXT_BEF, 2, "SLOPE -1", &C::cyan, P::SLm2, 3, true},
        {P::SL1, G::SLOPE, 0, "SLOPE 1", &C::red, P::SL2, 3, false},
        {P::SL2, G::SLOPE, 1, "SLOPE 2", &C::red, std::nullopt, 3, false},
        {P::SL3, G::SLOPE, 2, "SLOPE 4", &C::redLight, P::SL4, 3, false},
        {P::SL4, G::SLOPE, 3, "SLOPE 3", &C::redLight, std::nullopt, 3, false},
        {P::SLp5, G::EXT_AFT, 0, "SLOPE +5", &C::cyanLight, P::SLp6, 3, true},
        {P::SLp6, G::EXT_AFT, 1, "SLOPE +6", &C::cyanLight, std::nullopt, 3, false},
        {P::SLp7, G::EXT_AFT, 3, "SLOPE +7", &C::cyanLight, std::nullopt, 3, false},
        {P::SLp8, G::EXT_AFT, 2, "SLOPE +8", &C::cyanLight, P::SLp7, 3, false},
        {P::AD1, G::ADDITION, 0, "ADD 1", &C::green, P::AD2, 3, false},
        {P::AD2, G::ADDITION, 1, "ADD 2", &C::green, std::nullopt, 3, false},
        {P::AD3, G::ADDITION, 2, "ADD 4", &C::greenLight, P::AD4, 3, false},
        {P::AD4, G::ADDITION, 3, "ADD 3", &C::greenLight, std::nullopt, 3, false},
        {P::CL1, G::COLUMNS, 0, "COLUMN-1 1", &C::yellow, P::CL2, 2, false},
        {P::CL2, G::COLUMNS, 1, "COLUMN-1 2", &C::yellow, std::nullopt, 2, false},
        {P::CL3, G::COLUMNS, 2, "COLUMN-2 1", &C::yellowLight, P::CL4, 2, false},
        {P::CL4, G::COLUMNS, 3, "COLUMN-2 2", &C::yellowLight, std::nullopt, 2, false},
    }};
    return table;
}

}  // namespace

const PointInfo& GetPointInfo(PointType type) {
    const PointInfo& info = Table()[static_cast<size_t>(Index(type))];
    // The row is found by position, not searched for, so a row out of enum order would hand back
    // another point's data.
    SKIJUMP_ASSERT(info.type == type);
    return info;
}

// The element number picks the slot, not the row's place: EXT_BEF has SLm2 before SLm1 in the
// table, yet comes out as SLm4, SLm3, SLm1, SLm2. Slot 4 stays empty except for the in-run.
std::array<std::optional<PointType>, 5> GroupElements(PointGroup group) {
    std::array<std::optional<PointType>, 5> elements;
    for (const PointInfo& info : Table())
        if (info.group == group) elements[static_cast<size_t>(info.element)] = info.type;
    return elements;
}

int GroupSize(PointGroup group) { return group == PointGroup::IN_RUN ? 5 : 4; }

const std::array<PointType, PointTypeCount>& PointCreationOrder() {
    static const std::array<PointType, PointTypeCount> order = [] {
        std::array<PointType, PointTypeCount> result{};
        size_t next = 0;
        for (int g = 0; g < PointGroupCount; ++g) {
            const auto elements = GroupElements(static_cast<PointGroup>(g));
            // The dereference needs every slot below GroupSize filled. Five in-run points and five
            // groups of four fill the 25 places exactly. The result differs from enum order: SL1
            // has index 9 but comes sixth, right after IRB.
            for (int e = 0; e < GroupSize(static_cast<PointGroup>(g)); ++e) result[next++] = *elements[size_t(e)];
        }
        return result;
    }();
    return order;
}
