/*
 * Checks the player's stored state and the tables around it: levels, online values, attempts,
 * results, statistics, prices and flags. Most tests write through the setters, read back through
 * the getters and also look at the raw store key, so the key names are part of what is fixed here.
 * Inputs at and beyond the borders, such as unknown enum values, a rank among no players or a NaN
 * rating, have defined answers.
 */
#include "foundation/player/player_properties.h"
#include "engine/store/store.h"
#include "foundation/player/countries_data_class.h"
#include "foundation/player/flags_loader.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties_backup.h"
#include "foundation/player/ski_jumper_profile.h"
#include "foundation/player/statistics_manager.h"
#include "foundation/settings/pref.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using PP = PlayerProperties;

TEST_F(StoreTest, OwnedLevelsAreStoredPerSkillAndSummed) {
    PP::SetPlayerLevelPrefs(Level::SKIS, 1);
    PP::SetPlayerLevelPrefs(Level::SUIT, 2);
    PP::SetPlayerLevelPrefs(Level::EQUIPMENT, 0);
    PP::SetPlayerLevelPrefs(Level::STABILITY, 3);
    // A value written for OVERALL does not show up, because reading OVERALL adds the four skills:
    // 1 + 2 + 0 + 3 = 6.
    PP::SetPlayerLevelPrefs(Level::OVERALL, 9);
    EXPECT_EQ(store->GetInt("PlayerLevelSuit"), 2);
    EXPECT_EQ(PP::GetPlayerLevel(Level::OVERALL), 6);
    EXPECT_EQ(PP::GetPlayerLevel(static_cast<Level>(7)), -1);
    // Each skill ends at level 3, so the full sum is 12 and 6 of 12 is half. The complete set
    // reads 100% without a decimal.
    EXPECT_EQ(PP::GetLevelPercentage(), "50.0%");
    for (Level l : {Level::SKIS, Level::SUIT, Level::EQUIPMENT, Level::STABILITY}) PP::SetPlayerLevelPrefs(l, 3);
    EXPECT_EQ(PP::GetLevelPercentage(), "100%");
}

TEST_F(StoreTest, AbilityFactorsComeFromTheLevelTables) {
    SkiJumperProfile profile(0, 0, true);
    *profile.playerProps = PlayerSkillsProperties(0, 1, 2, 2);
    profile.MSP.easy_mode = 1;
    struct Case {
        Level level;
        PlayerType type;
        float expected;
    };
    // The factor depends on the skill level and on who jumps: one stability level gives 0.986,
    // 0.99 and 1.0 for the three player types. The last row uses a type outside the enum and still
    // gets a factor.
    const Case cases[] = {
        {Level::STABILITY, PlayerType::PLAYER, 0.986f},    {Level::STABILITY, PlayerType::SIMULATION, 0.99f},
        {Level::STABILITY, PlayerType::DIRECT, 1.0f},      {Level::SUIT, PlayerType::PLAYER, 0.985f},
        {Level::EQUIPMENT, PlayerType::SIMULATION, 0.99f}, {Level::SKIS, PlayerType::PLAYER, 0.1f},
        {Level::SUIT, static_cast<PlayerType>(9), 0.98f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PP::GetAbilitiesModifier(c.level, &profile, c.type), c.expected);
    EXPECT_FLOAT_EQ(PP::GetAbilitiesModifierMaxPossible(Level::SUIT), 1.0f);
    EXPECT_FLOAT_EQ(PP::GetLiftUpModifierRange(profile), 0.2f);
}

TEST_F(StoreTest, RatingOverallAndRankPercentages) {
    // The values agree with a straight scale from 100..2000 to 0..99, rounded: 1980 gives 99 *
    // 1880 / 1900 = 97.96, so 98. Ratings outside the scale stop at its ends, and NaN counts as 0.
    const std::pair<float, int> overall[] = {{99, 0},    {100, 0},   {1980, 98},
                                             {2000, 99}, {5000, 99}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [rating, expected] : overall) EXPECT_EQ(PP::ConvertRatingToOverall(rating), expected) << rating;

    const struct {
        int rank, players;
        const char* text;
    } ranks[] = {{10, 200, "95.0%"}, {1, 200, "100%"}, {0, 200, "0%"}, {2, 2, "0.0%"}, {5, 0, "0.0%"}};
    // Rank 10 of 200 leaves 95% behind it. Rank 1 reads 100% although the same sum would give
    // 99.5, rank 0 reads 0%, and no players at all gives 0.0% instead of a division by zero.
    for (const auto& r : ranks) {
        PP::SetOnlineProperty(OnlinePropertyType::RANK, r.rank);
        PP::SetOnlineProperty(OnlinePropertyType::ALL_PLAYERS, r.players);
        EXPECT_EQ(PP::GetRankPercentage(OnlinePropertyType::RANK), r.text) << r.rank << "/" << r.players;
    }
}

TEST_F(StoreTest, AnOnlineValueKeepsItsPreviousValue) {
    PP::SetOnlineProperty(OnlinePropertyType::RATING, 1400);
    PP::SetOnlineProperty(OnlinePropertyType::RATING, 1500);
    EXPECT_EQ(PP::GetOnlinePropertyLast(OnlinePropertyType::RATING), 1400);
    // Writing the value already held must not shift it into the previous one, or the last change
    // from 1400 to 1500 would be lost.
    PP::SetOnlineProperty(OnlinePropertyType::RATING, 1500);
    EXPECT_EQ(PP::GetOnlinePropertyLast(OnlinePropertyType::RATING), 1400);
    EXPECT_EQ(store->GetInt("RATING"), 1500);
    // On the rating scale 1500 gives 99 * 1400 / 1900 = 72.9, rounded to 73.
    EXPECT_EQ(PP::GetOverall(), 73);
}

TEST_F(StoreTest, DifficultyFactors) {
    EXPECT_FLOAT_EQ(PP::GetMultiplierForDifficulty(Difficulty::BEGINNER), 0.91f);
    EXPECT_FLOAT_EQ(PP::GetMultiplierForDifficulty(Difficulty::EASY), 0.975f);
    EXPECT_FLOAT_EQ(PP::GetCoinMultiplierForDifficulty(Difficulty::EASY), 0.5f);
    // A difficulty outside the enum leaves the coins unscaled.
    EXPECT_FLOAT_EQ(PP::GetCoinMultiplierForDifficulty(static_cast<Difficulty>(5)), 1.0f);
    PP::SetDifficulty(Difficulty::EASY);
    EXPECT_EQ(store->GetInt("CPUDifficultyLevel"), 1);
}

TEST_F(StoreTest, CustomTournamentAttemptsAndTexts) {
    using A = PP::attType;
    // Three free attempts and one paid one are used, and two were bought. The total shown is 3
    // free + 2 bought = 5, with 4 used.
    for (int i = 0; i < 3; ++i) PP::UseAttempt(7, 2, A::FREE_USED);
    PP::UseAttempt(7, 2, A::PAID_USED);
    PP::AddPaidAttempts(7, 2, 2);
    EXPECT_EQ(store->GetInt("TCTID7CID2_6"), 2);
    EXPECT_EQ(PP::GetAttStr(7, 2, 3, 5), "4 / 5");
    EXPECT_EQ(PP::GetAttUsedOverall(7, 2), 4);
    EXPECT_TRUE(PP::HasAnyAtt(7, 2, 3, 5));
    // The fifth of five attempts, after which none is left.
    PP::UseAttempt(7, 2, A::PAID_USED);
    EXPECT_FALSE(PP::HasAnyAtt(7, 2, 3, 5));
    PP::UseAttempt(8, 1, A::FREE_USED);
    // Nothing was bought for this competition, so the total is the 3 free attempts. The paid
    // allowance of 5 adds nothing by itself.
    EXPECT_EQ(PP::GetAttStr(8, 1, 3, 5), "1 / 3");
    // Trial jumps have their own counter, which the free attempt used above does not touch.
    EXPECT_TRUE(PP::HasAnyTrialAtt(8, 1, 1));
    PP::UseAttempt(8, 1, A::TRIAL_USED);
    EXPECT_FALSE(PP::HasAnyTrialAtt(8, 1, 1));
    EXPECT_EQ(PP::GetAttStrTrail(8, 1, 4), "1 / 4");
}

TEST_F(StoreTest, TheBestCustomTournamentResultIsKept) {
    // A result is stored together with the build index found in the store, so the index has to be
    // there first.
    store->SetInt("VERSION_BUILD_INDEX", 29);
    PP::SetTCResult(3, 4, 100, -5, 200, "H1");
    // The negative second distance does not reach the store.
    EXPECT_FLOAT_EQ(store->GetFloat("TCTID3CID4_m2"), 0);
    PP::SetTCResult(3, 4, 90, 20, 200, "H2");
    EXPECT_EQ(PP::GetTCResult(3, 4).hill_uid, "H2");
    // Both distances are longer than the kept ones, but the score of 199 is below 200, and the
    // score decides.
    PP::SetTCResult(3, 4, 150, 150, 199, "H3");
    TCResultData best = PP::GetTCResult(3, 4);
    EXPECT_EQ(best.hill_uid, "H2");
    EXPECT_FLOAT_EQ(best.m1, 90);
    EXPECT_EQ(best.build_index, 29);
}

TEST_F(StoreTest, WalletMirrorAndSnapshotBeforeRegistration) {
    PP::SetCoins(120);
    PP::SetCoinsAccumulated(500);
    PP::SetTrainingAttempts(7);
    PP::SetPlayerLevelPrefs(Level::SUIT, 2);
    PP::SaveLastTransaction(30, false);
    // The flag false turns the amount into a payment, 30 into -30. A transaction of 0, as below,
    // leaves the last one standing.
    EXPECT_EQ(PP::GetLastTransaction(), -30);
    PP::SaveLastTransaction(0, true);
    EXPECT_EQ(PP::GetLastTransaction(), -30);
    EXPECT_EQ(PP::GetCoinsQuantity(), 120);
    // The position in the table is the meaning: 0 holds the coins, 1 the accumulated coins, 3 the
    // suit level and 6 the training attempts. The stored keys end in the same index, so reordering
    // would misread snapshots already saved.
    EXPECT_EQ(PlayerPropertiesBackup::GetValuesToTable(), (std::vector<int>{120, 500, 0, 2, 0, 0, 7, 0, 0}));
    // Before a snapshot is saved it reads as nine zeros, not as an empty list.
    EXPECT_EQ(PlayerPropertiesBackup::GetValuesBeforeRegistration(), std::vector<int>(9, 0));
    PlayerPropertiesBackup::SaveValuesBeforeRegistration();
    PP::SetCoins(5);
    // The snapshot keeps 120 although the live balance has moved on to 5.
    EXPECT_EQ(PlayerPropertiesBackup::GetValuesBeforeRegistration()[0], 120);
    EXPECT_EQ(store->GetInt("PlayerPropsBeforeRegistration6"), 7);
}

TEST_F(StoreTest, ProfileDescriptionsAndHillPrefixes) {
    PP::SetProfileDescription(2, 5, "FLIES FAR");
    EXPECT_EQ(store->GetString("List2Player5PLAYERPROFILEDESCRIPTION"), "FLIES FAR");
    // Type, complex and hill are joined with the letters T, C and H. A HillPick gives the same
    // shape, and -1 goes into the key as it stands.
    EXPECT_EQ(Pref::GetHillPref(6, 0, DataModel::HillType::BUILT_IN), "TBUILT_INC6H0");
    EXPECT_EQ(Pref::GetHillPref(HillPick(DataModel::HillType::ONLINE, 12, -1)), "TONLINEC12H-1");
}

TEST_F(StoreTest, JumpStatisticsGrowAndGiveTheLastOnesOldestFirst) {
    StatisticsManager::SetJump(120.5f, 120);
    // A jump of length 0 advances the iterator but is left out of the last jumps. Asking for five
    // therefore gives two.
    StatisticsManager::SetJump(0, 90);
    StatisticsManager::SetJump(98, 95);
    EXPECT_EQ(StatisticsManager::GetJumpIterator(), 3);
    std::vector<StatisticsManager::JumpStats> last = StatisticsManager::GetLastJumps(5);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_FLOAT_EQ(last[0].length, 120.5f);
    EXPECT_EQ(last[1].k_point, 95);
    EXPECT_EQ(StatisticsManager::GetLastJumps(1).size(), 1u);
    // A jump that was never stored reads as zeros.
    EXPECT_EQ(StatisticsManager::GetJump(9).k_point, 0);
}

TEST(ItemShop, PricesOfLevelsAndAttemptPacks) {
    // The level given is the one already owned, so level 0 prices the first step. -1 means not for
    // sale, at the top level or for OVERALL, and differs from the 0 of the free pack.
    EXPECT_EQ(ItemShop::GetPrize(Level::STABILITY, 2), 40000);
    EXPECT_EQ(ItemShop::GetPrize(Level::SKIS, 0), 30);
    EXPECT_EQ(ItemShop::GetPrize(Level::EQUIPMENT, 1), 500);
    EXPECT_EQ(ItemShop::GetPrize(Level::SKIS, 3), -1);
    EXPECT_EQ(ItemShop::GetPrize(Level::OVERALL, 0), -1);
    EXPECT_EQ(ItemShop::GetItemPrize(ItemToBuy::TRAINING_ATTEMPTS10), 0);
    EXPECT_EQ(ItemShop::GetItemPrize(ItemToBuy::TRAINING_ATTEMPTS100), 25000);
    EXPECT_EQ(ItemShop::GetItemPrize(ItemToBuy::TRAINING_ATTEMPTS250), 60000);
}

TEST(Countries, NamesCodesAndFlags) {
    const auto& table = CountriesDataClass::CountriesData();
    EXPECT_EQ(table.size(), 43u);
    EXPECT_EQ(FlagsLoader::GetShortcut(DataModel::Countries::POLAND), "POL");
    EXPECT_EQ(FlagsLoader::GetShortcut(DataModel::Countries::CZECH_REPUBLIC), "CZE");
    EXPECT_EQ(table.at(DataModel::Countries::CZECH_REPUBLIC).name, "CZECHIA");
    EXPECT_EQ(table.at(DataModel::Countries::SWITZERLAND).shortcut, "SUI");

    Engine engine;
    // The flag lists are static. Emptying them makes the next GetFlag load the whole set while
    // this engine exists.
    FlagsLoader::flagsImages.clear();
    auto poland = FlagsLoader::GetFlag(DataModel::Countries::POLAND);
    ASSERT_EQ(FlagsLoader::flagsImages.size(), 43u);
    // The lists are indexed by the enum's value. Values on either side of 0..42 fall back to entry
    // 0.
    EXPECT_EQ(poland, FlagsLoader::flagsImages[29]);
    EXPECT_EQ(FlagsLoader::GetFlag(static_cast<DataModel::Countries>(-1)), FlagsLoader::flagsImages[0]);
    EXPECT_EQ(FlagsLoader::GetFlagTex(static_cast<DataModel::Countries>(43)), FlagsLoader::flagsTex[0]);
    // Without this, the fallback comparisons above would also hold for a missing image.
    EXPECT_NE(FlagsLoader::flagsImages[0], nullptr);
}

}  // namespace
