#include "app/scenes/scene_builders.h"

#include "ui/competitors/competitors_screen.h"

// The player's competitor lists and the competitors of each.
void BuildCompetitorsScene(Scene& scene) {
    BuildManagers(scene);
    CompetitorsScreen::Build();
}
