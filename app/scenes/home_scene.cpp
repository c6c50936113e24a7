#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"

#include "online/chat/chat_notifier.h"
#include "profile/statistics/player_panel.h"
#include "ui/home/home_menu.h"

void BuildHomeScene(Scene& scene) {
    BuildManagers(scene);
    HoldHintLine();
    GameObject* menu = HomeMenu::Build(
        nullptr, {PlayerPanel::Height, [](GameObject* slot, bool landscape) { PlayerPanel::Build(slot, landscape); }});
    // The chat entry's dot shows the unread messages the last poll counted.
    menu->AddComponent<ChatNotifier>();
}
