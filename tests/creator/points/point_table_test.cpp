// The 25 points' identities: labels count along each curve while the elements follow the hill's
// Bezier arrays, the colours of the creator's palette, the handle lines and the label sizes.
#include "creator/points/point_table.h"
#include "foundation/helpers/colors_library.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using P = PointType;
using G = PointGroup;
using C = ColorsLibrary::HCM;

// One expected table entry per point. Within a Bezier array the elements run start, start handle,
// end, end handle, so the curve's end is element 2 while its label takes the last number: IR3 is
// element 2 but reads "IN-RUN 4", and its handle IR4 is element 3 but reads "IN-RUN 3".
struct Row {
    PointType type;
    const char* label;
    PointGroup group;
    int element;
    glm::vec4 color;
    // Set on one point of a pair only, so each line is owned once: a curve's end points to its
    // handle, a column's first point to its second. The in-run base belongs to no pair.
    std::optional<PointType> lineTo;
    int labelSize;
    // True just for SLm1 and SLp5, the extension ends that meet the landing slope.
    bool hidden;
};

const Row Rows[] = {
    {P::IR1, "IN-RUN 1", G::IN_RUN, 0, C::blue, P::IR2, 3, false},
    {P::IR2, "IN-RUN 2", G::IN_RUN, 1, C::blue, std::nullopt, 3, false},
    {P::IR3, "IN-RUN 4", G::IN_RUN, 2, C::blueLight, P::IR4, 3, false},
    {P::IR4, "IN-RUN 3", G::IN_RUN, 3, C::blueLight, std::nullopt, 3, false},
    {P::IRB, "IN-RUN BASE", G::IN_RUN, 4, C::violet, std::nullopt, 3, false},
    {P::SLm4, "SLOPE -4", G::EXT_BEF, 0, C::cyan, P::SLm3, 3, false},
    {P::SLm3, "SLOPE -3", G::EXT_BEF, 1, C::cyan, std::nullopt, 3, false},
    {P::SLm2, "SLOPE -2", G::EXT_BEF, 3, C::cyan, std::nullopt, 3, false},
    {P::SLm1, "SLOPE -1", G::EXT_BEF, 2, C::cyan, P::SLm2, 3, true},
    {P::SL1, "SLOPE 1", G::SLOPE, 0, C::red, P::SL2, 3, false},
    {P::SL2, "SLOPE 2", G::SLOPE, 1, C::red, std::nullopt, 3, false},
    {P::SL3, "SLOPE 4", G::SLOPE, 2, C::redLight, P::SL4, 3, false},
    {P::SL4, "SLOPE 3", G::SLOPE, 3, C::redLight, std::nullopt, 3, false},
    {P::SLp5, "SLOPE +5", G::EXT_AFT, 0, C::cyanLight, P::SLp6, 3, true},
    {P::SLp6, "SLOPE +6", G::EXT_AFT, 1, C::cyanLight, std::nullopt, 3, false},
    {P::SLp7, "SLOPE +7", G::EXT_AFT, 3, C::cyanLight, std::nullopt, 3, false},
    {P::SLp8, "SLOPE +8", G::EXT_AFT, 2, C::cyanLight, P::SLp7, 3, false},
    {P::AD1, "ADD 1", G::ADDITION, 0, C::green, P::AD2, 3, false},
    {P::AD2, "ADD 2", G::ADDITION, 1, C::green, std::nullopt, 3, false},
    {P::AD3, "ADD 4", G::ADDITION, 2, C::greenLight, P::AD4, 3, false},
    {P::AD4, "ADD 3", G::ADDITION, 3, C::greenLight, std::nullopt, 3, false},
    {P::CL1, "COLUMN-1 1", G::COLUMNS, 0, C::yellow, P::CL2, 2, false},
    {P::CL2, "COLUMN-1 2", G::COLUMNS, 1, C::yellow, std::nullopt, 2, false},
    {P::CL3, "COLUMN-2 1", G::COLUMNS, 2, C::yellowLight, P::CL4, 2, false},
    {P::CL4, "COLUMN-2 2", G::COLUMNS, 3, C::yellowLight, std::nullopt, 2, false},
};

TEST(PointTable, EveryPointHasItsLabelElementColourLineAndSize) {
    // A new point type without a row here stops the build instead of going untested.
    static_assert(std::size(Rows) == PointTypeCount);
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.label);
        const PointInfo& info = GetPointInfo(row.type);
        EXPECT_EQ(info.label, row.label);
        EXPECT_EQ(info.group, row.group);
        EXPECT_EQ(info.element, row.element);
        // The table keeps a pointer to the palette's colour, so the values are compared, not the
        // addresses.
        EXPECT_EQ(*info.color, row.color);
        EXPECT_EQ(info.color->a, 0.4f);
        EXPECT_EQ(info.lineTo, row.lineTo);
        EXPECT_EQ(info.labelSize, row.labelSize);
        EXPECT_EQ(info.hiddenAtStart, row.hidden);
    }
}

// Inside a group the order goes by element, not by label or enum name, which is why SLm1 (element
// 2) comes before SLm2 (element 3), and SLp8 before SLp7.
TEST(PointTable, PointsAreCreatedGroupByGroupInElementOrder) {
    const std::array<PointType, PointTypeCount> expected{
        P::IR1,  P::IR2,  P::IR3,  P::IR4,  P::IRB, P::SL1, P::SL2, P::SL3, P::SL4, P::SLm4, P::SLm3, P::SLm1, P::SLm2,
        P::SLp5, P::SLp6, P::SLp8, P::SLp7, P::AD1, P::AD2, P::AD3, P::AD4, P::CL1, P::CL2,  P::CL3,  P::CL4};
    EXPECT_EQ(PointCreationOrder(), expected);
    // Checks the expected list itself: a point named twice would shrink the set below the count
    // and reveal that another was left out.
    EXPECT_EQ(std::set<PointType>(expected.begin(), expected.end()).size(), size_t(PointTypeCount));
}

}  // namespace
