// The stored inventory and its screen: opened flags carried across replies, the cards' places in
// their sections, the first opening of a card with its fanfare and the refreshed grid, the empty
// sections, badge colours and another user's tab titles.
#include "profile/inventory/populate_inventory.h"

#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/themes/theme_controller.h"
#include "profile/inventory/awards_loader.h"
#include "profile/inventory/inventory_screen.h"
#include "profile/wallet/wallet_service.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Item = KVRInventory::InventoryItem;
using Kind = KVRInventory::InventoryItemType;

// Tests vary the number, kind, dbid and colour; the remaining fields are fixed. The number also
// goes into the title.
Item Make(int number, Kind kind, std::string dbid, std::string colour = "") {
    return KVRInventory::CreateII(number, kind, std::move(dbid), "DEFAULT0", "0", "1",
                                  "TITLE " + std::to_string(number), "SUB", "DESC", "2026-12-01", 1, std::move(colour));
}

// Stores the items one by one and then their count, which lives under its own key. Tests that add
// items without this helper have to write the count themselves.
void StoreReply(const std::vector<Item>& items) {
    for (const Item& item : items) KVRInventory::AddAndCheckII(item);
    Store::Current().SetInt(KVRInventory::CountKey, static_cast<int>(items.size()));
}

TEST(InventoryLayout, CardsStandThreeARowAndBadgesOneARow) {
    EXPECT_EQ(PopulateInventory::CardPosition(0, 0), glm::vec2(0, 0));
    // Neighbouring cards are 850 x 0.415 = 352.75 apart, so the third card, index 2, stands at
    // 705.5.
    EXPECT_NEAR(PopulateInventory::CardPosition(0, 2).x, 2 * 850 * 0.415f, 1e-3f);
    // The fourth trophy starts the second row.
    EXPECT_NEAR(PopulateInventory::CardPosition(0, 3).x, 0, 1e-3f);
    EXPECT_NEAR(PopulateInventory::CardPosition(0, 3).y, -352.75f, 1e-3f);
    EXPECT_NEAR(PopulateInventory::CardPosition(1, 1).y, -70.55f, 1e-3f);
    // Section 2 also uses three cards a row: index 4 falls in the second row, one step of 352.75
    // down.
    EXPECT_NEAR(PopulateInventory::CardPosition(2, 4).y, -352.75f, 1e-3f);
}

using InventoryColour = StoreTest;

TEST_F(InventoryColour, ABadgeReadsItsHexColourAndFallsBackToTheText) {
    Item badge = Make(0, Kind::BADGE, "1", "FF8000");
    // Hex 80 is 128, so green is 128 / 255, a little over one half.
    EXPECT_EQ(badge.GetColor(), glm::vec4(1, 128 / 255.0f, 0, 1));
    // Three digits are the short form, with one digit for each channel: 0F0 is full green.
    badge.color = "0F0";
    EXPECT_EQ(badge.GetColor(), glm::vec4(0, 1, 0, 1));
    for (const char* bad : {"", "F", "XYZXYZ", "12345"}) {
        badge.color = bad;
        EXPECT_EQ(badge.GetColor(), ColorsLibrary::FromPacked(ThemeController::GetTextColor())) << bad;
    }
}

// Opens the player's own inventory screen over whatever a test has stored. Records are read when
// the inventory starts, so a test fills the store first and calls Open afterwards.
class InventoryTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterWindowTemplates();
        InventoryScreen::Build();
        Frame();
    }
    // The inventory is started and given two frames before a tab is chosen, then two more so that
    // the section has settled when the cards are inspected.
    void Open(int tab = 0) {
        PopulateInventory::StartInventory(PopulateInventory::InventoryViewType::MY, nullptr);
        Frame(2);
        GameObject::Find(PopulateInventory::CanvasName)
            ->GetComponentInChildren<SectionPickerManager>()
            ->OpenSection(tab, true);
        Frame(2);
    }
    static GameObject* Content(int section) { return PopulateInventory::sections[static_cast<size_t>(section)].Get(); }
    // Objects waiting to be destroyed are left out, because after a refresh the old cards can
    // still be children of the section. The name check leaves out the placeholder of an empty
    // section.
    static std::vector<GameObject*> Cards(int section) {
        std::vector<GameObject*> cards;
        for (Transform* child : Content(section)->transform.Children())
            if (!child->Owner().IsDestroyRequested() && child->Owner().Name() == "InventoryItem")
                cards.push_back(&child->Owner());
        return cards;
    }
    // The gift wrap is hidden by scaling it to zero, so a positive scale means the card has not
    // been unwrapped.
    static bool Wrapped(GameObject* card) { return card->FindChild("Gift")->transform.LocalScale().x > 0; }
};

TEST_F(InventoryTest, AReplyKeepsTheOpenedFlagsOfTheItemsStoredAtTheSameNumbers) {
    std::vector<Item> first = {Make(0, Kind::TROPHY, "a"), Make(1, Kind::TROPHY, "b")};
    StoreReply(first);
    for (const Item& item : first) KVRInventory::SetOpened(item, true);
    std::vector<Item> reply = {Make(0, Kind::TROPHY, "a"), Make(1, Kind::TROPHY, "b"), Make(2, Kind::TROPHY, "c"),
                               Make(3, Kind::REWARD, "d"), Make(4, Kind::ITEM, "e")};
    int unopened = 0;
    // AddAndCheckII returns true for an item whose opened flag is already stored. Items 0 and 1
    // were opened above, so 2, 3 and 4 make up the three unopened ones.
    for (const Item& item : reply) unopened += KVRInventory::AddAndCheckII(item) ? 0 : 1;
    Store::Current().SetInt(KVRInventory::CountKey, 5);
    EXPECT_EQ(unopened, 3);
    const std::vector<Item> stored = PopulateInventory::GetPlayerInventory();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_TRUE(stored[0].opened);
    EXPECT_TRUE(stored[1].opened);
    EXPECT_FALSE(stored[2].opened);
    EXPECT_EQ(Store::Current().GetInt(KVRInventory::LastCountKey), 5);
}

TEST_F(InventoryTest, CardsGoToTheSectionOfTheirKindAndEmptySectionsSaySo) {
    StoreReply({Make(0, Kind::TROPHY, "t0"), Make(1, Kind::TROPHY, "t1"), Make(2, Kind::TROPHY, "t2"),
                Make(3, Kind::TROPHY, "t3"), Make(4, Kind::BADGE, "b0", "C8080E"),
                Make(5, Kind::BADGE, "b1", "0E8C50")});
    // The stored count stays at six, so reading has to step over the gap at number 2.
    KVRInventory::RemoveII(2);
    Open();
    ASSERT_EQ(Cards(0).size(), 3u) << "a deleted record is skipped";
    const auto at = [](GameObject* card) { return card->GetComponent<RectTransform>()->AnchoredPosition(); };
    // Places are given by the order of the cards shown, not by stored number: t3 has number 3 but
    // stands third, at x = 705.5, and not at the start of the second row.
    EXPECT_NEAR(at(Cards(0)[2]).x, 2 * 850 * 0.415f, 1e-3f);
    ASSERT_EQ(Cards(1).size(), 2u);
    EXPECT_NEAR(at(Cards(1)[1]).y, -70.55f, 1e-3f);
    EXPECT_EQ(Cards(1)[0]->FindChild("Data/Title")->GetComponent<Text>()->Color(),
              glm::vec4(0xC8 / 255.0f, 8 / 255.0f, 14 / 255.0f, 1));
    EXPECT_EQ(Cards(1)[0]->GetComponent<RectTransform>()->SizeDelta(), glm::vec2(2500, 150));
    // No reward or item was stored, so sections 2 and 3 hold a single child, the placeholder text.
    for (int empty : {2, 3}) {
        ASSERT_EQ(Content(empty)->transform.Children().size(), 1u) << empty;
        GameObject& placeholder = Content(empty)->transform.Children()[0]->Owner();
        EXPECT_EQ(placeholder.Name(), "EmptyTxt");
        EXPECT_EQ(placeholder.transform.LocalPosition(), glm::vec3(0, -100, 0));
    }
}

TEST_F(InventoryTest, TheFirstOpeningUnwrapsWithAFanfareAndClosingRefreshesTheGrid) {
    StoreReply({Make(0, Kind::TROPHY, "t0"), Make(1, Kind::ITEM, "i0")});
    // Both records are rewritten with opened set to false, so the two cards start out wrapped.
    for (int i = 0; i < 2; ++i) {
        Item item = *KVRInventory::GetII(i);
        item.opened = false;
        KVRInventory::AddII(item);
    }
    Open();
    ASSERT_TRUE(Wrapped(Cards(0)[0]));
    // The midpoint of two opposite corners is the centre of the card, so the window is opened by a
    // tap on the card and not by a direct call.
    Tap([&] {
        const auto corners = Cards(0)[0]->GetComponent<RectTransform>()->GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }());
    ASSERT_EQ(OpenWindows(), 1);
    // Opening is recorded twice, as a separate flag and inside the stored record, and the two have
    // to agree.
    EXPECT_TRUE(KVRInventory::WasOpened(*KVRInventory::GetII(0)));
    EXPECT_TRUE(KVRInventory::GetII(0)->opened);
    EXPECT_TRUE(Wrapped(Cards(0)[0])) << "the grid keeps the wrap until the window closes";
    GameObject* root = GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag, true)[0];
    WindowOf(root)->CloseWindow();
    Frame(2);
    EXPECT_FALSE(Wrapped(Cards(0)[0]));
    // The ITEM card is in section 3; it shows that the refresh unwraps the card that was opened
    // and leaves the other alone.
    EXPECT_TRUE(Wrapped(Cards(3)[0])) << "the other item stays wrapped";
}

TEST_F(InventoryTest, OpeningAnOpenedCardChangesNothingStored) {
    KVRInventory::AddII(Make(0, Kind::TROPHY, "t0"));
    Store::Current().SetInt(KVRInventory::CountKey, 1);
    // The whole stored string is compared afterwards, so a change to any field of the record would
    // be noticed, not just one to the opened flag.
    const std::string before = Store::Current().GetString(KVRInventory::GetItemString(0));
    Open();
    PopulateInventory::OpenTrophy(*KVRInventory::GetII(0));
    Frame();
    EXPECT_EQ(Store::Current().GetString(KVRInventory::GetItemString(0)), before);
    EXPECT_FALSE(Store::Current().HasKey(KVRInventory::GetItemOpenedString(0, "t0")));
}

TEST_F(InventoryTest, RedeemingARewardOfflineIsRefusedAndKeepsTheReward) {
    StoreReply({Make(0, Kind::REWARD, "r0")});
    Open();
    PopulateInventory::OpenTrophy(*KVRInventory::GetII(0));
    Frame(3);
    GameObject* root = GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag, true)[0];
    // The first button found serves as a fallback before the search by name. If Redeem is absent,
    // the name check below fails with a readable message.
    Button* redeem = root->GetComponentInChildren<Button>(true);
    for (Button* b : root->GetComponentsInChildren<Button>(true))
        if (b->GetGameObject().Name() == "Redeem") redeem = b;
    ASSERT_EQ(redeem->GetGameObject().Name(), "Redeem");
    redeem->SimulateClick();
    Frame(2);
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), WalletService::OfflineAddCoins);
    // The record is still stored after the refusal, so the reward can be redeemed later.
    EXPECT_TRUE(KVRInventory::GetII(0).has_value());
}

TEST_F(InventoryTest, AnotherUsersWindowCountsTrophiesAndBadgesInItsTabs) {
    // The window is put together by hand, and its node names and nesting matter: the inventory
    // finds the tab labels and the Content nodes by them.
    UiNode window = UiNode::Canvas("UserInfo");
    UiNode holder = window.Node("All").Node("UserInfoSections");
    UiNode picker = holder.Node("SectionPicker");
    for (const char* tab : {"INFO", "TROPHIES", "BADGES"}) picker.Node(tab).Label("Text", tab);
    UiNode pages = holder.Node("Sections");
    for (const char* page : {"INFO", "TROPHIES", "BADGES"}) pages.Node(page).Node("Scroll").Node("Content");
    PopulateInventory::StartInventory(PopulateInventory::InventoryViewType::OTHER, window);
    PopulateInventory::Populate({Make(0, Kind::TROPHY, "x"), Make(1, Kind::REWARD, "y")}, window);
    // Of the two items just the trophy is counted; the reward has no tab in another user's window
    // and adds to neither number.
    EXPECT_EQ(picker.Find("TROPHIES/Text").Get<Text>()->GetText(), "TROPHIES [1]");
    EXPECT_EQ(picker.Find("BADGES/Text").Get<Text>()->GetText(), "BADGES [0]");
    // A refresh applies to the player's own grid, so the single trophy card here is not added a
    // second time.
    PopulateInventory::RefeshPopulate();
    EXPECT_EQ(pages.Find("TROPHIES/Scroll/Content").Object()->transform.Children().size(), 1u) << "not refilled";
}

}  // namespace
