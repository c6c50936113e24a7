/*
 * Checks how a jumper's profile turns editor steps into flight and posture values, and how it
 * survives the store. The param_ fields hold whole steps, and Setup derives the working values
 * from them, limited by the owned levels and the current game mode. ProfileLoaded keeps a current
 * profile, a second one for copying and the player's own default. Loading fills the current one
 * and hands out a reference to it, so a later load changes what that reference shows.
 */
#include "foundation/player/ski_jumper_profile.h"
#include "engine/store/store.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/flight_properties.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

class ProfileTest : public StoreTest {};

TEST_F(ProfileTest, SkisAndHandsAnglesFollowTheEditorSteps) {
    struct Case {
        int skisStep;
        float skisAngle;
        bool oldStyle;
        int handsStep;
        float handsAngle;
    };
    // A skis step is worth 3.5 degrees: 7 gives 24.5 and -4 gives -14. Steps -10 and -12 have
    // turned upwards again, to 3.5 and 10.5, and the negative steps here are old style. Hands lose
    // 5 degrees a step from 175, so 9 gives 130. Step -6 leaves that line and gives 380.
    const Case cases[] = {{-4, -14.0f, true, -6, 380.0f},
                          {-12, 10.5f, true, 2, 165.0f},
                          {7, 24.5f, false, 0, 175.0f},
                          {-10, 3.5f, true, 9, 130.0f}};
    for (const Case& c : cases) {
        FlightProperties fp;
        fp.param_skisAngle = c.skisStep;
        fp.param_handsAngle = c.handsStep;
        // The derived angles follow the steps only once Setup has run.
        fp.Setup();
        EXPECT_FLOAT_EQ(fp.skisAngle, c.skisAngle) << c.skisStep;
        EXPECT_EQ(fp.isOldStyle, c.oldStyle) << c.skisStep;
        EXPECT_FLOAT_EQ(fp.handsAngle, c.handsAngle) << c.handsStep;
    }
    FlightProperties fp;
    fp.param_legsAngle = 2;
    fp.param_skisBindings = 2;
    fp.param_skisLength = -5;
    fp.param_skiOffsetL = 4;
    fp.Setup();
    EXPECT_FLOAT_EQ(fp.legsAngle, -0.5f);
    EXPECT_FLOAT_EQ(fp.skiBindings, 0.42f);
    EXPECT_FLOAT_EQ(fp.skiLength, 2.5f);
    EXPECT_FLOAT_EQ(fp.skiOffsetL, 6.0f);
}

TEST_F(ProfileTest, StabilityIsLimitedToTheOwnedLevelExceptInTheEmptyGame) {
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 1);
    FlightProperties fp;
    fp.param_handsStability = 3;
    fp.param_skisStability = 3;

    // Setup reads the global game model on each run, so one object gives different results as the
    // mode changes. In a tournament the requested 3 is cut to the owned 1, which also widens the
    // random range to 0.05.
    GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, nullptr, std::nullopt);
    fp.Setup();
    EXPECT_EQ(fp.handsStability, 1);
    EXPECT_EQ(fp.skisStability, 1);
    EXPECT_FLOAT_EQ(fp.HMrandomRange, 0.05f);

    GameModeManager::GameModel = GameModel::Create(GameMode::NONE, nullptr, std::nullopt);
    fp.Setup();
    // The full 3 comes back, so the earlier limit changed the derived value and not the step
    // itself.
    EXPECT_EQ(fp.handsStability, 3);
    EXPECT_FLOAT_EQ(fp.HMrandomRange, 0.005f);

    // No game model at all is not the same as mode NONE: the owned level limits again.
    GameModeManager::GameModel.reset();
    fp.Setup();
    EXPECT_EQ(fp.handsStability, 1);
}

TEST_F(ProfileTest, PostureFactorsFollowTheSteps) {
    PostureProperties pp;
    pp.param_headThic = 3;
    pp.param_legsLength = -4;
    pp.Setup();
    // Each part has its own step size: three head steps add 0.3, while four leg steps take off
    // 0.2. Step 0 is the neutral factor 1.
    EXPECT_FLOAT_EQ(pp.headThic, 1.3f);
    EXPECT_FLOAT_EQ(pp.legsLength, 0.8f);
    EXPECT_FLOAT_EQ(pp.torsoThic, 1.0f);
}

TEST_F(ProfileTest, SkillLevelsStayWithinTheOwnedLevels) {
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 2);
    // The constructor takes the four values as given. Their sum is 6 although the suit is the one
    // level set here.
    PlayerSkillsProperties skills(1, 2, 0, 3);
    EXPECT_EQ(skills.Get(Level::OVERALL), 6);
    // The suit already stands at its owned level 2, so a step up stays there.
    skills.Change(Level::SUIT, true);
    EXPECT_EQ(skills.suit, 2);
    skills.Change(Level::SUIT, false);
    EXPECT_EQ(skills.suit, 1);
    skills.ChangeToMaxAvailable(Level::SUIT);
    EXPECT_EQ(skills.suit, 2);
    // With no skis level owned, even a step up ends at 0.
    skills.Change(Level::SKIS, true);
    EXPECT_EQ(skills.skis, 0);
    // A default profile starts at the owned levels, not at 0.
    EXPECT_EQ(PlayerSkillsProperties().suit, 2);
}

TEST_F(ProfileTest, SavingStampsTheSlotAndLoadingReadsItBack) {
    EXPECT_EQ(ProfileLoaded::GetSJPString(3, 12), "sjpdataID3_12");
    SkiJumperProfile profile(0, 0, true);
    profile.MSP.name = "ADAM";
    profile.MSP.nation = DataModel::Countries::POLAND;
    profile.SC->colors[4] = ColorS(0.25f, 0.5f, 0.75f, 1);
    profile.flightProps->param_skisAngle = -12;
    // Saving writes the list and profile numbers into the object passed in, so the caller's
    // profile changes as well.
    ProfileLoaded::SaveSkiJumper(profile, 2, 5);
    EXPECT_EQ(profile.listID, 2);
    EXPECT_EQ(profile.profileID, 5);
    ASSERT_TRUE(store->HasKey("sjpdataID2_5"));

    SkiJumperProfile& loaded = ProfileLoaded::LoadSkiJumper(2, 5, false);
    EXPECT_EQ(loaded.MSP.name, "ADAM");
    EXPECT_EQ(loaded.MSP.nation, DataModel::Countries::POLAND);
    EXPECT_EQ(loaded.listID, 2);
    EXPECT_EQ(loaded.SC->colors[4], ColorS(0.25f, 0.5f, 0.75f, 1));
    // Loading also derives the working values: step -12 was stored and comes back as 10.5 degrees
    // without a call of Setup here.
    EXPECT_FLOAT_EQ(loaded.flightProps->skisAngle, 10.5f);
    EXPECT_EQ(&ProfileLoaded::Get(), &loaded);
}

TEST_F(ProfileTest, MissingOrDamagedSlotsGiveANewProfileThatIsNotStored) {
    // Slot 1 holds JSON that breaks off, slot 2 a number where the name's text belongs, and slot 3
    // nothing. All three give a new profile carrying the slot's numbers.
    store->SetString("sjpdataID1_1", "{\"MSP\": 7");
    store->SetString("sjpdataID1_2", "{\"MSP\": {\"name\": 12}}");
    for (int slot : {1, 2, 3}) {
        SkiJumperProfile& loaded = ProfileLoaded::LoadSkiJumper(1, slot, true);
        EXPECT_EQ(loaded.profileID, slot);
        EXPECT_EQ(loaded.listID, 1);
        EXPECT_TRUE(loaded.MSP.name.empty());
        SkiJumperProfile& copy = ProfileLoaded::LoadSkiJumperCopyTo(1, slot, true);
        EXPECT_EQ(copy.profileID, slot);
        EXPECT_EQ(&ProfileLoaded::GetCopyTo(), &copy);
    }
    EXPECT_FALSE(store->HasKey("sjpdataID1_3"));
    // The damaged text stays as it was, because loading writes nothing back.
    EXPECT_EQ(store->GetString("sjpdataID1_1"), "{\"MSP\": 7");
}

TEST_F(ProfileTest, AColourListOfAnotherLengthKeepsItsColours) {
    // Builds a stored profile whose colour number i has red i, so a colour that moved or got lost
    // shows by its value.
    auto colours = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? "," : "") + "{\"r\":" + std::to_string(i) + ",\"g\":0,\"b\":0,\"a\":1}";
        return "{\"profileID\":0,\"listID\":0,\"MSP\":{\"name\":\"X\"},\"SC\":{\"colors\":[" + list + "]}}";
    };
    store->SetString("sjpdataID0_1", colours(14));
    store->SetString("sjpdataID0_2", colours(16));
    // Taken by value, since the next load fills the same current profile.
    SkiJumperProfile shorter = ProfileLoaded::LoadSkiJumper(0, 1, false);
    ASSERT_TRUE(shorter.SC.has_value());
    ASSERT_EQ(shorter.SC->colors.size(), 15u);
    EXPECT_EQ(shorter.SC->colors[13], ColorS(13, 0, 0, 1));
    // The list always ends up with 15 colours: the missing one is filled with zeros, and the
    // sixteenth of the longer list is dropped.
    EXPECT_EQ(shorter.SC->colors[14], ColorS(0, 0, 0, 0));
    SkiJumperProfile longer = ProfileLoaded::LoadSkiJumper(0, 2, false);
    ASSERT_TRUE(longer.SC.has_value());
    ASSERT_EQ(longer.SC->colors.size(), 15u);
    EXPECT_EQ(longer.SC->colors[14], ColorS(14, 0, 0, 1));
    // Without cpuProps and with no colours at all the profile still has its 15.
    store->SetString("sjpdataID0_3", "{\"MSP\":{\"name\":\"Y\"},\"flightProps\":{\"param_skisAngle\":7}}");
    SkiJumperProfile sparse = ProfileLoaded::LoadSkiJumper(0, 3, false);
    EXPECT_FALSE(sparse.cpuProps.has_value());
    ASSERT_TRUE(sparse.SC.has_value());
    EXPECT_EQ(sparse.SC->colors.size(), 15u);
    EXPECT_FLOAT_EQ(sparse.flightProps->skisAngle, 24.5f);
}

TEST_F(ProfileTest, TheOwnSlotGetsTheBuiltInDefaultProfileOnce) {
    ProfileLoaded::CheckAndLoadDefaultProfile();
    EXPECT_TRUE(store->HasKey("sjpdataID0_0"));
    EXPECT_TRUE(store->GetBool("0SJPEnabled0"));
    EXPECT_TRUE(store->GetBool("0SJPSelected0"));
    EXPECT_EQ(ProfileLoaded::Get().profileID, 0);
    EXPECT_TRUE(ProfileLoaded::Get().SC.has_value());

    // The second check finds a stored profile and loads it. Had it written the default again, the
    // name would be gone.
    ProfileLoaded::Get().MSP.name = "KEPT";
    ProfileLoaded::SaveSkiJumperDefault();
    ProfileLoaded::CheckAndLoadDefaultProfile();
    EXPECT_EQ(ProfileLoaded::SJP_default.MSP.name, "KEPT");
    EXPECT_EQ(ProfileLoaded::Get().MSP.name, "KEPT");
}

TEST_F(ProfileTest, SavingTheCurrentProfileRefreshesTheOwnOne) {
    // The edit goes to the current profile through the returned reference. The own profile is a
    // separate object and takes the new name when slot 0, 0 is saved.
    ProfileLoaded::LoadSkiJumper(0, 0, true).MSP.name = "NEW NAME";
    EXPECT_TRUE(ProfileLoaded::SJP_default.MSP.name.empty());
    ProfileLoaded::SaveSkiJumper(0, 0);
    EXPECT_EQ(ProfileLoaded::SJP_default.MSP.name, "NEW NAME");
}

}  // namespace
