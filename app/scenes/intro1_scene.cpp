#include "app/scenes/intro_canvas.h"
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "foundation/startup/intro1.h"

void BuildIntro1Scene(Scene& scene) {
    BuildCanvasInit();
    BuildManagers(scene);
    GameObject::Create("Intro")->AddComponent<Intro1>();
}
