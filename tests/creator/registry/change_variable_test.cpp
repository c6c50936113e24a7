/*
 * Checks what a single write by key does to a property. ChangeVariable reads the entry to learn
 * its kind, converts the incoming number or text to that kind and passes it to the entry's setter,
 * whose answer becomes the outcome. Entries hold no value themselves: they read and write the
 * venue and hill open at that moment, so a test can switch or close these without registering
 * again. SetVariables fills the registry from its tables, while SaveVariable adds or replaces one
 * entry.
 */
#include "tests/creator/registry/registry_fixture.h"
#include "tests/support/log_capture.h"

#include <cmath>
#include <limits>

namespace {

using I = ItemType;
using Parent = ItemParentType;

// One write and what must follow from it. After a refusal the stored value is the untouched old
// one, and for a key without an entry it is the empty value.
struct ChangeCase {
    const char* what;
    PropertyKey key;
    float value;
    ChangeOutcome outcome;
    // Comparing variants also compares the kind they hold, so an int 2 does not match a float 2.
    // The literals in the table must have the kind of the property.
    UntypedValue stored;
};

// The kind the entry's reader returns decides the conversion.
const ChangeCase ChangeCases[] = {
    {"a float is stored as it is", {Parent::HILL, I::POSITION_X, 0}, 12.37f, ChangeOutcome::CHANGED, 12.37f},
    {"an integer truncates toward zero", {Parent::SLOPE, I::K_POINT, 0}, 2.99f, ChangeOutcome::CHANGED, 2},
    {"a negative fraction truncates to 0", {Parent::SLOPE, I::HILL_SIZE, 0}, -0.5f, ChangeOutcome::CHANGED, 0},
    {"a negative integer truncates up", {Parent::COMPLEX, I::TERRAIN_LEVEL, 0}, -2.9f, ChangeOutcome::CHANGED, -2},
    {"an integer past 2^24 is capped", {Parent::COMPLEX, I::TERRAIN_SEED, 0}, 1e12f, ChangeOutcome::CHANGED, 16777216},
    {"a very low integer is capped", {Parent::COMPLEX, I::TERRAIN_LEVEL, 0}, -1e30f, ChangeOutcome::CHANGED, -16777216},
    {"a country truncates to its code",
     {Parent::COMPLEX, I::LOCATION, 0},
     12.7f,
     ChangeOutcome::CHANGED,
     static_cast<DataModel::Countries>(12)},
    {"a code past the last country is the last",
     {Parent::COMPLEX, I::LOCATION, 0},
     500,
     ChangeOutcome::CHANGED,
     static_cast<DataModel::Countries>(DataModel::CountriesValues - 1)},
    {"not a number is refused",
     {Parent::HILL, I::POSITION_X, 0},
     std::numeric_limits<float>::quiet_NaN(),
     ChangeOutcome::REFUSED,
     0.0f},
    {"an endless integer is refused",
     {Parent::SLOPE, I::K_POINT, 0},
     std::numeric_limits<float>::infinity(),
     ChangeOutcome::REFUSED,
     90},
    {"a list of texts cannot change",
     {Parent::COMPLEX, I::FOREST_PREFAB_TYPE, 0},
     1,
     ChangeOutcome::UNCHANGEABLE_KIND,
     TerrainObjectSlot{"BrokenVector/LowPolyTreePack/Prefabs/", "Tree Type1 01"}},
    {"a record cannot change",
     {Parent::COMPLEX, I::OBJECT_PREFAB_PARAMS, 98},
     1,
     ChangeOutcome::UNCHANGEABLE_KIND,
     PrefabParameters()},
    {"an unregistered key is missing", {Parent::HILL, I::ROTATION_X, 0}, 1, ChangeOutcome::MISSING_KEY, UntypedValue()},
    {"a slot past the last is missing",
     {Parent::COMPLEX, I::OBJECT_PREFAB_TYPE, 99},
     1,
     ChangeOutcome::MISSING_KEY,
     UntypedValue()},
};

TEST_F(RegistryTest, ChangeVariableConvertsByTheKindOfTheProperty) {
    // Some cases traced: 2.99 becomes 2, -0.5 becomes 0 and -2.9 becomes -2. The 1e12 is held at
    // 16777216, which is 2^24, the end of the range in which a float represents each whole number
    // exactly.
    for (const ChangeCase& c : ChangeCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new venue. Otherwise the K point of 2 written by an earlier case
        // would still be there when the infinity case expects the original 90.
        HillOpened::current_complex = SmallVenue(2);
        storage->SetVariables();
        EXPECT_EQ(HillCreatorVariablesStorage::ChangeVariable(c.key, c.value), c.outcome);
        EXPECT_EQ(HillCreatorVariablesStorage::GetValue(c.key), c.stored);
    }
}

TEST_F(RegistryTest, TextGoesOnlyIntoTextProperties) {
    storage->SetVariables();
    // The K point is an integer, and text is not parsed for it even when the text spells a number.
    EXPECT_EQ(HillCreatorVariablesStorage::ChangeVariable({Parent::SLOPE, I::K_POINT, 0}, std::string_view("95")),
              ChangeOutcome::UNCHANGEABLE_KIND);
    std::string text = "old";
    // The reader returns a string, which makes this a text property. The float 1.5 therefore
    // reaches the setter already turned into the text 1.5.
    HillCreatorVariablesStorage::SaveVariable(
        {Parent::OTHER, I::HEIGHT, 0}, [&] { return UntypedValue(text); },
        [&](const UntypedValue& v) {
            // std::get throws if the variant holds another kind, so a number passed on unconverted
            // would fail the test here.
            text = std::get<std::string>(v);
            return ChangeOutcome::CHANGED;
        });
    EXPECT_EQ(HillCreatorVariablesStorage::ChangeVariable({Parent::OTHER, I::HEIGHT, 0}, 1.5f), ChangeOutcome::CHANGED);
    EXPECT_EQ(text, "1.5");
}

TEST_F(RegistryTest, ALaterRegistrationReplacesTheEntryAndWarnsOnce) {
    LogCapture log;
    int first = 0, second = 0;
    const PropertyKey key{Parent::OTHER, I::PP_POS_X, 4};
    // Both counters go under the same key, so the second entry takes the place of the first. The
    // pointer is captured by value, which keeps each entry tied to its own counter after the loop
    // moves on. The setter ignores the value and counts its calls.
    for (int* counter : {&first, &second})
        HillCreatorVariablesStorage::SaveVariable(
            key, [counter] { return UntypedValue(static_cast<float>(*counter)); },
            [counter](const UntypedValue&) {
                ++*counter;
                return ChangeOutcome::CHANGED;
            });
    EXPECT_EQ(HillCreatorVariablesStorage::ChangeVariable(key, 3), ChangeOutcome::CHANGED);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The full list is compared, so the first registration must stay silent. The item appears as
    // its number, 125, and the parent by name.
    EXPECT_EQ(log.Lines(LogLevel::WARNING), std::vector<std::string>{"DICTIONARY HAS THIS KEY!: (OTHER, 125, 4)"});
}

TEST_F(RegistryTest, EveryEntryFollowsTheCurrentHillWithoutANewRegistration) {
    storage->SetVariables();
    const PropertyKey hs{Parent::SLOPE, I::HILL_SIZE, 0};
    EXPECT_EQ(HillCreatorVariablesStorage::GetValue(hs), UntypedValue(100));
    // This makes hills[1] the current hill. The entries registered earlier must now read its size,
    // 110 instead of 100, and write to its position.
    Venue().HID_to_play = 1;
    EXPECT_EQ(HillCreatorVariablesStorage::GetValue(hs), UntypedValue(110));
    EXPECT_EQ(Change(Parent::HILL, I::POSITION_Y, 5), ChangeOutcome::CHANGED);
    EXPECT_EQ(Venue().hills[1].construction.hill_position.y, 5);
    EXPECT_EQ(Venue().hills[0].construction.hill_position.y, 0);
    HillOpened::current_complex.reset();
    // The entry is still registered but has no hill to read, so it yields the empty value. That
    // kind has no conversion, which is why the write below answers UNCHANGEABLE_KIND and not
    // MISSING_KEY.
    EXPECT_EQ(HillCreatorVariablesStorage::GetValue(hs), UntypedValue());
    EXPECT_EQ(Change(Parent::SLOPE, I::HILL_SIZE, 120), ChangeOutcome::UNCHANGEABLE_KIND);
}

TEST_F(RegistryTest, AVenueWithoutHillsGetsNoRegistry) {
    storage->SetVariables();
    ASSERT_FALSE(HillCreatorVariablesStorage::MyDict.empty());
    // The registry is filled at this point, so the second SetVariables has to remove the old
    // entries and not merely skip adding new ones.
    Venue().hills.clear();
    storage->SetVariables();
    EXPECT_TRUE(HillCreatorVariablesStorage::MyDict.empty());
}

TEST_F(RegistryTest, PointPartsAndAirDensityChangeOnlyTheirPart) {
    storage->SetVariables();
    // The position is copied, because Hill returns a reference to live data that the next write
    // changes.
    const Vector3S position = Hill().construction.hill_position;
    EXPECT_EQ(Change(Parent::HILL, I::POSITION_Y, 5), ChangeOutcome::CHANGED);
    EXPECT_EQ(Hill().construction.hill_position.x, position.x);
    EXPECT_EQ(Hill().construction.hill_position.z, position.z);
    EXPECT_EQ(Change(Parent::HILL, I::AIR_DENSITY_4, 2.5f), ChangeOutcome::CHANGED);
    // Band 4 alone takes 2.5; the other eight bands must keep the default.
    for (int band = 0; band < 9; ++band)
        EXPECT_EQ(Hill().physics.air_density[band], band == 4 ? 2.5f : GlobalVariables::DefaultAirDensity) << band;
    EXPECT_EQ(Change(Parent::INRUN, I::POINT_1_Y, 7), ChangeOutcome::CHANGED);
    // The y part becomes 7 while the x part keeps the sample hill's -40.
    EXPECT_EQ((*Hill().construction.bezier_in_run_v)[1], Vector2S(-40, 7));
}

TEST_F(RegistryTest, TheSlopeRecordKeepsItsDepthsInRange) {
    storage->SetVariables();
    // The slope record limits the value while storing it: 0.05 is raised to 0.1, and 2000 is
    // lowered to 1120. The outcome is CHANGED all the same, so a caller that needs the stored
    // number has to read it back.
    EXPECT_EQ(Change(Parent::SLOPE, I::DEPTH_MIN, 0.05f), ChangeOutcome::CHANGED);
    EXPECT_EQ(Hill().slope.depth_min(), 0.1f);
    EXPECT_EQ(Change(Parent::SLOPE, I::DEPTH_MAX, 2000), ChangeOutcome::CHANGED);
    EXPECT_EQ(Hill().slope.depth_max(), 1120.0f);
}

}  // namespace
