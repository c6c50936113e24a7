// The profile screen's pieces on the current profile: the skill rows and their level-ups for
// coins, the nation picker's steps, the player type, and the name and description fields.
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/countries_data_class.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/manage_level.h"
#include "profile/screen/nation_steps.h"
#include "profile/screen/player_type_switcher.h"
#include "profile/screen/profile_section_picker.h"
#include "profile/screen/profile_sections.h"
#include "profile/screen/profile_selector_manager.h"
#include "profile/screen/set_profile_description.h"
#include "profile/screen/switch_text_level.h"
#include "profile/wallet/coin_manager.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks nation steps and text cleaning as plain functions, and the skill rows and identity fields
// as sections built on a bare canvas. A skill has two levels: the owned one in PlayerProperties
// and the one in use in the current profile. The row's buttons move the level in use up to the
// owned one, and a purchase raises both. Tests press buttons or call BuyConfirmed, then compare
// wallet, levels and the stored text of the player's own profile, which this function reads
// unparsed so that any change to it shows.
std::string StoredOwnProfile() { return Store::Current().GetString(ProfileLoaded::GetSJPString(0, 0)); }

using Countries = DataModel::Countries;

TEST(NationSteps, StepOverTheEndsAndShowTheUnknownNationForAnythingElse) {
    EXPECT_EQ(NationSteps::Step(Countries::UNITED_STATES, true), Countries::UNKNOWN);   // 42 + 1 gives 0
    EXPECT_EQ(NationSteps::Step(Countries::UNKNOWN, false), Countries::UNITED_STATES);  // 0 - 1 gives 42
    EXPECT_EQ(NationSteps::Step(Countries::POLAND, true), Countries::ROMANIA);
    const auto notANation = static_cast<Countries>(77);
    EXPECT_EQ(NationSteps::Shown(notANation), Countries::UNKNOWN);
    // 77 lies outside 0 to 42 and counts as UNKNOWN, which is 0, so one step forward gives nation
    // 1.
    EXPECT_EQ(NationSteps::Step(notANation, true), Countries::ALGERIA);
    EXPECT_EQ(NationSteps::Shown(static_cast<Countries>(-3)), Countries::UNKNOWN);
    // Every number a step lands on is a nation of the table.
    Countries n = Countries::UNKNOWN;
    // Goes back when i is a multiple of 3 and forward otherwise. From 0 the first steps give 42,
    // 0, 1, 0, 1, 2, so the walk crosses the end in both directions and then drifts upward.
    for (int i = 0; i < 50; ++i) {
        n = NationSteps::Step(n, i % 3 != 0);
        EXPECT_TRUE(CountriesDataClass::CountriesData().contains(n));
    }
}

TEST(ProfileDescription, KeepsLettersDigitsHyphensAndSpaces) {
    // Dropped characters leave nothing in their place, so the spaces on both sides of the
    // ampersand remain as two.
    EXPECT_EQ(SetProfileDescription::Cleaned("Fast & far!"), "Fast  far");
    // Only the brackets and the slash of the tags go; their letters stay, which turns the marked x
    // into "bxb".
    EXPECT_EQ(SetProfileDescription::Cleaned("K-120 <b>x</b>"), "K-120 bxb");
}

class ProfileScreenParts : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        // Registered before any button is pressed, so a purchase question has a template to be
        // built from.
        Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
        dialogs = GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
        dialogs->GetGameObject().AddComponent<CoinManager>();
        ProfileLoaded::CheckAndLoadDefaultProfile();
        // Levels in use start at zero, so a test states just the levels it needs.
        ProfileLoaded::Get().playerProps = PlayerSkillsProperties(0, 0, 0, 0);
        canvas = UiNode::Canvas("Screen");
    }
    // Builds a new SKILLS section on every call and runs a frame before looking up the row. A test
    // that calls it twice must detach the first section, or the path has two candidates.
    GameObject* SkillRow(const char* kind) {
        ProfileSectionsBuild::Skills(canvas.Node("SKILLS"));
        engine->RunFrames(1);
        return canvas.Find(std::string("SKILLS/Rows/Skill") + kind + "/Row");
    }
    // Fires the button's click list directly, so neither the layout nor the position of the button
    // matters here.
    static void Press(GameObject* row, const char* button) {
        row->FindChild(std::string("Buttons/") + button)->GetComponent<Button>()->onClick.Invoke();
    }
    static std::string LevelText(GameObject* row) { return row->FindChild("Level")->GetComponent<Text>()->GetText(); }
    // Gives an empty text when no dialog is pending or it has no description, so a missing dialog
    // shows up as a failed comparison and not as a crash.
    std::string DialogText() const {
        GameObject* dialog = dialogs->pendingDialog.Get();
        GameObject* desc = dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/Desc") : nullptr;
        return desc ? desc->GetComponent<Text>()->GetText() : "";
    }

    DialogManager* dialogs = nullptr;
    // Holds no object until SetUp makes the canvas.
    UiNode canvas{nullptr};
};

TEST_F(ProfileScreenParts, BelowTheOwnedLevelTheRowStepsWithoutAPurchase) {
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 2);
    GameObject* row = SkillRow("SUIT");
    Press(row, "Up");
    Press(row, "Up");
    EXPECT_EQ(ProfileLoaded::Get().playerProps->suit, 2);
    EXPECT_EQ(LevelText(row), "2/3");
    // One press more than the two levels there are to go down: the third finds level 0 and must
    // leave it there.
    for (int i = 0; i < 3; ++i) Press(row, "Down");
    EXPECT_EQ(ProfileLoaded::Get().playerProps->suit, 0);
    EXPECT_EQ(dialogs->pendingDialog.Get(), nullptr);
}

TEST_F(ProfileScreenParts, AtTheOwnedLevelUpAsksToBuyTheNextLevel) {
    PlayerProperties::SetCoins(100);
    // The owned level equals the level in use, both 0, so Up has no free step left and must ask.
    // The coins stay at 100 because the question alone costs nothing.
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 0);
    Press(SkillRow("STABILITY"), "Up");
    engine->RunFrames(1);
    EXPECT_EQ(DialogText(), "BUY STABILITY UPGRADE FOR 40 COINS?");
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 100);
}

TEST_F(ProfileScreenParts, AtTheTopLevelUpOffersNothing) {
    // Plenty of coins, so the missing dialog can only come from the top level and not from an
    // empty wallet.
    PlayerProperties::SetCoins(100000);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 3);
    // Both levels have to be 3; with a lower one in use, Up would be a free step.
    ProfileLoaded::Get().playerProps->skis = 3;
    GameObject* row = SkillRow("SKIS");
    Press(row, "Up");
    engine->RunFrames(1);
    EXPECT_EQ(dialogs->pendingDialog.Get(), nullptr);
    EXPECT_EQ(LevelText(row), "3/3");
}

TEST_F(ProfileScreenParts, ABoughtLevelTakesItsPriceRaisesBothLevelsAndStoresTheProfile) {
    // Prices from each owned level: 30, 1500, 30000 for skis; 10, 500, 10000 for equipment.
    struct Case {
        Level kind;
        int owned, coins, price;
    };
    // The first and last cases hold exactly the price and must end at 0 coins, which shows that an
    // equal balance is enough. The middle one keeps 2000 - 1500 = 500.
    const Case cases[] = {{Level::SKIS, 0, 30, 30}, {Level::SKIS, 1, 2000, 1500}, {Level::EQUIPMENT, 2, 10000, 10000}};
    for (const Case& c : cases) {
        PlayerProperties::SetCoins(c.coins);
        PlayerProperties::SetPlayerLevelPrefs(c.kind, c.owned);
        // The first argument is the skis and the third the equipment, so either kind starts at its
        // owned level.
        ProfileLoaded::Get().playerProps = PlayerSkillsProperties(c.owned, 0, c.owned, 0);
        SkillRow(c.kind == Level::SKIS ? "SKIS" : "EQUIPMENT")
            ->GetComponent<ProfileSelectorManager>()
            ->BuyConfirmed(c.kind, c.price);
        EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), c.coins - c.price);
        EXPECT_EQ(PlayerProperties::GetPlayerLevel(c.kind), c.owned + 1);
        EXPECT_EQ(PlayerProperties::GetLastTransaction(), -c.price);
        EXPECT_EQ(ProfileLoaded::Get().playerProps->Get(c.kind), c.owned + 1);
        // Parsed back from the store, because the check above sees just the profile in memory and
        // would pass even if nothing had been saved.
        const auto stored = SkiJumperProfile::FromJsonText(StoredOwnProfile());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->playerProps->Get(c.kind), c.owned + 1);
        // Detaches this round's section so that the next SkillRow finds its own row and not the
        // old one.
        canvas.Find("SKILLS").Object()->SetParent(nullptr);
    }
}

TEST_F(ProfileScreenParts, TooFewCoinsLeaveTheProfileAndTheWalletUntouched) {
    // One coin short of the price of 30, the closest balance that must be refused.
    PlayerProperties::SetCoins(29);
    const std::string storedBefore = StoredOwnProfile();
    SkillRow("SKIS")->GetComponent<ProfileSelectorManager>()->BuyConfirmed(Level::SKIS, 30);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 29);
    EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::SKIS), 0);
    EXPECT_EQ(ProfileLoaded::Get().playerProps->skis, 0);
    EXPECT_EQ(StoredOwnProfile(), storedBefore);
}

TEST_F(ProfileScreenParts, AProfileOfAnotherListIsNeverStoredInTheOwnSlotByALevelUp) {
    PlayerProperties::SetCoins(50);
    const std::string ownBefore = StoredOwnProfile();
    // Makes a profile of another list the current one. The purchase must still raise its level in
    // memory, while the text in the player's own slot stays the same.
    ProfileLoaded::SetCurrent(SkiJumperProfile(2, 5, true)).playerProps = PlayerSkillsProperties(0, 0, 0, 0);
    SkillRow("SKIS")->GetComponent<ProfileSelectorManager>()->BuyConfirmed(Level::SKIS, 30);
    EXPECT_EQ(ProfileLoaded::Get().playerProps->skis, 1);
    EXPECT_EQ(StoredOwnProfile(), ownBefore);
}

TEST_F(ProfileScreenParts, ALevelUpWaitsForTheWalletAndItsConfirmationShowsTheNewOverallLevel) {
    PlayerProperties::SetCoins(100);
    // The label is built by hand under the parent name that belongs to the overall level, and it
    // exists before the purchase so that the confirmation has something to refresh.
    GameObject* overall = canvas.Node(SwitchTextLevel::OverallParent).Label("Value", "").Object();
    auto* label = overall->AddComponent<SwitchTextLevel>();
    label->SetTextFunction();
    WalletHooks::ActionList confirm;
    std::vector<Level> asked;
    // Stands in for the wallet: it notes the requested skill and keeps the success list without
    // running it, so the test decides when the purchase is confirmed. The failure list is ignored.
    WalletHooks::Current().addLevel = [&](Level kind, WalletHooks::ActionList onSuccess, WalletHooks::ActionList) {
        asked.push_back(kind);
        confirm = std::move(onSuccess);
    };
    SkillRow("SUIT")->GetComponent<ProfileSelectorManager>()->BuyConfirmed(Level::SUIT, 20);
    EXPECT_EQ(asked, std::vector<Level>{Level::SUIT});
    EXPECT_EQ(ProfileLoaded::Get().playerProps->suit, 0) << "nothing before the wallet confirms";
    // The wallet's reply writes the mirror before the success list runs.
    PlayerProperties::SetCoins(80);
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 1);
    for (const auto& action : confirm) action();
    // One owned level out of twelve, from four skills with three levels each.
    EXPECT_EQ(overall->GetComponent<Text>()->GetText(), "1/12");
    EXPECT_EQ(ProfileLoaded::Get().playerProps->suit, 1);
}

TEST_F(ProfileScreenParts, OnlyAProfileOfAnotherListChangesItsType) {
    ProfileSectionsBuild::Identity(canvas.Node("ID"));
    engine->RunFrames(1);
    auto* switcher = canvas.Object()->GetComponentInChildren<PlayerTypeSwitcher>();
    // The current profile is still the player's own, so this switch must change nothing. The same
    // switcher works after SetCurrent, which shows that it looks at the current profile on each
    // press.
    switcher->SwitchType();
    EXPECT_EQ(PlayerTypeSwitcher::GetPlayerType(), MiscSettingsProperties::PlayerTypeEnum::PLAYER);
    ProfileLoaded::SetCurrent(SkiJumperProfile(3, 1, true));
    switcher->SwitchType();
    EXPECT_EQ(PlayerTypeSwitcher::GetPlayerType(), MiscSettingsProperties::PlayerTypeEnum::CPU);
    EXPECT_EQ(canvas.Find("ID/Scroll View/Viewport/Content/Identity/PlayerType/PlayerTypeSwitcher/Type/Text")
                  .Get<Text>()
                  ->GetText(),
              "CPU");
}

TEST_F(ProfileScreenParts, TheNameIsStoredWithoutTheCharactersANameMayNotHold) {
    ProfileSectionsBuild::Identity(canvas.Node("ID"));
    engine->RunFrames(1);
    // The characters # @ & < > ' fall out and the space stays, leaving "ADA NORD". Setting the
    // text is enough to store the name; no separate confirmation is sent.
    canvas.Find("ID/Scroll View/Viewport/Content/Identity/NameRow/Name").Get<InputField>()->SetText("A#D@A N&OR<D>'");
    EXPECT_EQ(ProfileLoaded::Get().MSP.name, "ADA NORD");
}

}  // namespace
