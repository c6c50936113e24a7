#include "app/scenes/scene_builders.h"

#include "foundation/settings/global_variables.h"
#include "online/leaderboards/statistics_sections.h"
#include "profile/statistics/statistics_screen.h"

// The leaderboards and the top records from the game's server beside the player's own
// statistics on the built-in hills; offline the player's own alone.
void BuildStatsScene(Scene& scene) {
    BuildManagers(scene);
    const bool online = GlobalVariables::GetServerConfig().HasServer() && !GlobalVariables::IsOffline();
    StatisticsScreen::Build(online);
    if (online) StatisticsSections::Build();
}
