#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "foundation/settings/global_variables.h"
#include "online/hills/online_hills_panel.h"
#include "ui/grid/creator_all_view_screen.h"

// The hill creator's venue list: the online hills when the game plays online, the player's own
// venues and a new one.
void BuildCreatorAllViewScene(Scene& scene) {
    BuildManagers(scene);
    GameObject* canvas = CreatorAllViewScreen::Build();
    // Offline the page keeps its card that says so.
    if (!GlobalVariables::GetServerConfig().HasServer() || GlobalVariables::IsOffline()) return;
    if (GameObject* page = canvas->FindChild(OnlineHillsPanel::PagePath))
        OnlineHillsPanel::Build(*page, Screen::Width() > Screen::Height());
}
