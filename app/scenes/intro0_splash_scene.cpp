/*
 * Builds the splash scene: loading canvas first, then the managers, then the Intro0 object.
 */
#include "app/scenes/intro_canvas.h"
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "foundation/startup/intro0.h"

void BuildIntro0SplashScene(Scene& scene) {
    BuildCanvasInit();
    BuildManagers(scene);
    GameObject::Create("Intro")->AddComponent<Intro0>();
}
