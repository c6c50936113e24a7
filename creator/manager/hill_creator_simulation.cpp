// The simulate button and the hand-over of a finished simulation to the edited hill.
#include "creator/manager/hill_creator_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "hill/venue/hill_opened.h"
#include "jumper/simulation/simulation_controller.h"
#include "presentation/sound/jukebox.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

constexpr const char* CompleteText = "SIMULATION DATA IS COMPLETE (UNTIL YOU CHANGE HILL PARAMETERS)";

void ShowComplete() {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(CompleteText, false, true);
}

}  // namespace

// Brings icon, colour, click action and label in line with one validity test. A missing hill
// counts as not valid, so the button then shows red and "SIMULATE\n& SAVE".
void HillCreatorManager::CheckHashes() {
    const HillData* hill = HillOpened::current_hill();
    const bool valid = hill && hill->HasValidSimulationData();
    GameObject* object = GameObject::Find(SimulateButtonName, true);
    if (!object) return;
    if (auto* image = object->GetComponent<UiImage>()) {
        image->SetSprite(valid ? "SimulationIcons/caps-lock" : "SimulationIcons/next");
        image->SetColor(ColorsLibrary::FromPacked(valid ? ColorsLibrary::green : ColorsLibrary::red));
    }
    if (auto* button = object->GetComponent<Button>()) {
        // This method runs after every refresh, so old handlers are removed first; otherwise one
        // click would run several, perhaps both the dialog and a simulation.
        button->onClick.RemoveAllListeners();
        button->onClick.RemovePersistentListeners();
        if (valid) {
            button->onClick.AddListener(ShowComplete);
        } else {
            // The handler can outlive this controller, so it holds a weak handle and gives up when
            // that is empty.
            Ref<HillCreatorManager> self(this);
            button->onClick.AddListener([self] {
                Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
                HillCreatorManager* manager = self.Get();
                if (!manager) return;
                // The screen changes before the request, so the simulation starts with its screen
                // already up. The switch also finds the jumper again, which Simulation() needs if
                // its handle is empty.
                manager->SwitchHillCreatorView(HCView::SIMULATION);
                if (SimulationController* controller = manager->Simulation()) controller->UserRequest();
            });
        }
    }
    // The label sits on a child named "Desc"; without it the icon and click action still work.
    Transform* desc = object->transform.Find("Desc");
    if (Text* text = desc ? desc->Owner().GetComponent<Text>() : nullptr) {
        text->alignment = valid ? TextAnchor::MIDDLE_CENTER : TextAnchor::LOWER_CENTER;
        text->SetText(valid ? "SAVED" : "SIMULATE\n& SAVE");
    }
}

void HillCreatorManager::SaveSimulationResult(const SimulationData& SD) {
    HillData* hill = HillOpened::current_hill_mutable();
    // With no edited hill the result is dropped and the venue is not saved.
    if (!hill) return;
    hill->simulation_data = SD;
    SaveOpenVenue();
}

void HillCreatorManager::PlayNewSimulationPass() {
    if (SimulationController* controller = Simulation()) controller->PlayNewSimulation();
}

// Stopping goes through the same lookup as starting, so without a controller it does nothing.
void HillCreatorManager::BreakSimulationPass() {
    if (SimulationController* controller = Simulation()) controller->BreakSimulation();
}
