#include "app/scenes/intro_canvas.h"
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "foundation/startup/intro2.h"

// The name and difficulty prompt waits for the name field and the choice buttons of the profile
// screens; until they exist the scene has no "CanvasIntro" and goes on without asking.
void BuildIntro2Scene(Scene& scene) {
    BuildCanvasInit();
    BuildManagers(scene);
    GameObject::Create("Intro")->AddComponent<Intro2>();
}
