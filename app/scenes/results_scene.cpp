#include "app/scenes/scene_builders.h"

#include "engine/platform/screen.h"
#include "profile/wallet/coin_label.h"
#include "ui/results/results_controller.h"

// The table of the hill just finished, with the button to the next hill (or home after the last),
// and the player's coins.
void BuildResultsScene(Scene& scene) {
    BuildManagers(scene);
    ResultsController::Build();
    CoinLabel::Build(5, Screen::Width() > Screen::Height());
}
