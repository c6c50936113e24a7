#include "app/scenes/scene_builders.h"

#include "ui/results/results_controller.h"

// The table of the hill just finished, with the button to the next hill (or home after the last).
void BuildResultsScene(Scene& scene) {
    BuildManagers(scene);
    ResultsController::Build();
}
