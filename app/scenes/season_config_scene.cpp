#include "app/scenes/scene_builders.h"

#include "ui/grid/season_config_screen.h"

// The hill list of a season or of a custom tournament being set up: the list the scene controller
// loaded before opening the scene.
void BuildSeasonConfigurationScene(Scene& scene) {
    BuildManagers(scene);
    SeasonConfigScreen::Build();
}
