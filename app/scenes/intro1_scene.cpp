/*
 * Builds the loading scene and links Intro1's progress reports to the canvas's progress display.
 */
#include "app/scenes/intro_canvas.h"
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "foundation/startup/intro1.h"
#include "ui/loading/loading_progress.h"

void BuildIntro1Scene(Scene& scene) {
    const Ref<LoadingProgress> shown(BuildCanvasInit()->AddComponent<LoadingProgress>());
    BuildManagers(scene);
    GameObject::Create("Intro")->AddComponent<Intro1>()->progress = [shown](int done, int all) {
        // The callback holds a Ref, so a report is dropped once the display is gone.
        if (LoadingProgress* progress = shown.Get()) {
            progress->UpdateAll(all);
            progress->UpdateDone(done);
        }
    };
}
