// Notification dots: shown and counted on their scene objects, remembered when permanent and
// shown again after a scene load; the inventory scene forgets its own dot. The UTC clock's text.
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"
#include "ui/widgets/notifications_manager.h"
#include "ui/widgets/utc_clock.h"

#include <gtest/gtest.h>

namespace {

class NotificationDotsTest : public EngineStoreTest {
protected:
    // Starting at scale 0 makes a later scale of 1 the manager's doing. The Badge and Count names
    // form the path that CountOf reads.
    UiNode Dot(NotificationDot dot) {
        UiNode node(GameObject::Create(NotificationsManager::ObjectName(dot)));
        node.Object()->AddComponent<RectTransform>();
        node.Image("Badge").Label("Count", "");
        node.Scale(0);
        return node;
    }
    static float ScaleOf(UiNode node) { return node.Object()->transform.LocalScale().x; }
    static std::string CountOf(UiNode node) { return node.Find("Badge/Count").Get<Text>()->GetText(); }
};

TEST_F(NotificationDotsTest, APermanentDotComesBackAfterASceneLoadAndAnOffOneIsForgotten) {
    UiNode chat = Dot(NotificationDot::CHAT);
    NotificationsManager::SetNotification(NotificationDot::CHAT, true, 4, true);
    EXPECT_EQ(ScaleOf(chat), 1);
    EXPECT_EQ(CountOf(chat), "4");
    // The next scene has its own dot object.
    Destroy(chat.Object());
    // The old dot must be gone before one of the same name is made, or a lookup by name could
    // still reach it.
    engine->RunFrame();
    UiNode again = Dot(NotificationDot::CHAT);
    // The new object has been told nothing so far, so the 4 it shows can come only from the
    // remembered map.
    NotificationsManager::RefreshPermanentNotifications(ScenesNumeration::HomeScene);
    EXPECT_EQ(ScaleOf(again), 1);
    EXPECT_EQ(CountOf(again), "4");
    NotificationsManager::SetNotification(NotificationDot::CHAT, false, 0, false);
    EXPECT_EQ(ScaleOf(again), 0);
    // Switching the dot off also erases its entry. The check covers the whole map, so it holds
    // only if no other dot is remembered at this point.
    EXPECT_TRUE(NotificationsManager::permanent_notifications.empty());
}

TEST_F(NotificationDotsTest, ADotWithoutAnObjectIsOnlyRemembered) {
    NotificationsManager::SetNotification(NotificationDot::PLAYER_PROFILE_SKILLS, true, 3, true);
    // No dot object is made in this test, and the call must cope with that; at() throws if the
    // count was not kept.
    EXPECT_EQ(NotificationsManager::permanent_notifications.at(NotificationDot::PLAYER_PROFILE_SKILLS), 3);
}

TEST_F(NotificationDotsTest, TheInventorySceneForgetsItsOwnDotButShowsItsSections) {
    UiNode inventory = Dot(NotificationDot::INVENTORY);
    UiNode trophies = Dot(NotificationDot::INVENTORY_TROPHIES);
    NotificationsManager::SetNotification(NotificationDot::INVENTORY, true, 2, true);
    NotificationsManager::SetNotification(NotificationDot::INVENTORY_TROPHIES, true, 1, true);
    // Both dots are remembered as permanent before this call; the scene passed in decides that
    // only the inventory's own dot is dropped.
    NotificationsManager::RefreshPermanentNotifications(ScenesNumeration::InventoryScene);
    EXPECT_EQ(ScaleOf(inventory), 0);
    EXPECT_EQ(ScaleOf(trophies), 1);
    EXPECT_EQ(NotificationsManager::permanent_notifications.count(NotificationDot::INVENTORY), 0u);
}

TEST_F(NotificationDotsTest, TheUtcClockShowsTheTimeOnlyWhenSwitchedOn) {
    EXPECT_EQ(UTCClock::Format(0), "00:00:00 [UTC]");
    // The 365 whole days fall away and leave 86399 s, the last second of a day.
    EXPECT_EQ(UTCClock::Format(86399 + 86400 * 365), "23:59:59 [UTC]");
    UiNode clock(GameObject::Create("Clock"));
    clock.Label("Text", "");
    clock.Object()->AddComponent<UTCClock>();
    GlobalVariables::SetSettings(SettingsType::CLOCK_UTC, 1);
    engine->RunFrames(2);
    // The digits depend on the moment the test runs, so only the fixed ending is compared.
    EXPECT_TRUE(clock.Find("Text").Get<Text>()->GetText().ends_with(" [UTC]"));
    GlobalVariables::SetSettings(SettingsType::CLOCK_UTC, 0);
    // The text is expected to empty after both the changed setting and this call, followed by
    // frames for the clock to run.
    UTCClock::SceneChanged();
    engine->RunFrames(2);
    EXPECT_EQ(clock.Find("Text").Get<Text>()->GetText(), "");
}

}  // namespace
