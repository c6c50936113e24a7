// The banner reply into the stored banner list that the banner players read, and the players of the
// scene reloaded from it.
#include "online/gamedata/banner_messages_reply.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "server/http/reply.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"
#include "ui/banners/messages_manager.h"

#include <gtest/gtest.h>

namespace {

namespace Reply = LocalServer::Reply;

using BannerMessagesTest = EngineStoreTest;

// A banner line has eight fields, and only the message varies here.
Reply::Record Banner(std::string message) { return {"1", message, "", "3", "0", "0", "99999", "-1"}; }

TEST_F(BannerMessagesTest, TheNonEmptyLinesAreNumberedInOrder) {
    // The blank line in the middle takes no number, so THIRD is stored at index 1, not 2.
    StoreBannerMessages(Reply::Lines({Banner("FIRST"), {""}, Banner("THIRD")}));
    EXPECT_EQ(store->GetInt(MessagesManager::QuantityKey), 2);
    EXPECT_EQ(MessagesManager::ReadMessage(0).message, "FIRST");
    EXPECT_EQ(MessagesManager::ReadMessage(1).message, "THIRD");
}

// Storing writes from index 0 and deletes nothing: after three banners and then one, index 2 still
// reads "C". Whoever reads the list must stop at the stored quantity.
TEST_F(BannerMessagesTest, AShorterReplyLeavesTheLaterKeysAndTheQuantityBoundsThem) {
    StoreBannerMessages(Reply::Lines({Banner("A"), Banner("B"), Banner("C")}));
    // The extra line break at the end adds only a blank line, which does not count as a banner.
    StoreBannerMessages(Reply::Lines({Banner("D")}) + "\r\n");
    EXPECT_EQ(store->GetInt(MessagesManager::QuantityKey), 1);
    EXPECT_EQ(MessagesManager::ReadMessage(0).message, "D");
    EXPECT_EQ(MessagesManager::ReadMessage(2).message, "C");
}

// The player exists before the reply arrives, so its two messages can only come from the handler
// reloading it. RunMessage must then be scheduled as well.
TEST_F(BannerMessagesTest, TheBannerPlayersOfTheSceneShowTheNewList) {
    auto* player = GameObject::Create("Banner")->AddComponent<MessagesManager>();
    StoreBannerMessages(Reply::Lines({Banner("NEWS"), Banner("MORE NEWS")}));
    ASSERT_EQ(player->messages.size(), 2u);
    EXPECT_TRUE(player->IsInvoking("RunMessage"));
}

// The good first line must not be saved either, so the lines are all checked before the first
// write.
TEST_F(BannerMessagesTest, ALineThatIsNotABannerMakesTheReplyChangeNothing) {
    StoreBannerMessages(Reply::Lines({Banner("KEPT")}));
    LogCapture log;
    StoreBannerMessages(Reply::Lines({Banner("NEW"), {"1", "SEVEN", "", "3", "0", "0", "99999"}}));
    EXPECT_EQ(store->GetInt(MessagesManager::QuantityKey), 1);
    EXPECT_EQ(MessagesManager::ReadMessage(0).message, "KEPT");
    // Lines are counted from 0: the second one, with seven fields instead of eight, is banner 1.
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "BANNER MESSAGES REPLY REFUSED: banner 1 of 7 fields"));
}

}  // namespace
