// The edited hill within the venue, and the names of hill and venue.
#include "creator/manager/hill_creator_manager.h"

#include "creator/manager/hill_creator_objects.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

namespace {

// Zero when no venue is open, which StepHill accepts.
int HillCount() {
    return HillOpened::current_complex ? static_cast<int>(HillOpened::current_complex->hills.size()) : 0;
}

}  // namespace

// Steps one hill and wraps at both ends: with 3 hills, up from 2 gives 0 and down from 0 gives 2.
// The early return keeps an empty venue at 0, where stepping down would otherwise give -1.
int HillCreatorManager::StepHill(int current, int count, bool up) {
    if (count <= 0) return 0;
    const int next = current + (up ? 1 : -1);
    if (next >= count) return 0;
    if (next < 0) return count - 1;
    return next;
}

// Works byte by byte and keeps only ASCII letters, digits, "-" and spaces, so "Hill_K-90!" becomes
// "HillK-90" and accented letters vanish. The result can be empty.
std::string HillCreatorManager::CleanName(std::string_view text) {
    std::string clean;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || digit || c == '-' || c == ' ') clean.push_back(c);
    }
    return clean;
}

// The index and counter change at once, but loading waits in the routine. Each press stops the
// routine of the press before it, so quick presses step through several hills and only the last
// one is loaded.
void HillCreatorManager::SwitchCurrentHill(bool IsUp) {
    CurrentHID = StepHill(CurrentHID, HillCount(), IsUp);
    SetCurrentHillText(true);
    if (switchHill) StopCoroutine(*switchHill);
    switchHill = StartCoroutine(SwitchCurrentHillRoutine());
}

Routine HillCreatorManager::SwitchCurrentHillRoutine() {
    co_await WaitForSeconds(SwitchHillDelay);
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleWaitDialog("");
    co_await WaitForSeconds(SwitchHillDialogDelay);
    if (HillOpened::current_complex) {
        // Written before the save, so the venue handed over for saving already holds the new
        // index.
        HillOpened::current_complex->HID_to_play = CurrentHID;
        SaveOpenVenue();
    }
    const ::GameModel* game = GameModeManager::GameModel.get();
    // Without a current game model the hill opens as FULL_3D.
    const HillModel model = game ? game->model_type : HillModel::FULL_3D;
    if (!StartCreatorGame(CurrentCID, CurrentHID, model)) {
        // The handle is cleared on this exit as well as at the end, so the next press does not
        // stop a routine that has already finished.
        switchHill.reset();
        co_return;
    }
    SetCurrentHillText();
    if (HillComplexManager* manager = VenueBuilder()) manager->RefreshHill(true, false, InitializationPhase::CLEAN);
    co_await NextFrame();
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->CloseAllDialogs();
    switchHill.reset();
}

// The index counts from 0 and the text from 1: index 0 of 3 hills reads "1 / 3". Red marks a hill
// that is chosen but not loaded yet.
void HillCreatorManager::SetCurrentHillText(bool after_change) {
    GameObject* counter = GameObject::Find(HillCounterName, true);
    Text* text = counter ? counter->GetComponent<Text>() : nullptr;
    if (!text) return;
    text->SetText(std::to_string(CurrentHID + 1) + " / " + std::to_string(HillCount()));
    text->SetColor(ColorsLibrary::FromPacked(after_change ? ColorsLibrary::red : ThemeController::GetTextColor()));
}

std::string HillCreatorManager::SetHillNamePass(std::string_view text) {
    std::string clean = CleanName(text);
    if (HillData* hill = HillOpened::current_hill_mutable()) hill->construction.hill_name = clean;
    return clean;
}

// Each hill carries its own copy of the venue name, so all copies are rewritten here; changing the
// venue's field alone would leave them with the old name.
std::string HillCreatorManager::SetComplexNamePass(std::string_view text) {
    std::string clean = CleanName(text);
    if (HillOpened::current_complex) {
        HillOpened::current_complex->complex_name = clean;
        for (HillData& hill : HillOpened::current_complex->hills) hill.construction.complex_name = clean;
    }
    return clean;
}

// Cycles through the types: COMPLEX_TERRAIN is 2, its successor 3 reaches ViewTypeCount, and the
// cycle returns to HILL.
ViewTypeEnum HillCreatorManager::NextViewType(ViewTypeEnum type) {
    const int next = static_cast<int>(type) + 1;
    return static_cast<ViewTypeEnum>(next >= ViewTypeCount ? 0 : next);
}

const char* HillCreatorManager::ViewTypeLabel(ViewTypeEnum type) {
    switch (type) {
    case ViewTypeEnum::HILL: return "HILL\nVIEW";
    case ViewTypeEnum::COMPLEX: return "COMPLEX\nVIEW";
    case ViewTypeEnum::COMPLEX_TERRAIN: return "COMPLEX W. TERRAIN\nVIEW";
    }
    return "";
}
