#include "app/scenes/scene_builders.h"

#include "ui/grid/creator_all_view_screen.h"

// The hill creator's venue list: the player's own venues and a new one.
void BuildCreatorAllViewScene(Scene& scene) {
    BuildManagers(scene);
    CreatorAllViewScreen::Build();
}
