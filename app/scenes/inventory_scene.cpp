#include "app/scenes/scene_builders.h"

#include "profile/inventory/inventory_screen.h"

// The player's trophies, badges, rewards and items; the inventory view fills it when it opens.
void BuildInventoryScene(Scene& scene) {
    BuildManagers(scene);
    InventoryScreen::Build();
}
