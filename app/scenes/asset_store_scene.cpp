#include "app/scenes/scene_builders.h"

#include "online/assets/asset_store_screen.h"

// The asset store; the per-scene schedule asks for both sections' first pages once it has loaded.
void BuildAssetStoreScene(Scene& scene) {
    BuildManagers(scene);
    AssetStoreScreen::Build();
}
