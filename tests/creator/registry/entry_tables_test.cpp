/*
 * Checks the tables that feed the registry: which keys exist, in what order, with which cell,
 * definition and hash mark. Plain TEST cases build the tables without a scene, while RegistryTest
 * cases call SetVariables and follow the entries into the venue and hill. AllHillCreatorEntries
 * gives the fixed part, and separate functions make the entries of one side shape, stairs or fence
 * from its index. The expected sizes are written as sums, so adding or removing a row means
 * adjusting them here.
 */
#include "creator/registry/entry_tables.h"
#include "tests/creator/registry/registry_fixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using I = ItemType;
using Parent = ItemParentType;

// Counts the registered entries of an item across all parents and indexes.
int CountOf(ItemType item) {
    return static_cast<int>(std::count_if(HillCreatorVariablesStorage::MyDict.begin(),
                                          HillCreatorVariablesStorage::MyDict.end(),
                                          [item](const auto& entry) { return entry.first.item == item; }));
}

TEST_F(RegistryTest, TheVenueHasTenForestAndNinetyNineObjectSlots) {
    storage->SetVariables();
    const std::pair<ItemType, int> families[] = {{I::FOREST_PREFAB_TYPE, 10},
                                                 {I::FOREST_PREFAB_PARAMS, 10},
                                                 {I::OBJECT_PREFAB_TYPE, 99},
                                                 {I::OBJECT_PREFAB_PARAMS, 99}};
    for (const auto& [item, slots] : families) {
        EXPECT_EQ(CountOf(item), slots) << static_cast<int>(item);
        // Slots count from 0, so with 99 object slots index 98 is found and index 99 is not.
        EXPECT_NE(HillCreatorVariablesStorage::Find({Parent::COMPLEX, item, slots - 1}), nullptr);
        EXPECT_EQ(HillCreatorVariablesStorage::Find({Parent::COMPLEX, item, slots}), nullptr);
    }
}

TEST_F(RegistryTest, SlotEntriesReadAndWriteTheirOwnSlot) {
    storage->SetVariables();
    const VariableReference* type = HillCreatorVariablesStorage::Find({Parent::COMPLEX, I::OBJECT_PREFAB_TYPE, 7});
    const VariableReference* params = HillCreatorVariablesStorage::Find({Parent::COMPLEX, I::OBJECT_PREFAB_PARAMS, 7});
    // Both pointers are dereferenced below, so the test stops here if either entry is missing.
    ASSERT_TRUE(type && params);
    const TerrainObjectSlot rock{"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"};
    EXPECT_EQ(type->Set(rock), ChangeOutcome::CHANGED);
    PrefabParameters placed;
    placed.position = Vector3S(1, 2, 3);
    EXPECT_EQ(params->Set(placed), ChangeOutcome::CHANGED);
    EXPECT_EQ((*Venue().terrain.objects_prefabs)[7], rock);
    EXPECT_EQ((*Venue().terrain.objects_prefabs_params)[7], placed);
    // The neighbouring slot is still empty, which rules out a write that is off by one.
    EXPECT_EQ((*Venue().terrain.objects_prefabs)[6], TerrainProperties::EmptySlot());
    // Another kind is refused; no value empties a type slot.
    EXPECT_EQ(type->Set(1.0f), ChangeOutcome::REFUSED);
    EXPECT_EQ(params->Set(rock), ChangeOutcome::REFUSED);
    EXPECT_EQ(type->Set(std::monostate()), ChangeOutcome::CHANGED);
    EXPECT_TRUE((*Venue().terrain.objects_prefabs)[7].empty());
}

// The array holds start, start handle, end, end handle; the cells count along the curve.
TEST(EntryTables, ProfileCellsSwapTheDigitsOfTheEndAndItsHandle) {
    // Traced for the x parts: POINT_2_X is the end of the curve and belongs to InRun3XValue, while
    // POINT_3_X is its handle and belongs to InRun2XValue. Points 0 and 1 keep their digits.
    const std::map<ItemType, std::string> inRunCells = {{I::POINT_0_X, "InRun0XValue"}, {I::POINT_0_Y, "InRun0YValue"},
                                                        {I::POINT_1_X, "InRun1XValue"}, {I::POINT_1_Y, "InRun1YValue"},
                                                        {I::POINT_2_X, "InRun3XValue"}, {I::POINT_2_Y, "InRun3YValue"},
                                                        {I::POINT_3_X, "InRun2XValue"}, {I::POINT_3_Y, "InRun2YValue"}};
    const RegistryEntries inRun = InRunPointEntries();
    ASSERT_EQ(inRun.size(), 8u);
    for (const RegistryEntry& entry : inRun) {
        EXPECT_EQ(entry.key.parent, Parent::INRUN);
        // The map's at throws for an item it does not hold, so an entry for an unexpected point
        // fails the test.
        EXPECT_EQ(entry.cell, inRunCells.at(entry.key.item));
    }
    for (const RegistryEntry& entry : SlopePointEntries()) {
        EXPECT_EQ(entry.key.parent, Parent::SLOPE);
        // The slope uses the same swap. Dropping the five letters of InRun turns InRun3XValue into
        // Slope3XValue.
        EXPECT_EQ(entry.cell, "Slope" + inRunCells.at(entry.key.item).substr(5));
    }
}

TEST_F(RegistryTest, TheCellOfTheEndMovesTheTakeOffEdge) {
    storage->SetVariables();
    // In-run point 2 is the take-off edge that GetProg returns, although its cell bears the digit
    // 3.
    EXPECT_EQ(Change(Parent::INRUN, I::POINT_2_X, 3), ChangeOutcome::CHANGED);
    EXPECT_EQ(Hill().construction.GetProg().x, 3);
    // The swap concerns cell names alone: POINT_3_X writes element 3 of the array.
    EXPECT_EQ(Change(Parent::SLOPE, I::POINT_3_X, 111), ChangeOutcome::CHANGED);
    EXPECT_EQ((*Hill().construction.bezier_slope_v)[3].x, 111);
}

TEST(EntryTables, KeysAreRegisteredInTheirGroupsAndOrder) {
    const RegistryEntries all = AllHillCreatorEntries();
    // 25 venue rows with 2 x 10 forest and 2 x 99 object slots in place of four rows, 2 sizes,
    // 2 x 8 profile points, 23 + 1 hill rows, 2 + 17 in-run rows and 19 slope rows.
    EXPECT_EQ(all.size(), 21u + 20u + 198u + 2u + 16u + 24u + 19u + 19u);
    // The first and last keys pin the ends of the order in which the groups are joined.
    EXPECT_EQ(all.front().key, (PropertyKey{Parent::COMPLEX, I::HILLS_COUNT, 0}));
    EXPECT_EQ(all.back().key, (PropertyKey{Parent::HILL, I::INRUN_PHYSICS_VERSION, 0}));
    std::set<PropertyKey, bool (*)(const PropertyKey&, const PropertyKey&)> unique(
        [](const PropertyKey& a, const PropertyKey& b) {
            return std::tie(a.parent, a.item, a.index) < std::tie(b.parent, b.item, b.index);
        });
    // The insertion reports false for a key seen before. Such a repeat matters because a later
    // registration replaces the earlier entry.
    for (const RegistryEntry& entry : all) EXPECT_TRUE(unique.insert(entry.key).second) << ToString(entry.key);
    // These items exist in the enum but must have no row. ROTATION_X, for one, serves as the
    // unregistered key in the tests of ChangeVariable.
    for (ItemType absent : {I::ROTATION_X, I::ROTATION_Z, I::INDICATORS_DENSITY, I::FOREST_PREFAB_NUMBER})
        EXPECT_TRUE(
            std::none_of(all.begin(), all.end(), [absent](const RegistryEntry& s) { return s.key.item == absent; }));
}

TEST(EntryTables, IndexCellsStopAtTheLastElement) {
    std::map<ItemType, float> maxima;
    // The definition is read without a null check, so a row that selects a list must have one.
    for (const RegistryEntry& entry : AllHillCreatorEntries())
        if (entry.selects != SelectedList::NONE) maxima[entry.key.item] = entry.definition->max;
    // The maximum is the last index, not the number of elements: ten side shapes end at 9 and 300
    // fences end at 299.
    EXPECT_EQ(maxima.at(I::SHAPE_SIDE_INDEX), 9);
    EXPECT_EQ(maxima.at(I::STAIRS_INDEX), 9);
    EXPECT_EQ(maxima.at(I::FENCE_INDEX), 299);
}

TEST(EntryTables, ElementKeysAndCells) {
    const RegistryEntries shape = SideShapeEntries(3);
    ASSERT_EQ(shape.size(), 17u);
    // The index passed in shows up in the material key alone; the remaining 16 keys stay at 0 and
    // follow the selection.
    for (const RegistryEntry& entry : shape)
        EXPECT_EQ(entry.key.index, entry.key.item == I::SHAPE_SIDE_MATERIAL ? 3 : 0) << entry.cell;
    const RegistryEntries stairs = StairsEntries(Parent::INRUN, 2);
    ASSERT_EQ(stairs.size(), 12u);
    // Cell and key are checked at the same position, so a reordered stairs table shows up here.
    EXPECT_EQ(stairs[9].cell, "StairsHeightStartValue");
    EXPECT_EQ(stairs[9].key, (PropertyKey{Parent::INRUN, I::STAIRS_HEIGHT_START, 2}));
    const RegistryEntries inRunFence = FenceEntries(Parent::INRUN, 7);
    const RegistryEntries slopeFence = FenceEntries(Parent::SLOPE, 5);
    ASSERT_EQ(inRunFence.size(), 15u);
    // The slope fence has one row more than the 15 of the in-run fence: the align row, which comes
    // last.
    ASSERT_EQ(slopeFence.size(), 16u);
    EXPECT_EQ(slopeFence.back().cell, "SlopeFenceAlignValue");
    EXPECT_EQ(slopeFence.back().key, (PropertyKey{Parent::SLOPE, I::FENCE_ALIGN, 5}));
    EXPECT_EQ(slopeFence.front().cell, "SlopeFenceEnabledValue");
    EXPECT_EQ(inRunFence.front().cell, "FenceEnabledValue");
    // The fence height uses the DEFAULT row, the end offset the offset row.
    EXPECT_EQ(inRunFence[10].definition->max, 99.99f);
    EXPECT_EQ(inRunFence[7].definition->valueFormat, "0.0# m");
}

// Writing every number entry of the venue and its hill, the element entries of the first side
// shape, stairs and fences included: exactly the rows marked as part of the hill hash change it.
TEST_F(RegistryTest, ExactlyTheRowsMarkedForTheHashChangeTheHillHash) {
    storage->SetVariables();
    RegistryEntries all = AllHillCreatorEntries();
    // Element entries are not part of the fixed tables. Those of index 0 are added here, which are
    // the ones bound right after registration.
    for (RegistryEntries more : {SideShapeEntries(0), StairsEntries(Parent::INRUN, 0), FenceEntries(Parent::INRUN, 0),
                                 FenceEntries(Parent::SLOPE, 0)})
        all.insert(all.end(), more.begin(), more.end());
    // The two counters keep the loop from passing emptily if rows lose their definition or their
    // hash mark.
    int walked = 0, hashed = 0;
    for (const RegistryEntry& entry : all) {
        // The forest and object slots hold texts and records and have no definition. Of the 319
        // fixed entries, 218 are skipped here; the remaining 101 and the 60 element entries make
        // the 161 counted below.
        if (!entry.definition) continue;
        SCOPED_TRACE(ToString(entry.key) + " " + entry.cell);
        const UntypedValue before = HillCreatorVariablesStorage::GetValue(entry.key);
        // Numbers and enums, such as the country, become a float that the step can be added to.
        // Any other kind counts as 0.
        const float current = std::visit(
            [](auto v) -> float {
                if constexpr (std::is_arithmetic_v<decltype(v)> || std::is_enum_v<decltype(v)>)
                    return static_cast<float>(v);
                else
                    return 0;
            },
            before);
        const HCMP::HCMProperty& p = *entry.definition;
        // The value steps up unless that would pass the maximum, and then it steps down: at a
        // maximum of 9 with a step of 1, the next value is 8. Stepping up also keeps the hills
        // count above the venue's two hills, so no confirmation is asked.
        const float next = current + p.changeStep <= p.max ? current + p.changeStep : current - p.changeStep;
        // The hash is taken anew before each write, because earlier writes are not undone and have
        // already moved it.
        const std::string hash = Hill().CalculateHash();
        ASSERT_EQ(HillCreatorVariablesStorage::ChangeVariable(entry.key, next), ChangeOutcome::CHANGED);
        EXPECT_NE(HillCreatorVariablesStorage::GetValue(entry.key), before);
        EXPECT_EQ(Hill().CalculateHash() != hash, entry.inHillHash);
        ++walked;
        hashed += entry.inHillHash ? 1 : 0;
    }
    // 21 venue cells, 2 + 16 + 2 sizes, points and lengths, 24 hill rows, 17 + 19 in-run and slope
    // rows, and 17 + 12 + 15 + 16 element rows; the 16 points, 18 physics rows, the gate length and
    // the track type hash.
    EXPECT_EQ(walked, 21 + 20 + 24 + 17 + 19 + 60);
    EXPECT_EQ(hashed, 16 + 18 + 2);
}

}  // namespace
