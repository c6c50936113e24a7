// The statistics screen, the inventory, the coin shop and the home menu with its player panel, drawn by the real
// renderer in portrait and landscape, light and dark, from a store with some play behind it; the
// pictures go to "profile-screens/" in the working directory (the build's tests/ folder under ctest).
#include "engine/core/scene_manager.h"
#include "engine/crypto/crypto.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "profile/inventory/awards_loader.h"
#include "profile/inventory/inventory_screen.h"
#include "profile/inventory/kvr_inventory.h"
#include "profile/inventory/populate_inventory.h"
#include "profile/shop/shop_items.h"
#include "profile/shop/shop_screen.h"
#include "profile/statistics/player_panel.h"
#include "profile/statistics/statistics_screen.h"
#include "profile/wallet/coin_label.h"
#include "profile/wallet/coin_manager.h"
#include "profile/wallet/coin_text.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/home/home_menu.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A gold cup on its stand, as the server's default trophy picture would show one.
Image CupPicture() {
    // Starts with 128 * 128 * 4 = 65536 zero bytes, so a pixel the loop skips stays fully
    // transparent.
    Image picture{128, 128, std::vector<uint8_t>(128 * 128 * 4, 0)};
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // The middle is 63.5, between columns 63 and 64, which makes the left and right halves
            // mirror each other.
            const float cx = std::abs(x - 63.5f);
            // The bowl widens with y and is also held inside a circle around its upper edge. At y
            // = 100 the slanted side allows cx below 14 + 44 * 0.55 = 38.2, and the circle, with
            // 256 + 38.2 * 38.2 = about 1715 against 2900, does not cut it further.
            const bool bowl = y > 56 && y < 116 && cx < 14 + (y - 56) * 0.55f && (y - 116) * (y - 116) + cx * cx < 2900;
            const bool stem = y > 28 && y <= 56 && cx < 7;
            const bool stand = y > 12 && y <= 28 && cx < 30;
            if (!bowl && !stem && !stand) continue;
            // Rows follow one another with four bytes a pixel, so x = 64, y = 20 starts at byte
            // (20 * 128 + 64) * 4 = 10496.
            uint8_t* p = &picture.rgba[static_cast<size_t>((y * 128 + x) * 4)];
            p[0] = 236, p[1] = 184, p[2] = 48, p[3] = 255;
        }
    return picture;
}

// Runs each test once per screen look. SetUp stores the theme, installs the coin sprites and opens
// the offscreen renderer before a test builds its screen. The renderer may come back null, which
// is why the tests assert it first. A test fills the store, builds its screen and calls Shoot, and
// the look's suffix keeps the pictures of different looks apart.
class ProfileScreensRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        // Written before the renderer is opened and the screen is built, so both start with the
        // theme of this look.
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        GlobalVariables::SetOffline(true);
        CoinText::InstallSprites();
        renderer = OpenOffscreenScreen(*engine, look, "profile");
        folder = std::filesystem::current_path() / "profile-screens";
        std::filesystem::create_directories(folder);
    }
    // Three frames run first so that the new screen is laid out and drawn before it is captured. A
    // failed assertion in here leaves Shoot but not the test that called it, so later pictures are
    // still attempted.
    void Shoot(const std::string& name) {
        engine->RunFrames(3);
        ASSERT_TRUE(renderer->Screenshot(folder / (name + look.FileSuffix()))) << name;
    }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(ProfileScreensRender, TheStatisticsScreenShowsEveryBuiltInHillAndTheSummary) {
    ASSERT_TRUE(renderer);
    // The limit of three drops to the number of hills if there are fewer. The hills get 12, 17 and
    // 22 jumps and records of 95.5, 116.5 and 137.5, so their rows can be told apart.
    for (int i = 0; i < std::min(3, GameMetaData::GetHillsCount()); ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        GlobalVariables::SetHillJumps(DataModel::HillType::BUILT_IN, pick.CID, pick.HID, 12 + 5 * i);
        GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, pick.CID, pick.HID, 95.5f + 21 * i, 0, 0);
    }
    // The built-in venues go into the store before the screen is built from it.
    for (const Hill_IDS& venue : GameMetaData::hill_cids()) StoreVenue(*ReadBuiltInVenue(venue.CID));
    StatisticsScreen::Build(false);
    Shoot("statistics");
}

TEST_P(ProfileScreensRender, TheInventoryShowsItsCardsWrappedAndOpenAndItsBadgeStrips) {
    ASSERT_TRUE(renderer);
    using K = KVRInventory::InventoryItemType;
    // Trophies have a subtitle and no colour, badges a colour and no subtitle. One trophy stays
    // unopened so that the wrapped card appears beside the open ones.
    const struct {
        K kind;
        const char* title;
        const char* sub;
        const char* colour;
        bool opened;
    } items[] = {{K::TROPHY, "WINTER CUP", "1ST PLACE", "", true}, {K::TROPHY, "NIGHT JUMP", "2ND PLACE", "", false},
                 {K::TROPHY, "KVR CUP", "3RD PLACE", "", true},    {K::TROPHY, "OPEN HILLS", "1ST PLACE", "", true},
                 {K::BADGE, "EARLY PLAYER", "", "0E8C50", true},   {K::BADGE, "HILL BUILDER", "", "C8080E", true}};
    int n = 0;
    for (const auto& item : items) {
        // The loop number serves as the item's index and, as text, as its id. The opened flag is
        // set on the record before AddII receives it, so the stored item carries it.
        KVRInventory::InventoryItem stored =
            KVRInventory::CreateII(n, item.kind, std::to_string(n), "DEFAULT0", "0", "1", item.title, item.sub, "",
                                   "2026-12-01", 1, item.colour);
        stored.opened = item.opened;
        KVRInventory::AddII(stored);
        ++n;
    }
    // n is 6 by now, the number of items added under indexes 0 to 5.
    Store::Current().SetInt(KVRInventory::CountKey, n);
    // The cup is encoded as PNG and then as Base64 text, and saved under DEFAULT0, the picture
    // name given to the items above. It is in place before the inventory starts.
    AwardsLoader::Save(Crypto::Base64Encode(EncodePng(CupPicture())), "DEFAULT0", 0, 1);
    GameObject* canvas = InventoryScreen::Build();
    PopulateInventory::StartInventory(PopulateInventory::InventoryViewType::MY, nullptr);
    auto* bar = canvas->GetComponentInChildren<SectionPickerManager>(true);
    const char* names[] = {"trophies", "badges", "rewards"};
    for (int tab = 0; tab < 3; ++tab) {
        bar->OpenSection(tab, true);
        // With the three frames inside Shoot, a tab has thirteen frames to settle before its
        // picture is taken.
        engine->RunFrames(10);
        Shoot(std::string("inventory_") + names[tab]);
    }
}

TEST_P(ProfileScreensRender, TheHomeMenuCarriesThePlayerPanelUnderItsHeader) {
    ASSERT_TRUE(renderer);
    ProfileLoaded::Get();
    ProfileLoaded::SJP_default.MSP.name = "ANNA KOWALSKA";
    PlayerProperties::SetCoins(1234567);
    PlayerProperties::SaveLastTransaction(350, true);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
    // Rank and rating are each written twice, the second time with a lower number: 50 then 40, and
    // 1500 then 1450. Swapping a pair would turn the change the other way round.
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RANK, 50);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RANK, 40);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RATING, 1500);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RATING, 1450);
    // The menu receives the panel's height together with a function that builds the panel into the
    // slot it is given, so the menu itself need not know the panel.
    HomeMenu::Build(
        nullptr, {PlayerPanel::Height, [](GameObject* slot, bool landscape) { PlayerPanel::Build(slot, landscape); }});
    Shoot("home_panel");
}

TEST_P(ProfileScreensRender, TheShopShowsEveryItemWithItsPriceUnderTheCoinLabel) {
    ASSERT_TRUE(renderer);
    PlayerProperties::SetCoins(1234567);
    // The shop is built as a scene. The builder runs when the scene loads, so it carries the
    // landscape flag as its own value. It creates the coin manager first, then the shop, then the
    // coin label.
    SceneManager::Register(ScenesNumeration::ShopScene, "ShopScene", [landscape = !look.Portrait()](Scene&) {
        GameObject::Create(ManageLevel::ObjectName)->AddComponent<CoinManager>();
        ShopScreen::Build();
        CoinLabel::Build(0, landscape);
    });
    SceneManager::LoadScene(ScenesNumeration::ShopScene);
    engine->RunFrames(3);
    UiNode canvas(GameObject::Find(ShopScreen::CanvasName));
    ASSERT_TRUE(canvas.Valid());
    // The expected text comes from CoinText::Grouped, so this checks that the label shows the
    // balance and leaves the choice of separators to that function.
    EXPECT_EQ(UiNode(GameObject::Find(CoinManager::CanvasName)).Find(CoinManager::LabelPath).Get<Text>()->GetText(),
              CoinText::Grouped(1234567));
    ExpectInsideSafeMargin(canvas.Find("Header/BackButton"), look.size, "back");
    ExpectInsideSafeMargin(UiNode(GameObject::Find(CoinManager::CanvasName)).Find("Coins"), look.size, "coins");
    Shoot("shop_top");
    // A normalized position of 0 is the bottom of the list. The frames after it let the content
    // move before the button is measured.
    canvas.Find("Items").Get<ScrollRect>()->SetVerticalNormalizedPosition(0);
    engine->RunFrames(3);
    // Scrolled to its end, the last code's buy button lies inside the screen.
    ExpectInsideSafeMargin(HelperFunctions::getChildGameObject(*canvas.Object(), ShopItems::TrophyCodes[5].card)
                               ->FindChild(ShopScreen::BuyButton),
                           look.size, "last buy button");
    Shoot("shop_end");
}

INSTANTIATE_TEST_SUITE_P(Looks, ProfileScreensRender, AllScreenLooks(), ScreenLookName);

}  // namespace
