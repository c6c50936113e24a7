#include "app/scenes/scene_builders.h"

#include "ui/grid/levels_screen.h"

// The training screen: the wind of training jumps and the hill to jump.
void BuildLevelsScene(Scene& scene) {
    BuildManagers(scene);
    LevelsScreen::Build();
}
