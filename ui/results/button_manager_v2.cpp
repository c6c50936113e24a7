/*
 * Turns clicks on its button into a change of the printed table's view: the printer switches
 * first, then the results controller, if there is one, redraws its rows from the new view.
 */
#include "ui/results/button_manager_v2.h"

#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "presentation/sound/jukebox.h"
#include "ui/results/results_controller.h"

void ButtonManagerv2::Awake() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The component is looked up again at each click, since it may be gone by then.
    Ref<ButtonManagerv2> self(this);
    button->onClick.AddListener([self] {
        if (ButtonManagerv2* manager = self.Get()) manager->Switch();
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    });
}

bool ButtonManagerv2::Switch() {
    if (!ResultsPrinter::ResultsSwitchView()) return false;
    if (ResultsController* table = ResultsController::Find()) table->Refresh();
    return true;
}
