#include "app/scenes/scene_builders.h"

#include "profile/statistics/player_panel.h"
#include "ui/home/home_menu.h"

void BuildHomeScene(Scene& scene) {
    BuildManagers(scene);
    HoldHintLine();
    HomeMenu::Build(
        nullptr, {PlayerPanel::Height, [](GameObject* slot, bool landscape) { PlayerPanel::Build(slot, landscape); }});
}
