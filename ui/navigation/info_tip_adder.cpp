/*
 * Gives an info button its tip by the name of its object. Start asks TipOf for the text and, when
 * there is one, replaces the button's actions with the click sound and a dialog.
 */
#include "ui/navigation/info_tip_adder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/button_listener.h"

#include <string>

namespace {

constexpr const char* PromoteTip =
    "THIS VALUE SETS THE ORDER OF TOURNAMENTS ON PUBLIC LISTS. PROMOTE VALUE IS AN OPTIONAL PARAMETER WHICH "
    "DECIDES AT WHICH PLACE WOULD YOUR TORUNAMENT APPEAR ON A LIST (MORE - HIGHER).";
constexpr const char* CodeTip =
    "CTC IS A CODE THAT ALLOWS YOU TO USE YOUR OWN, CUSTOM TROPHIES IN TOURNAMENTS. MORE "
    "INFO IN \"HOW TO PLAY?\" OR INSTRUCTION.";

}  // namespace

std::string_view InfoTipAdder::TipOf(std::string_view name) {
    if (name == "PromoteInfo") return PromoteTip;
    if (name == CodeTipButton || name == "codeinfo") return CodeTip;
    return {};
}

void InfoTipAdder::Start() {
    const std::string_view tip = TipOf(GetGameObject().Name());
    auto* button = GetGameObject().GetComponent<Button>();
    if (tip.empty() || !button) return;
    // Clearing has to come first, or it would remove the sound added next.
    button->onClick.RemoveAllListeners();
    ButtonListener::AddSound(SoundsLibrary::BTN_DEF, &GetGameObject());
    // The action keeps its own copy of the text and looks up the dialog manager at each press, so
    // a press without one shows nothing.
    button->onClick.AddListener([text = std::string(tip)] {
        if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(text, false, true);
    });
}
