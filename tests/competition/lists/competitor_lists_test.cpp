// The competitor lists store over the settings store, and what keeps it sound: a list copied onto
// itself is refused (whole or as a template), a copy never lowers a slot counter, a downloaded
// list is checked and its profiles are computers, listing a slot leaves the current profile; and
// the built-in default list.
#include "competition/lists/competitor_lists.h"
#include "competition/control/opponents_data.h"
#include "engine/core/resources.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Lists = CompetitorsListManager;
using Slots = SkiJumperProfileManager;
using Type = MiscSettingsProperties::PlayerTypeEnum;

SkiJumperProfile Named(const std::string& name, Type type = Type::CPU) {
    SkiJumperProfile p(0, 0, true);
    p.MSP.name = name;
    p.MSP.player_type = type;
    return p;
}

SkiJumpersList ListOf(int count, const std::string& prefix = "P") {
    SkiJumpersList list;
    list.name = prefix + "LIST";
    for (int i = 0; i < count; ++i) list.SJP_list.push_back(Named(prefix + std::to_string(i)));
    return list;
}

class CompetitorListsTest : public StoreTest {};

TEST_F(CompetitorListsTest, TheKeysAreThePartsAndIdsAreNeverReused) {
    EXPECT_EQ(Lists::CreateNewCLIST(), 0);
    EXPECT_EQ(Lists::CreateNewCLIST(), 1);
    EXPECT_EQ(Lists::CreateNewCLIST(), 2);
    Lists::DeleteCLIST(2);
    EXPECT_EQ(Lists::CreateNewCLIST(), 3);
    EXPECT_FALSE(Lists::GetCLISTEnabled(2));
    EXPECT_EQ(store->GetInt("CLISTCreatedQuantity"), 4);
    EXPECT_TRUE(store->GetBool("CLISTEnabled3"));
    Lists::SetCLISTName(3, "MINE");
    EXPECT_EQ(store->GetString("CLISTName3"), "MINE");
    Slots::CreateNewSJP(3);
    EXPECT_EQ(Slots::CreateNewSJP(3), 1);
    Slots::SetSJPSelected(3, 12, true);
    EXPECT_TRUE(store->GetBool("3SJPSelected12"));
    EXPECT_TRUE(store->GetBool("3SJPEnabled1"));
    EXPECT_EQ(store->GetInt("SJPCreatedQuantity3"), 2);
}

TEST_F(CompetitorListsTest, SelectingAListUsesItAtOnceAndTheCheckSkipsListsWithoutSelectedProfiles) {
    for (int i = 0; i < 3; ++i) Lists::CreateNewCLIST();
    Lists::SetCLISTSelected(2, true);
    EXPECT_EQ(ListLoaded::listID(), 2);
    // List 1 is selected but all its profiles are unselected; list 2 has one selected.
    Lists::SetCLISTSelected(1, true);
    Slots::SetSJPEnabled(1, Slots::CreateNewSJP(1), true);
    Slots::SetSJPSelected(2, Slots::CreateNewSJP(2), true);
    EXPECT_TRUE(Lists::CheckLists());
    EXPECT_FALSE(Lists::GetCLISTSelected(1));
    EXPECT_EQ(ListLoaded::listID(), 2);
    Slots::SetSJPSelected(2, 0, false);
    EXPECT_FALSE(Lists::CheckLists());
    OpponentsData::CheckIfHasAnyListSelected();
    EXPECT_TRUE(Lists::GetCLISTSelected(0));
    EXPECT_EQ(ListLoaded::listID(), 0);
}

TEST_F(CompetitorListsTest, StoringIntoTheDefaultListKeepsTheOwnSlot) {
    Lists::CreateNewCLIST();
    SkiJumperProfile own = Named("ME", Type::PLAYER);
    ProfileLoaded::SaveSkiJumper(own, 0, 0);
    const std::vector<int> skip{0};
    ASSERT_TRUE(ListOf(30).StoreMeAs(0, &skip));
    EXPECT_EQ(Slots::GetSJPNumber(0), 30);
    EXPECT_EQ(Slots::LoadSJP(0, 0, false).MSP.name, "ME");
    EXPECT_EQ(Slots::LoadSJP(0, 29, false).MSP.name, "P29");
    EXPECT_EQ(Slots::GetSJPSelectedQuantity(0), 29);
    // A shorter list never lowers the counter: slot ids stay unique.
    ASSERT_TRUE(ListOf(5, "Q").StoreMeAs(0, &skip));
    EXPECT_EQ(Slots::GetSJPNumber(0), 30);
    EXPECT_EQ(Slots::CreateNewSJP(0), 30);
}

TEST_F(CompetitorListsTest, LoadingSkipsDeletedSlotsAndACopyOntoItselfIsRefused) {
    const int list = Lists::CreateNewCLIST();
    ASSERT_TRUE(ListOf(6).StoreMeAs(list));
    Slots::DeleteSJP(list, 1);
    Slots::DeleteSJP(list, 4);
    SkiJumpersList loaded;
    loaded.LoadList(list);
    std::vector<std::string> names;
    for (const SkiJumperProfile& p : loaded.SJP_list) names.push_back(p.MSP.name);
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "P2", "P3", "P5"}));
    // Onto itself the compacted copy would move P2 into slot 1: refused, nothing changes.
    EXPECT_FALSE(loaded.StoreMeAs(list));
    EXPECT_FALSE(Slots::GetSJPEnabled(list, 1));
    EXPECT_EQ(Slots::LoadSJP(list, 2, false).MSP.name, "P2");
    // Into another list it is a copy of the snapshot.
    const int other = Lists::CreateNewCLIST();
    EXPECT_TRUE(loaded.StoreMeAs(other));
    EXPECT_EQ(Slots::LoadSJP(other, 1, false).MSP.name, "P2");
}

TEST_F(CompetitorListsTest, ADownloadedListIsANewListOfComputers) {
    Lists::CreateNewCLIST();
    SkiJumpersList downloaded = ListOf(3);
    downloaded.SJP_list[1].MSP.player_type = Type::PLAYER;
    const std::optional<SkiJumpersList> read = SkiJumpersList::FromJsonText(downloaded.ToJsonText());
    ASSERT_TRUE(read);
    const int list = read->StoreMe();
    EXPECT_EQ(list, 1);
    EXPECT_TRUE(Lists::GetCLISTEnabled(list));
    EXPECT_FALSE(Lists::GetCLISTSelected(list));
    for (int id = 0; id < 3; ++id) {
        EXPECT_TRUE(Slots::GetSJPSelected(list, id));
        EXPECT_EQ(Slots::LoadSJP(list, id, false).MSP.player_type, Type::CPU) << id;
    }
    // What does not read as a list is refused; entries that are not profiles are left out.
    EXPECT_FALSE(SkiJumpersList::FromJsonText("[1,2]"));
    EXPECT_FALSE(SkiJumpersList::FromJsonText(R"({"name":"X","SJP_list":7})"));
    const auto mixed = SkiJumpersList::FromJsonText(
        R"({"name":"X","SJP_list":[3,"a",{"MSP":{"name":"OK","nation":900,"player_type":7},"cpuProps":{"form1":40}}]})");
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->SJP_list.size(), 1u);
    EXPECT_EQ(mixed->SJP_list[0].MSP.name, "OK");
    EXPECT_EQ(mixed->SJP_list[0].MSP.nation, DataModel::Countries::UNKNOWN);
    EXPECT_EQ(mixed->SJP_list[0].MSP.player_type, Type::CPU);
    EXPECT_FLOAT_EQ(mixed->SJP_list[0].cpuProps->form1, 1);
}

TEST_F(CompetitorListsTest, TheBuiltInListHoldsFiftyComputersBesideTheOwnSlot) {
    const std::optional<std::string> text = Resources::ReadText(OpponentsData::DefaultListResource);
    ASSERT_TRUE(text);
    const std::optional<SkiJumpersList> list = SkiJumpersList::FromJsonText(*text);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->SJP_list.size(), 51u);
    EXPECT_EQ(list->SJP_list[0].MSP.player_type, Type::PLAYER);
    std::set<std::string> names;
    std::set<DataModel::Countries> nations;
    float lowest = 1, highest = 0;
    for (size_t i = 1; i < list->SJP_list.size(); ++i) {
        const SkiJumperProfile& p = list->SJP_list[i];
        EXPECT_EQ(p.MSP.player_type, Type::CPU) << p.MSP.name;
        EXPECT_NE(p.MSP.nation, DataModel::Countries::UNKNOWN) << p.MSP.name;
        ASSERT_TRUE(p.cpuProps) << p.MSP.name;
        ASSERT_TRUE(p.SC) << p.MSP.name;
        EXPECT_EQ(p.SC->colors.size(), SkinColors::ColorsCount);
        names.insert(p.MSP.name);
        nations.insert(p.MSP.nation);
        lowest = std::min(lowest, p.cpuProps->form2);
        highest = std::max(highest, p.cpuProps->form2);
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_GE(nations.size(), 15u);
    EXPECT_GT(highest - lowest, 0.3f);
    // The own profile is "Players/default".
    EXPECT_EQ(list->SJP_list[0].ToJsonText(), OpponentsData::GetDefaultProfile().ToJsonText());

    // At start-up it becomes list 0; at the next start the own slot is left alone.
    OpponentsData::CreateDefaultList();
    EXPECT_TRUE(Lists::GetCLISTEnabled(0));
    EXPECT_EQ(Lists::GetCLISTNumber(), 1);
    EXPECT_EQ(Slots::GetSJPNumber(0), 51);
    EXPECT_EQ(Slots::GetSJPSelectedQuantity(0), 51);
    SkiJumperProfile own = Named("ME", Type::PLAYER);
    ProfileLoaded::SaveSkiJumper(own, 0, 0);
    OpponentsData::CreateDefaultList();
    EXPECT_EQ(Slots::LoadSJP(0, 0, false).MSP.name, "ME");
}

// A start that finds a built-in slot of list 0 changed or a slot's flag cleared since the last one
// stores the built-in list again, the own slot still left as the player made it.
TEST_F(CompetitorListsTest, TheBuiltInListIsStoredAgainOnlyWhenItsSlotsChanged) {
    OpponentsData::CreateDefaultList();
    OpponentsData::CreateDefaultList();
    SkiJumperProfile own = Named("ME", Type::PLAYER);
    ProfileLoaded::SaveSkiJumper(own, 0, 0);
    const std::string builtIn5 = store->GetString(ProfileLoaded::GetSJPString(0, 5));
    OpponentsData::CreateDefaultList();
    EXPECT_EQ(Slots::LoadSJP(0, 0, false).MSP.name, "ME");

    SkiJumperProfile edited = Slots::ReadSJP(0, 5);
    edited.MSP.name = "EDITED";
    ProfileLoaded::SaveSkiJumper(edited, 0, 5);
    Slots::SetSJPSelected(0, 7, false);
    OpponentsData::CreateDefaultList();
    EXPECT_EQ(store->GetString(ProfileLoaded::GetSJPString(0, 5)), builtIn5);
    EXPECT_TRUE(Slots::GetSJPSelected(0, 7));
    EXPECT_EQ(Slots::LoadSJP(0, 0, false).MSP.name, "ME");
}

TEST_F(CompetitorListsTest, AListTemplateReplacesTheTargetsProfilesSlotForSlot) {
    const int source = Lists::CreateNewCLIST(), target = Lists::CreateNewCLIST();
    ASSERT_TRUE(ListOf(5, "S").StoreMeAs(source));
    Slots::DeleteSJP(source, 2);
    Slots::SetSJPSelected(source, 3, false);
    ASSERT_TRUE(ListOf(8, "T").StoreMeAs(target));

    ASSERT_TRUE(Lists::CopyList(source, target));
    std::vector<int> enabled;
    for (int id = 0; id < Slots::GetSJPNumber(target); ++id)
        if (Slots::GetSJPEnabled(target, id)) enabled.push_back(id);
    EXPECT_EQ(enabled, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(Slots::ReadSJP(target, 4).MSP.name, "S4");
    EXPECT_TRUE(Slots::GetSJPSelected(target, 1));
    EXPECT_FALSE(Slots::GetSJPSelected(target, 3));
    // Slots 5 .. 7 were the target's: their ids are not given out again.
    EXPECT_EQ(Slots::GetSJPNumber(target), 8);
    EXPECT_EQ(Slots::CreateNewSJP(target), 8);
}

TEST_F(CompetitorListsTest, AListIsNoTemplateOfItselfAndReadingASlotLeavesTheCurrentProfile) {
    const int list = Lists::CreateNewCLIST();
    ASSERT_TRUE(ListOf(3).StoreMeAs(list));
    EXPECT_FALSE(Lists::CopyList(list, list));
    EXPECT_EQ(Slots::GetSJPSelectedQuantity(list), 3);

    SkiJumperProfile own = Named("ME", Type::PLAYER);
    ProfileLoaded::SaveSkiJumper(own, 0, 0);
    ProfileLoaded::LoadSkiJumper(0, 0, true);
    EXPECT_EQ(Slots::ReadSJP(list, 2).MSP.name, "P2");
    EXPECT_EQ(ProfileLoaded::Get().MSP.name, "ME");
    // A slot never written reads as a fresh profile of that slot.
    EXPECT_EQ(Slots::ReadSJP(list, 9).profileID, 9);
}

}  // namespace
