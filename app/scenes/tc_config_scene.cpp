#include "app/scenes/scene_builders.h"

#include "ui/tournament/tc_config_screen.h"

// The custom tournament form; its hills come from the stored list the hill-list scene edits.
void BuildTCConfigScene(Scene& scene) {
    BuildManagers(scene);
    TCConfigScreen::Build();
}
