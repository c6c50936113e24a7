/*
 * Checks the plain data records of a hill and its venue: defaults, names, offsets, width and fence
 * limits, custom text entries, terrain maps and background colours. Many records hold values that
 * can disagree, such as a minimum above a maximum, and the tests separate reading such a pair from
 * the validating call that rewrites it. The terrain and rebase tests run as sequences, where a
 * later expectation depends on the calls made before it.
 */
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_complex_data.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

TEST(HillRecords, NewRecordsHoldTheirDefaults) {
    const HillData hill;
    EXPECT_EQ(hill.CID, -1);
    EXPECT_TRUE(hill.enabled);
    EXPECT_EQ(hill.hill_type, DataModel::HillType::NONE);
    EXPECT_EQ(hill.construction.hill_name, "HILL\nHS0");
    EXPECT_EQ(hill.inrun.side_shapes.size(), 10u);
    // Of the first two side shapes, the first starts enabled and the second does not, so a new
    // hill begins with a shape in use.
    EXPECT_EQ(hill.inrun.side_shapes[0].enabled, 1);
    EXPECT_EQ(hill.inrun.side_shapes[1].enabled, 0);
    EXPECT_EQ(hill.inrun.fences.size(), 300u);
    EXPECT_FLOAT_EQ(hill.inrun.fences[0].offset_start, 0);
    EXPECT_EQ(hill.inrun.stairs.size(), 10u);
    EXPECT_EQ(hill.slope.fences.size(), 300u);
    EXPECT_FLOAT_EQ(hill.slope.fences[299].offset_start, 5);
    EXPECT_EQ(hill.slope.indicatorsStart, 0);
    EXPECT_EQ(hill.column1.color, ColorS(190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1));
    EXPECT_EQ(hill.column2.color, ColorS(30 / 255.0f, 1, 170 / 255.0f, 1));
    EXPECT_EQ(hill.physics.air_density, std::vector<float>(9, 1.15f));
    EXPECT_FALSE(hill.construction.bezier_in_run_v);
    EXPECT_EQ(hill.construction.bezier_slope_v_ext_bef->size(), 4u);

    const HillComplexData venue = HillComplexData::GetComplexTemplate(true);
    EXPECT_EQ(venue.CID, -1);
    EXPECT_EQ(venue.hill_type, DataModel::HillType::NONE);
    EXPECT_EQ(venue.complex_name, "test");
    EXPECT_TRUE(venue.hills.empty());
    EXPECT_FLOAT_EQ(HillData::GetHillTemplate().hill_version, 0.1f);
}

TEST(HillRecords, ValidateComplexComparesTheCountWithTheSavedCount) {
    // The capture has to exist before ValidateComplex runs, as the message is logged during the
    // call.
    LogCapture log;
    HillComplexData venue = SmallVenue(3);
    EXPECT_TRUE(venue.ValidateComplex());
    venue.hills_count_saved = 2;
    EXPECT_FALSE(venue.ValidateComplex());
    // The hills really present come first and the saved count second: 3 hills against a stored 2.
    EXPECT_TRUE(log.Contains("WRONG QUANT SAVE: 3 : 2"));
    EXPECT_FALSE(HillComplexData::GetComplexTemplate(true).ValidateComplex());
}

TEST(HillRecords, HillNames) {
    HillData hill;
    hill.construction.hill_name = "KRAKOWS";
    hill.construction.hill_size = 140;
    EXPECT_EQ(hill.GetHillName(true), "KRAKOWS\nHS140");
    EXPECT_EQ(hill.GetHillName(false), "KRAKOWS HS140");
    // The short name takes the first three characters, and a shorter name such as K is used whole.
    EXPECT_EQ(hill.GetHillNameShort(), "KRA HS140");
    hill.construction.hill_name = "K";
    EXPECT_EQ(hill.GetHillNameShort(), "K HS140");
    hill.construction.hill_name.clear();
    // With an empty name the separator goes too, so the text does not start with a line break.
    EXPECT_EQ(hill.GetHillName(true), "HS140");
}

TEST(HillRecords, ConstructionOffsetsAndRebase) {
    HillData hill = ProfiledHill();
    HillConstruction& c = hill.construction;
    c.hill_position = Vector3S(100, 50, 20);
    c.bezier_base_v = Vector2S(3, 4);
    // The base (3, 4) is added to the position (100, 50, 20), giving (103, 54). The second flag
    // drops the position's z, and without the first flag just the base is left.
    EXPECT_EQ(c.GetBezierOffset(true, true), glm::vec3(103, 54, 0));
    EXPECT_EQ(c.GetBezierOffset(true, false), glm::vec3(103, 54, 20));
    EXPECT_EQ(c.GetBezierOffset(false, false), glm::vec3(3, 4, 0));

    (*c.bezier_in_run_v)[2] = Vector2S(7, -2);
    hill.column1.pos1 = Vector2S(10, 10);
    const glm::vec3 before = c.GetThresholdWorldPosition(true);
    // The shift must be read before rebasing, because GetProg is zero afterwards and the column
    // would then not move with the hill.
    const Vector2S prog = c.GetProg();
    c.RecalculateBeziersWithBase(prog);
    hill.column1.RecalculateBeziersWithBase(prog);
    EXPECT_EQ(c.GetProg(), Vector2S(0, 0));
    // The edge moves to the profile origin, yet its place in the world stays put, so the offset
    // has to absorb the shift. The column subtracts the same shift: (10, 10) - (7, -2) = (3, 12).
    EXPECT_EQ(c.GetThresholdWorldPosition(true), before);
    EXPECT_EQ(hill.column1.pos1, Vector2S(3, 12));
    EXPECT_EQ(HillData::BezierSimplify(c.bezier_in_run = std::vector<float>(17, 1.0f))[16], 75.0f);
}

TEST(HillRecords, SlopeWidthsStayInsideTheirRange) {
    SlopeProperties slope(140);
    EXPECT_EQ(slope.indicatorsStart, 10);
    EXPECT_EQ(slope.indicatorsEnd, 140);
    slope.set_depth_min(0);
    EXPECT_FLOAT_EQ(slope.depth_min(), 0.1f);
    slope.set_depth_max(2000);
    EXPECT_FLOAT_EQ(slope.depth_max(), 1120);
    // The setters do not compare the two widths, so a minimum of 12 can stand beside a maximum of
    // 8. GetMinDepth already answers 8, and ValidateDepth then stores it.
    slope.set_depth_min(12);
    slope.set_depth_max(8);
    EXPECT_FLOAT_EQ(slope.GetMinDepth(), 8);
    slope.ValidateDepth();
    EXPECT_FLOAT_EQ(slope.depth_min(), 8);
    EXPECT_FLOAT_EQ(slope.GetMinDepth(), 8);
}

TEST(HillRecords, FenceStartsNeverExceedTheirEnds) {
    FenceProperties fence;
    fence.height_start = 0.8f;
    fence.height_end = 0.5f;
    EXPECT_FLOAT_EQ(fence.GetMinOrMaxOf(LookProperty::HEIGHT, Extremum::MAX), 0.8f);
    EXPECT_FLOAT_EQ(fence.GetMinOrMaxOf(LookProperty::HEIGHT, Extremum::MIN), 0.5f);
    // Validation lowers the start to the end, 0.8 to 0.5, and leaves the end alone. An unknown
    // property reads as 0.
    fence.ValidateEverything();
    EXPECT_FLOAT_EQ(fence.height_start, 0.5f);
    EXPECT_FLOAT_EQ(fence.height_end, 0.5f);
    EXPECT_FLOAT_EQ(fence.GetMinOrMaxOf(static_cast<LookProperty>(9), Extremum::MAX), 0);
}

TEST(HillRecords, CustomEntriesParse) {
    // Counts the pairs split from the text apart from the TL entries made of them. Three fields
    // still form a pair but no TL entry, a non-numeric last field is accepted, text without =
    // gives no pair, and the key is case-sensitive.
    const struct {
        const char* text;
        size_t pairs;
        size_t tls;
    } cases[] = {
        {"TL=50:80:0:2;CMD_AO=1", 2, 1}, {"TL=50:80:0", 1, 0}, {"TL=50:80:0:x", 1, 1}, {"TL50", 0, 0},
        {"tl=50:80:0:2", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Special special;
        special.customsString = c.text;
        special.Init();
        EXPECT_EQ(special.customsList.size(), c.pairs);
        EXPECT_EQ(special.GetAllOf("TL").size(), c.tls);
    }
    Special special;
    special.customsString = "TL=50:80:0:2.5";
    special.Init();
    const std::vector<Special_TL> tl = special.GetAllOf("TL");
    ASSERT_EQ(tl.size(), 1u);
    EXPECT_FLOAT_EQ(tl[0].from, 50);
    EXPECT_FLOAT_EQ(tl[0].to, 80);
    EXPECT_FLOAT_EQ(tl[0].toValue, 25);
}

TEST(HillRecords, TerrainMapSizesAndModifications) {
    TerrainProperties terrain;
    EXPECT_EQ(terrain.GetTerrainMapSize(), 64);
    EXPECT_EQ(terrain.GetTerrainWorldSize(), 2048);
    // With no map stored yet, the getter answers a full 64 by 64 map of zeros.
    const auto zeros = terrain.GetModifyingMap();
    EXPECT_EQ(zeros.size(), 64u);
    EXPECT_EQ(zeros[63], std::vector<float>(64, 0.0f));

    std::vector<std::vector<std::optional<float>>> change(64, std::vector<std::optional<float>>(64));
    change[3][4] = 0.5f;
    // Changes add up: applying 0.5 twice gives 1.0. Unset cells leave the map as it is, and the
    // check of [4][3] catches swapped indices.
    terrain.UpdateModifyingMap(change);
    terrain.UpdateModifyingMap(change);
    EXPECT_FLOAT_EQ(terrain.GetModifyingMap()[3][4], 1.0f);
    EXPECT_FLOAT_EQ(terrain.GetModifyingMap()[4][3], 0.0f);

    terrain.ClearModifyingMap();
    EXPECT_EQ(terrain.modifyingMap->size(), 64u);
    terrain.UpdateModifyingMap(change);
    // Multiplier 1 halves the map to 32 by 32. Cells inside the smaller size keep their indices,
    // so the value at [3][4] is still found there.
    terrain.terrain_size_multiplier = 1;
    const auto small = terrain.GetModifyingMap();
    EXPECT_EQ(small.size(), 32u);
    EXPECT_FLOAT_EQ(small[3][4], 0.5f);

    terrain.terrain_size_multiplier = 3;
    EXPECT_EQ(terrain.GetTerrainWorldSize(), 3072);
    TerrainProperties fromFile;
    // Values already present, like these two parameters, survive Init(false), while the missing
    // prefab lists are filled in.
    fromFile.forest_prefabs_params = std::vector<PrefabParameters>(2);
    fromFile.Init(false);
    EXPECT_EQ(fromFile.forest_prefabs_params->size(), 2u);
    EXPECT_EQ((*fromFile.forest_prefabs)[4][1], "Rock Type2 01");
    EXPECT_EQ((*fromFile.objects_prefabs)[98], TerrainProperties::EmptySlot());
}

TEST(HillRecords, BackgroundRandomisesOnlyPresetZero) {
    Background background;
    background.colors = {ColorS(1, 0, 0, 1)};
    // Preset 5 keeps the single colour set above; preset 0 replaces it with the default list.
    background.color_preset = 5;
    background.CheckIfNeedToRandomize();
    EXPECT_EQ(background.colors.size(), 1u);
    background.color_preset = 0;
    background.CheckIfNeedToRandomize();
    EXPECT_EQ(background.colors, Background::DefaultColors());
}
