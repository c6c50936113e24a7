#include "app/scenes/scene_builders.h"

#include "profile/statistics/statistics_screen.h"

// The player's own statistics on the built-in hills.
void BuildStatsScene(Scene& scene) {
    BuildManagers(scene);
    StatisticsScreen::Build();
}
