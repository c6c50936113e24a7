// The server's inventory records made into items: each kind with its fields, fixed texts and
// quantity, local numbers in reply order that skipped records do not use, and, for the player's
// own reply, the stored records, their count and the dots of the items not opened yet.
#include "online/inventory/inventory_reply.h"

#include "engine/store/store.h"
#include "tests/support/store_fixture.h"
#include "ui/widgets/notifications_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Item = KVRInventory::InventoryItem;

// Joins fields with tabs and records with NUL characters, the layout Parse splits again. The
// separator is appended as a char, because appending the literal "\0" would add nothing. An empty
// record contributes no text but keeps its separator, so {GIFT}, {}, {Reward} puts two NULs in a
// row, and an empty list gives an empty reply.
std::string Reply(const std::vector<std::vector<std::string>>& records) {
    std::string reply;
    for (size_t r = 0; r < records.size(); ++r) {
        if (r) reply += '\0';
        for (size_t f = 0; f < records[r].size(); ++f) reply += (f ? "\t" : "") + records[r][f];
    }
    return reply;
}

// Nine fields: after the key come dbid, ctc, place, trophy id, title, subtitle, description and
// date. There is no quantity field, so the tests expect 1.
const std::vector<std::string> Trophy = {"TROPHY:", "11", "CT7", "2", "3", "WINNER", "CUP", "FIRST", "2026-12-01"};
// Ten fields, the colour last. The "x" fields must not show up in the item: the first test expects
// DEFAULT0, 0 and 3 for ctc, place and trophy id.
const std::vector<std::string> Badge = {"BADGE:",  "12",  "x",    "x",          "x",
                                        "PIONEER", "SUB", "DESC", "2026-12-02", "FF8000"};
// Eight fields with the quantity last. The "300 COINS" text is the description, and the number is
// read from the final field.
const std::vector<std::string> Reward = {"REWARD:", "13", "x", "COINS", "SUB", "300 COINS", "2026-12-03", "300"};
const std::vector<std::string> ItemRecord = {"ITEM:", "14", "x", "SKIS", "SUB", "DESC", "2026-12-04", "4"};

// Takes its record by value, so the shared constants stay whole. Dropping the last field leaves a
// record one short of its kind, for example a badge of 9 fields instead of 10. The record must not
// be empty.
std::vector<std::string> Without(std::vector<std::string> record) {
    record.pop_back();
    return record;
}

// Overwrites the last field, which is the quantity for Reward and ItemRecord alone. On Badge it
// would change the colour, on Trophy the date.
std::vector<std::string> WithQuantity(std::vector<std::string> record, std::string quantity) {
    record.back() = std::move(quantity);
    return record;
}

using InventoryReplyTest = EngineStoreTest;

TEST_F(InventoryReplyTest, EachKindTakesItsFieldsFixedTextsAndQuantity) {
    const std::vector<Item> items = InventoryReply::Parse(Reply({Trophy, Badge, Reward, ItemRecord}));
    // Stops the test on a wrong count, since the loop below indexes items 0 to 3 unchecked.
    ASSERT_EQ(items.size(), 4u);
    const struct {
        int type;
        const char *dbid, *ctc, *place, *trophyId, *title, *subtitle, *desc, *date;
        int quantity;
        const char* colour;
    } expected[] = {
        {0, "11", "CT7", "2", "3", "WINNER", "CUP", "FIRST", "2026-12-01", 1, ""},
        {1, "12", "DEFAULT0", "0", "3", "PIONEER", "SUB", "DESC", "2026-12-02", 1, "FF8000"},
        {2, "13", "DEFAULT0", "0", "1", "COINS", "SUB", "300 COINS", "2026-12-03", 300, ""},
        {3, "14", "DEFAULT0", "0", "2", "SKIS", "SUB", "DESC", "2026-12-04", 4, ""},
    };
    for (int i = 0; i < 4; ++i) {
        const Item& item = items[i];
        const auto& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item.localNumber, i);
        EXPECT_EQ(item.type, e.type);
        EXPECT_EQ(item.dbid, e.dbid);
        EXPECT_EQ(item.ctc, e.ctc);
        EXPECT_EQ(item.forPlace, e.place);
        EXPECT_EQ(item.trophy_id, e.trophyId);
        EXPECT_EQ(item.title, e.title);
        EXPECT_EQ(item.subtitle, e.subtitle);
        EXPECT_EQ(item.desc, e.desc);
        EXPECT_EQ(item.date, e.date);
        EXPECT_EQ(item.quantity, e.quantity);
        EXPECT_EQ(item.color, e.colour);
        // Parse by itself reports items as opened. The unopened state appears when Process handles
        // the player's own reply, as the last test shows.
        EXPECT_TRUE(item.opened);
    }
}

TEST_F(InventoryReplyTest, SkippedRecordsTakeNoLocalNumber) {
    // A quantity that is no number is treated by kind: a reward is dropped, so the second Reward
    // is the one listed with 300, while an item stays in the list with quantity 0.
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> records;
        std::vector<std::string> dbids;
        std::vector<int> quantities;
    } cases[] = {
        {"two trophies and a badge", {Trophy, Trophy, Badge}, {"11", "11", "12"}, {1, 1, 1}},
        {"a badge of 9 fields", {Without(Badge), Trophy}, {"11"}, {1}},
        {"short records of every kind", {Without(Trophy), Without(Reward), Without(ItemRecord), Badge}, {"12"}, {1}},
        {"a reward without a number", {WithQuantity(Reward, "many"), Reward}, {"13"}, {300}},
        {"an item without a number", {WithQuantity(ItemRecord, "many")}, {"14"}, {0}},
        {"other kinds and empty records",
         {{"GIFT:", "1", "2", "3", "4", "5", "6", "7", "8"}, {}, Reward},
         {"13"},
         {300}},
        {"a key without its colon", {{"REWARD", "13", "x", "T", "S", "D", "d", "1"}}, {}, {}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<Item> items = InventoryReply::Parse(Reply(c.records));
        std::vector<std::string> dbids;
        std::vector<int> quantities, numbers, expectedNumbers;
        for (const Item& item : items) {
            dbids.push_back(item.dbid);
            quantities.push_back(item.quantity);
            numbers.push_back(item.localNumber);
            // Pushes the list's size before it grows, giving 0, 1, 2 for three items. A skipped
            // record that used up a number would leave a gap and fail the comparison below.
            expectedNumbers.push_back(static_cast<int>(expectedNumbers.size()));
        }
        EXPECT_EQ(dbids, c.dbids) << c.what;
        EXPECT_EQ(quantities, c.quantities) << c.what;
        EXPECT_EQ(numbers, expectedNumbers) << c.what;
    }
}

TEST_F(InventoryReplyTest, TheOwnReplyIsStoredWithItsCountAndTheDotsOfNewItems) {
    // The dots are static and outlive a test, so counts left by an earlier one are cleared first.
    NotificationsManager::Reset();
    // The trophy at number 0 was opened before; the badge and the reward are new.
    std::vector<Item> before = InventoryReply::Process(Reply({Trophy}), true);
    // Has to run between the two Process calls: the second one finds the trophy already marked as
    // opened and raises no dot for it.
    KVRInventory::SetOpened(before[0], true);
    const std::vector<Item> items = InventoryReply::Process(Reply({Trophy, Badge, Reward}), true);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].opened);
    EXPECT_FALSE(items[1].opened);
    EXPECT_EQ(Store::Current().GetInt(KVRInventory::CountKey), 3);
    // Fatal, because the next two checks dereference the result.
    ASSERT_TRUE(KVRInventory::GetII(2));
    EXPECT_EQ(KVRInventory::GetII(2)->quantity, 300);
    EXPECT_FALSE(KVRInventory::GetII(2)->opened);
    // A reference to the live dots, so the checks after the empty reply see the new state without
    // fetching it again.
    const auto& dots = NotificationsManager::permanent_notifications;
    // Badge plus reward makes 2. The opened trophy leaves its kind without an entry, which is
    // tested with count because at would throw on a missing key.
    EXPECT_EQ(dots.at(NotificationDot::INVENTORY), 2);
    EXPECT_EQ(dots.count(NotificationDot::INVENTORY_TROPHIES), 0u);
    EXPECT_EQ(dots.at(NotificationDot::INVENTORY_BADGES), 1);
    EXPECT_EQ(dots.at(NotificationDot::INVENTORY_REWARDS), 1);

    // An empty reply: no items counted, the kind dots hidden, the inventory's own dot left as it was.
    EXPECT_TRUE(InventoryReply::Process("", true).empty());
    EXPECT_EQ(Store::Current().GetInt(KVRInventory::CountKey), 0);
    EXPECT_EQ(dots.count(NotificationDot::INVENTORY_BADGES), 0u);
    EXPECT_EQ(dots.at(NotificationDot::INVENTORY), 2);
    // Another user's reply is not stored.
    InventoryReply::Process(Reply({Trophy}), false);
    // Had the single trophy been stored, the count would now be 1 instead of the 0 left by the
    // empty reply.
    EXPECT_EQ(Store::Current().GetInt(KVRInventory::CountKey), 0);
}

}  // namespace
