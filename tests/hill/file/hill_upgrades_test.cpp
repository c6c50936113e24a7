/*
 * Feeds hills and venues stored at older versions through Deserialize, or straight into
 * Conversion, and checks the state they end in. One helper writes a single-hill file by hand,
 * another ages a hill inside a sample venue and serializes it. The upgrade runs stepwise, so the
 * starting version decides which steps apply. Input the steps cannot work on gives a NULL_ code
 * from Deserialize, and a HillFileError or a logged stop from Conversion.
 */
#include "hill/build/hill_model_builder.h"
#include "hill/file/hill_serialization.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Code = HillSerialization::DeserializeResultCode;

// EXPECT_EQ records a failed read without leaving the function, as ASSERT_EQ needs a void return.
// The template then stands in for the absent venue, so callers do not open an empty optional.
HillComplexData ReadOk(const std::string& text) {
    HillSerialization::DeserializeResult result = HillSerialization::Deserialize(text, false);
    EXPECT_EQ(result.code, Code::OK) << result.error;
    return result.venue.value_or(HillComplexData::GetComplexTemplate(false));
}

std::string Floats(std::initializer_list<float> values) {
    std::string text;
    // to_string gives six decimals: 1.1f becomes 1.100000 and reads back as the same float, which
    // the exact density comparison relies on.
    for (float v : values) text += "<float>" + std::to_string(v) + "</float>";
    return text;
}

// A hill written by an old version: one hill as the root, profiles as float arrays, five air
// densities and single part settings under the in-run.
std::string LegacyHill(const std::string& inRun) {
    // The declaration names utf-16 while the text is an ordinary narrow string, so the reader has
    // to accept it regardless of that label.
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
           "<HillData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
           "  <CID>-1</CID><HID>0</HID><hill_type>CREATOR</hill_type>\n"
           "  <construction><hill_name>OLD "
           "HILL</hill_name><location>FINLAND</location><k_point>60</k_point><hill_size>66</hill_size>\n"
           "    <bezier_in_run>" +
           inRun +
           "</bezier_in_run>\n"
           "    <bezier_slope>" +
           Floats({10, -3.5f, 40, -10, 120, -60, 90, -55, 75}) +
           "</bezier_slope>\n"
           "    <bezier_addition>" +
           Floats({120, -60, 140, -62, 180, -62, 160, -62, 75}) +
           "</bezier_addition>\n"
           "  </construction>\n"
           "  <physics><air_density>" +
           Floats({1.1f, 1.2f, 1.3f, 1.4f, 1.5f}) +
           "</air_density></physics>\n"
           "  <inrun><side_shape>5</side_shape><side_shape_height>1.5</side_shape_height>\n"
           "    "
           "<fence><side>2</side><start_offset>3.5</start_offset><height>0.8</height><color><r>1</r><g>0.5</g><b>0</"
           "b></color></fence>\n"
           "  </inrun>\n"
           "  <hill_version>0.5</hill_version>\n"
           "</HillData>";
}

// Four x, y pairs and a ninth value. The third pair, (10, -1), becomes the base point that the
// upgrade subtracts from the others.
const std::string LegacyInRun = Floats({-50, 30, -25, 12, 10, -1, 2, 0, 75});

// A current venue whose second hill is stored at an older version.
std::string VenueWithHillAt(float version, const std::function<void(HillData&)>& change) {
    // Only the second hill is aged; the venue keeps its own version, so the hill steps have to go
    // by the version of the hill itself.
    HillComplexData venue = SmallVenue(2);
    HillData& hill = venue.hills[1];
    hill.hill_version = version;
    change(hill);
    return HillSerialization::SerializeSimple(venue);
}

}  // namespace

TEST(HillUpgrades, LegacySingleHillBecomesAVenueAtTheNewestVersion) {
    const HillComplexData venue = ReadOk(LegacyHill(LegacyInRun));
    ASSERT_EQ(venue.hills.size(), 1u);
    const HillData& hill = venue.hills[0];
    EXPECT_FLOAT_EQ(venue.complex_version, 1.28f);
    EXPECT_FLOAT_EQ(hill.hill_version, 1.28f);
    EXPECT_EQ(venue.CID, -1);
    EXPECT_EQ(venue.complex_name, "OLD HILL");
    EXPECT_EQ(venue.location, DataModel::Countries::FINLAND);
    EXPECT_EQ(venue.hills_count_saved, 1);
    EXPECT_TRUE(venue.terrain.forest_prefabs.has_value());
    // Five densities spread to nine: the first is kept once and the other four are doubled.
    EXPECT_EQ(hill.physics.air_density, (std::vector<float>{1.1f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f, 1.5f}));
    EXPECT_EQ(hill.physicsVersion, 2);
    EXPECT_EQ(hill.botsVersion, 1);

    const HillConstruction& c = hill.construction;
    EXPECT_EQ((*c.bezier_in_run_v)[2], Vector2S(0, 0));
    EXPECT_EQ(c.bezier_base_v, Vector2S(10, -1));
    // Profiles are now relative to the base (10, -1): -50 - 10 = -60 and 30 - (-1) = 31. The slope
    // start (10, -3.5) likewise becomes (0, -2.5).
    EXPECT_EQ((*c.bezier_in_run_v)[0], Vector2S(-60, 31));
    EXPECT_EQ((*c.bezier_slope_v)[0], Vector2S(0, -2.5f));
    // The slope and its two extensions must meet without a gap, so neighbours share their joining
    // points exactly.
    EXPECT_EQ((*c.bezier_slope_v_ext_bef)[2], (*c.bezier_slope_v)[0]);
    EXPECT_EQ((*c.bezier_slope_v_ext_aft)[0], (*c.bezier_slope_v)[2]);

    const FenceProperties& fence = hill.inrun.fences[0];
    // The single old fence fills entry 0 of a list of 300. Side 2 turns into 1, the one height
    // also serves as the end height, and the missing alpha becomes 1.
    EXPECT_EQ(hill.inrun.fences.size(), 300u);
    EXPECT_EQ(fence.enabled, 1);
    EXPECT_EQ(fence.side, 1);
    EXPECT_FLOAT_EQ(fence.offset_start, 3.5f);
    EXPECT_FLOAT_EQ(fence.offset_end, 0);
    EXPECT_FLOAT_EQ(fence.height_end, 0.8f);
    EXPECT_EQ(fence.color, ColorS(1, 0.5f, 0, 1));
    EXPECT_EQ(hill.inrun.side_shapes[0].side_shapes, 5);
    EXPECT_FLOAT_EQ(hill.inrun.side_shapes[0].height_start, 1.5f);
    EXPECT_EQ(hill.slope.indicatorsEnd, 66);
}

TEST(HillUpgrades, LegacyNumbersBeyondAnIntSaturateAndTheHillStillBuilds) {
    std::string text = LegacyHill(LegacyInRun);
    // The shape kind and the fence side clamp to the int limits, whereas unusable heights, offsets
    // and colours refuse the venue in the next test. The lengths 26 and 14 cover the whole
    // element, tags included.
    text.replace(text.find("<side_shape>5</side_shape>"), 26, "<side_shape>1e30</side_shape>");
    text.replace(text.find("<side>2</side>"), 14, "<side>-1e30</side>");
    const HillComplexData venue = ReadOk(text);
    const HillData& hill = venue.hills[0];
    EXPECT_EQ(hill.inrun.side_shapes[0].side_shapes, std::numeric_limits<int>::max());
    EXPECT_EQ(hill.inrun.fences[0].side, std::numeric_limits<int>::min());
    // Kinds the builders do not know build as their plain fallbacks.
    const BuiltHillModel model = HillModelBuilder::Build(hill, venue.special, HillBuildOptions{});
    EXPECT_FALSE(model.INRUN_3D.empty());
}

TEST(HillUpgrades, LegacyPartNumbersThatAreNotUsableRefuseTheVenue) {
    // 3E+38 and -2e9 are finite floats, so the check has to cover range and not just NaN and
    // infinity.
    for (const char* value : {"NaN", "INF", "-INF", "3E+38", "-2e9"}) {
        for (const std::string element : {"side_shape_height", "height", "start_offset", "r"}) {
            std::string text = LegacyHill(LegacyInRun);
            // The angle brackets keep height from matching inside side_shape_height. The 2 added
            // to the name's length accounts for them, so open lands on the first character of the
            // value.
            const size_t open = text.find("<" + element + ">") + element.size() + 2;
            text.replace(open, text.find("</" + element + ">", open) - open, value);
            LogCapture log;
            EXPECT_EQ(HillSerialization::Deserialize(text, false).code, Code::NULL_) << element << " = " << value;
            EXPECT_TRUE(log.Contains("of element " + element + " is no usable number")) << element << " = " << value;
        }
    }
}

TEST(HillUpgrades, LegacyHillThatCannotBeRepairedGivesNoVenue) {
    std::string noInRun = LegacyHill(LegacyInRun);
    // Both tags are renamed so the XML stays well formed and only the in-run is absent.
    noInRun.replace(noInRun.find("<inrun>"), 7, "<notinrun>");
    noInRun.replace(noInRun.find("</inrun>"), 8, "</notinrun>");
    const auto result = HillSerialization::Deserialize(noInRun, false);
    EXPECT_EQ(result.code, Code::NULL_);
    EXPECT_FALSE(result.venue);
}

TEST(HillUpgrades, OneValueLegacyInRunStopsAtTheFirstStepAndIsUnreadable) {
    LogCapture log;
    HillData hill;
    hill.hill_version = 0.5f;
    hill.physics.air_density = {1, 2, 3, 4, 5};
    // Conversion returns here without throwing: the density step has completed and raised the
    // version to 0.6, then the profile step logs and stops, leaving no new profile.
    HillsData::Conversion(hill);
    EXPECT_FLOAT_EQ(hill.hill_version, 0.6f);
    EXPECT_EQ(hill.physics.air_density.size(), 9u);
    EXPECT_TRUE(log.Contains("TO DO:"));
    EXPECT_FALSE(hill.construction.bezier_in_run_v);

    EXPECT_EQ(HillSerialization::Deserialize(LegacyHill(Floats({0})), false).code, Code::NULL_);
}

TEST(HillUpgrades, HillAt1_2GetsTheLaterStepsButKeepsItsFences) {
    const std::string text = VenueWithHillAt(1.2f, [](HillData& h) {
        h.physicsVersion = 0;
        h.botsVersion = 0;
        h.construction.lockAndHidePoints = 1;
        h.construction.hill_position = Vector3S(5, 6, 7);
        h.special.inrunPhysicsVersion = 1;
        h.inrun.fences.resize(5);
        h.slope.indicatorsEnd = 42;
    });
    const HillData hill = ReadOk(text).hills[1];
    EXPECT_EQ(hill.physicsVersion, 2);
    EXPECT_EQ(hill.botsVersion, 1);
    EXPECT_EQ(hill.construction.lockAndHidePoints, 0);
    // The third component gains 10 on the way up from 1.2: 7 becomes 17.
    EXPECT_EQ(hill.construction.hill_position, Vector3S(5, 6, 17));
    EXPECT_EQ(hill.special.inrunPhysicsVersion, 0);
    // The step that fills the list to 300 applies to versions below 1.2, so a shorter list
    // survives.
    EXPECT_EQ(hill.inrun.fences.size(), 5u);
    EXPECT_EQ(hill.slope.indicatorsEnd, 42);
    EXPECT_FLOAT_EQ(hill.hill_version, 1.28f);
}

TEST(HillUpgrades, HillAt0_95GetsItsFencesRecreatedOnceAndBoardsUpToHS) {
    const std::string text = VenueWithHillAt(0.95f, [](HillData& h) {
        h.inrun.fences.resize(5);
        h.inrun.fences[4].enabled = 1;
        h.slope.fences.resize(2);
    });
    const HillData hill = ReadOk(text).hills[1];
    EXPECT_EQ(hill.inrun.fences.size(), 300u);
    EXPECT_EQ(hill.inrun.fences[4].enabled, 1);
    EXPECT_FLOAT_EQ(hill.slope.fences[2].offset_start, 5);
    EXPECT_EQ(hill.slope.indicatorsEnd, hill.construction.hill_size);
    EXPECT_EQ(hill.physicsVersion, 2);
}

// 0.7 in a file is the single-precision 0.7, just below the double 0.7: compared in double the
// hill would seem older than 0.7 and get its profiles rebuilt from the legacy arrays.
TEST(HillUpgrades, SinglePrecisionVersionsDoNotRunAStepTwice) {
    for (float version : {0.7f, 0.9f, 1.28f}) {
        SCOPED_TRACE(version);
        const std::string text = VenueWithHillAt(version, [](HillData& h) {
            // Decoy values: a rebuild from them would give (5 - 7, 5 - 7) = (-2, -2) as the first
            // point instead of the expected (-80, 45).
            h.construction.bezier_in_run = {5, 5, 6, 6, 7, 7, 8, 8, 75};
            h.inrun.fences.resize(7);
        });
        const HillData hill = ReadOk(text).hills[1];
        EXPECT_EQ((*hill.construction.bezier_in_run_v)[0], Vector2S(-80, 45));
        // Hills at 0.7 and 0.9 still go through the fence step, one at 1.28 does not.
        EXPECT_EQ(hill.inrun.fences.size(), version < 1.0f ? 300u : 7u);
    }
}

TEST(HillUpgrades, VenueOlderThanOneGetsAFreshTerrain) {
    HillComplexData venue = SmallVenue();
    venue.complex_version = 0.5f;
    venue.terrain.terrain_level = 7;
    venue.terrain.forest_prefabs.reset();
    const HillComplexData back = ReadOk(HillSerialization::SerializeSimple(venue));
    // The terrain is replaced, not merged: the stored 7 is lost and the missing forest list comes
    // back with ten entries.
    EXPECT_EQ(back.terrain.terrain_level, 80);
    ASSERT_TRUE(back.terrain.forest_prefabs);
    EXPECT_EQ(back.terrain.forest_prefabs->size(), 10u);
    EXPECT_FLOAT_EQ(back.complex_version, 1.28f);
    EXPECT_EQ(back.hills[0].construction.location, DataModel::Countries::NORWAY);
}

TEST(HillUpgrades, UpgradeRefusesDataItCannotWorkOn) {
    HillData shortLegacy;
    shortLegacy.hill_version = 0.6f;
    // Three values do not even fill two points, and unlike the one-value in-run this throws
    // instead of logging.
    shortLegacy.construction.bezier_in_run = {1, 2, 3};
    EXPECT_THROW(HillsData::Conversion(shortLegacy), HillFileError);

    HillData fewDensities;
    fewDensities.physics.air_density = {1, 2};
    EXPECT_THROW(HillsData::Conversion(fewDensities), HillFileError);

    HillData tooManyFences = ProfiledHill();
    tooManyFences.hill_version = 0.8f;
    // One more than the 300 entries the upgrade fills; the list is refused, not cut short.
    tooManyFences.inrun.fences.resize(301);
    EXPECT_THROW(HillsData::Conversion(tooManyFences), HillFileError);
}
