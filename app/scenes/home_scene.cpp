#include "app/scenes/scene_builders.h"

#include "ui/home/home_menu.h"

void BuildHomeScene(Scene& scene) {
    BuildManagers(scene);
    HomeMenu::Build();
}
