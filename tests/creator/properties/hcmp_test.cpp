/*
 * Checks the tables that give each editable hill property its limits, step, number format and
 * flags, and the sections that group property keys into lists. Rows are looked up by property
 * kind, by preset or by registry item, and the tests go through all three ways. The enum numbers
 * and table sizes are pinned first, because later tests walk kinds and sections by number. The
 * section tests then compare the combined look list with the single sections it is made from, and
 * check what section numbers outside the range give.
 */
#include "creator/properties/hcmp.h"
#include "hill/file/custom_xml_serialization.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = HCMP::PropertiesType;
using Section = HCMP::PropertiesSection;
using CameraView = HillCreatorLiveViewCamera::CameraView;

// These pin late entries of the enums, so an entry slipped in ahead that shifts the numbers stops
// the build. DEFAULT_EXTENDED_9999 is also the upper end of the loop over all kinds below.
static_assert(static_cast<int>(ItemType::TABLE_LENGTH) == 153);
static_assert(static_cast<int>(ItemType::FENCE_INDEX) == 69);
static_assert(static_cast<int>(Kind::DEFAULT_EXTENDED_9999) == 108);
static_assert(static_cast<int>(Kind::FOREST_DENSITY) == 90);

TEST(HcmpTest, TablesHoldTheirRows) {
    EXPECT_EQ(HCMP::HCMPropertiesDefault().size(), 11u);
    EXPECT_EQ(HCMP::HCMPropertiesNew().size(), 4u);
    // Agrees with the next test: the kinds 0 to 108 are 109 numbers, 14 of them have no row, and
    // 109 - 14 = 95.
    EXPECT_EQ(HCMP::HCMProperties().size(), 95u);
}

TEST(HcmpTest, KindsWithoutARowAreTheColoursFenceHeightsAndHillCount) {
    // The density of the slope indicators has no row either. A kind that gains a row must be taken
    // off this list.
    const Kind withoutRow[] = {Kind::COLUMN1_COLOR,      Kind::COLUMN2_COLOR,      Kind::INRUN_COLOR,
                               Kind::INRUN_FENCE_HEIGHT, Kind::INRUN_FENCE_COLOR,  Kind::SLOPE_INDICATORS_DENSITY,
                               Kind::SLOPE_FENCE_HEIGHT, Kind::SLOPE_FENCE_COLOR,  Kind::BACKGROUND_0_COLOR,
                               Kind::BACKGROUND_1_COLOR, Kind::BACKGROUND_2_COLOR, Kind::BACKGROUND_3_COLOR,
                               Kind::BACKGROUND_4_COLOR, Kind::COMPLEX_HILL_COUNT};
    for (int k = 0; k <= static_cast<int>(Kind::DEFAULT_EXTENDED_9999); ++k) {
        const Kind kind = static_cast<Kind>(k);
        const bool expectedMissing =
            std::find(std::begin(withoutRow), std::end(withoutRow), kind) != std::end(withoutRow);
        // Works both ways: a lost row fails, and so does a row that appears for a kind listed
        // above.
        EXPECT_EQ(HCMP::HCMProperties().contains(kind), !expectedMissing) << k;
    }
}

// The expected row under shorter names: `pattern` stands for valueFormat, `named` for
// isSpecialType and `wrap` for overlap.
struct RowCase {
    Kind kind;
    float min;
    float max;
    float step;
    // Compared as text only; no number is formatted in these tests.
    const char* pattern;
    bool named, wrap, isInt, block;
    HCMP::Hash hash;
    CameraView camera;
};

// Rows whose limits come from game data or constants, and a sample of the flags and cameras.
const RowCase RowCases[] = {
    {Kind::FENCE_INDEX, 0, 299, 1, "0", false, false, true, false, HCMP::Hash::OFF, CameraView::INRUN_THRESHOLD},
    {Kind::BACKGROUND, 1, 19, 1, "0", false, false, true, false, HCMP::Hash::OFF, CameraView::INRUN_THRESHOLD},
    {Kind::BACKGROUND_PRESET, 0, 21, 1, "0", false, false, true, true, HCMP::Hash::OFF, CameraView::INRUN_THRESHOLD},
    {Kind::LOCATION, 0, 42, 1, "0", true, true, true, false, HCMP::Hash::OFF, CameraView::INRUN_THRESHOLD},
    {Kind::INRUN_SIDE_SHAPE_QUANTITY, 1, 19, 1, "0", false, true, true, false, HCMP::Hash::OFF,
     CameraView::INRUN_THRESHOLD},
    {Kind::INRUN_DEPTH, 0.1f, 7, 0.1f, "0.0", false, false, false, false, HCMP::Hash::OFF, CameraView::INRUN_THRESHOLD},
    {Kind::STAIRS_DEPTH, 0.1f, 7, 0.01f, "0.00", false, false, false, false, HCMP::Hash::OFF,
     CameraView::INRUN_THRESHOLD},
    {Kind::SKIS_ANGLE, -20, 20, 1, "+#;-#;0", false, false, false, false, HCMP::Hash::ON, CameraView::INRUN_THRESHOLD},
    {Kind::GATE_LENGTH, 0, 20, 0.1f, "0.0# m", false, false, false, false, HCMP::Hash::ON, CameraView::GATE_DOWNWARDS},
    {Kind::AIR_DENSITY_8, 0.01f, 9.99f, 0.01f, "0.00", false, false, false, false, HCMP::Hash::ON,
     CameraView::INRUN_THRESHOLD},
    {Kind::COLUMN2_QUANTITY, 0, 30, 1, "0", false, false, true, true, HCMP::Hash::OFF, CameraView::COLUMNS},
    {Kind::INRUN_FENCE_START_OFFSET, -999, 999, 0.1f, "0.0# m", false, false, false, false, HCMP::Hash::OFF,
     CameraView::INRUN_TOP},
    {Kind::ENABLED_GENERAL, 0, 1, 1, "0", true, false, true, true, HCMP::Hash::OFF, CameraView::INRUN_THRESHOLD},
};

TEST(HcmpTest, RowsCarryTheirLimitsFlagsAndCamera) {
    for (const RowCase& c : RowCases) {
        const HCMP::HCMProperty p = HCMP::Get(c.kind);
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Limits and steps are compared exactly, without a tolerance, so a limit such as 0.1f must
        // be the very same float in both tables.
        EXPECT_EQ(p.min, c.min);
        EXPECT_EQ(p.max, c.max);
        EXPECT_EQ(p.changeStep, c.step);
        EXPECT_EQ(p.valueFormat, c.pattern);
        EXPECT_EQ(p.isSpecialType, c.named);
        EXPECT_EQ(p.overlap, c.wrap);
        EXPECT_EQ(p.isInt, c.isInt);
        EXPECT_EQ(p.block, c.block);
        EXPECT_EQ(p.calculateHash, c.hash);
        EXPECT_EQ(p.live_cam_view, c.camera);
        // Rows found by kind are all expected to carry DEFAULT here, while the presets in the next
        // test report a NO_LIMITS type.
        EXPECT_EQ(p.my_property_type, HCMP::DefaultProperties::DEFAULT);
    }
}

TEST(HcmpTest, WholeNumberPresetsWithoutLimitsStopWhereFloatsStayExact) {
    const HCMP::HCMProperty noLimitsInt = HCMP::Get(HCMP::DefaultProperties::NO_LIMITS_INT);
    // 16777216 is 2 to the power of 24, the last point up to which a float holds every whole
    // number. 16777217 already rounds back to 16777216, so beyond it adding 1 would leave the
    // value where it is.
    EXPECT_EQ(noLimitsInt.max, 16777216.0f);
    EXPECT_EQ(noLimitsInt.min, -16777216.0f);
    // The preset's whole-number nature lies in its limits, not in this flag, and its type reads
    // NO_LIMITS. Code that looks at these two fields cannot tell it from the float preset.
    EXPECT_FALSE(noLimitsInt.isInt);
    EXPECT_EQ(noLimitsInt.my_property_type, HCMP::DefaultProperties::NO_LIMITS);
    const HCMP::HCMProperty aboveZero = HCMP::Get(HCMP::DefaultProperties::NO_LIMITS_INT_ABOVE_0);
    EXPECT_EQ(aboveZero.max, 16777216.0f);
    // One step down from the top and up again must return to the same value. With a step of 1 that
    // is 16777215 and back to 16777216, both exact.
    EXPECT_EQ((aboveZero.max - aboveZero.changeStep) + aboveZero.changeStep, aboveZero.max);
    EXPECT_EQ(aboveZero.my_property_type, HCMP::DefaultProperties::NO_LIMITS_ABOVE_0);
    // The float presets stop at the reader's bound, so a typed value is never saved unreadable.
    EXPECT_EQ(HCMP::Get(HCMP::DefaultProperties::NO_LIMITS_ABOVE_0).max, xml_io::MaxHillFloat);
    EXPECT_EQ(HCMP::Get(HCMP::DefaultProperties::NO_LIMITS).min, -xml_io::MaxHillFloat);
}

TEST(HcmpTest, RowsByRegistryItem) {
    EXPECT_EQ(HCMP::Get(ItemType::FENCE_OFFSET_END).valueFormat, "0.0# m");
    EXPECT_TRUE(HCMP::Get(ItemType::STAIRS_TYPE).overlap);
    // Showing names and wrapping round are separate flags: the physics version has names but stops
    // at its ends, while LOCATION in the table above has both.
    EXPECT_FALSE(HCMP::Get(ItemType::INRUN_PHYSICS_VERSION).overlap);
    EXPECT_TRUE(HCMP::Get(ItemType::INRUN_PHYSICS_VERSION).isSpecialType);
}

// Sections 1 to 11 are the real ones. The numbers just outside, 0, -1 and 12, fall back to the
// general title instead of failing.
TEST(HcmpTest, SectionNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "ALL PROPERTIES"}, {-1, "ALL PROPERTIES"}, {12, "ALL PROPERTIES"},   {1, "HILL LOOK"},
        {2, "IN-RUN CONFIG"},  {9, "SLOPE CONFIG"},    {10, "SLOPE INDICATORS"}, {11, "SLOPE FENCE"}};
    for (const auto& [section, name] : cases) EXPECT_EQ(HCMP::GetSectionName(static_cast<Section>(section)), name);
}

TEST(HcmpTest, SectionsOutsideTheListsAreEmpty) {
    // The same numbers that get the "ALL PROPERTIES" title give no keys, so a caller must be ready
    // for a titled but empty list.
    for (int section : {0, -1, 12}) EXPECT_TRUE(HCMP::GetPropertiesSection(static_cast<Section>(section)).empty());
}

TEST(HcmpTest, HillLookHoldsEveryLookKeyButGateLengthAndTrackType) {
    const std::vector<PropertyKey> keys = HCMP::GetPropertiesSection(Section::ALL_LOOK);
    ASSERT_EQ(keys.size(), 61u);
    // The first and last keys are pinned because the order of the list counts, not just its
    // content.
    EXPECT_EQ(keys.front(), (PropertyKey{ItemParentType::INRUN, ItemType::SHAPE_TOP, 0}));
    EXPECT_EQ(keys.back(), (PropertyKey{ItemParentType::INRUN, ItemType::STAIRS_MATERIAL, 0}));
    // Looks only under the INRUN parent with index 0, so an item kept under another parent would
    // not be found.
    const auto holds = [&](ItemType item) {
        return std::find(keys.begin(), keys.end(), PropertyKey{ItemParentType::INRUN, item, 0}) != keys.end();
    };
    EXPECT_TRUE(holds(ItemType::GATE_DEPTH));
    EXPECT_TRUE(holds(ItemType::TRACK_LOOK));
    EXPECT_TRUE(holds(ItemType::WIND_INFLUENCE));
    EXPECT_FALSE(holds(ItemType::GATE_LENGTH));
    EXPECT_FALSE(holds(ItemType::TRACK_TYPE));
    std::size_t sum = 0;
    for (int s = 2; s <= 11; ++s) sum += HCMP::GetPropertiesSection(static_cast<Section>(s)).size();
    // Sections 2 to 11 hold 63 keys together, and the look list has 61. The two missing ones are
    // the gate length and the track type checked above, so a key added to a section must also
    // reach the look list.
    EXPECT_EQ(sum - 2, keys.size());
}

TEST(HcmpTest, EachCallReturnsAnIndependentList) {
    std::vector<PropertyKey> first = HCMP::GetPropertiesSection(Section::SLOPE_FENCE);
    // Emptying the first list must leave the next call's result whole, so callers may change what
    // they receive.
    first.clear();
    const std::vector<PropertyKey> second = HCMP::GetPropertiesSection(Section::SLOPE_FENCE);
    // An ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(second.front(), (PropertyKey{ItemParentType::SLOPE, ItemType::FENCE_SIDE, 0}));
}

}  // namespace
