/*
 * Lays out one dialog panel, wires its buttons and keeps the first answer in result for a reader
 * that polls it. Initialize must run first: it shows the sub-panel for the type and has WireLayout
 * attach the handlers. Confirm and selection presses pass the offline check, which can turn them
 * into a cancel, and each accepted press ends in Answer. From then on result is no longer NONE and
 * further presses are ignored. The caller's actions are not run here.
 */
#include "ui/dialogs/confirmation_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "ui/dialogs/dialog_manager.h"

#include <array>

namespace {

// Initialize hides all of these before showing one, so a name returned by SubPanelOf must also be
// listed here, or that panel could stay visible under another dialog.
constexpr std::array<const char*, 5> SubPanels = {"WaitDialog", "InformationDialog", "ConfirmationDialog",
                                                  "InputDialog", "SelectionDialog"};

const char* SubPanelOf(DialogType type) {
    switch (type) {
    case DialogType::WAIT: return "WaitDialog";
    case DialogType::INFORMATION: return "InformationDialog";
    case DialogType::INPUT: return "InputDialog";
    case DialogType::SELECTION: return "SelectionDialog";
    // Both kinds of confirmation and GOTOSHOP share this panel, so for GOTOSHOP the button paths
    // in WireLayout start with "ConfirmationDialog/Objects/".
    default: return "ConfirmationDialog";
    }
}

void SetLabel(UiNode node, std::string_view text) {
    if (Text* label = node.Valid() ? node.Get<Text>() : nullptr) label->SetText(std::string(text));
}

void Hide(UiNode node) {
    if (node.Valid()) node.Active(false);
}

void Place(UiNode node, glm::vec2 position, glm::vec2 size) {
    if (!node.Valid()) return;
    node.Rect().SetAnchoredPosition(position);
    node.Rect().SetSizeDelta(size);
}

}  // namespace

void ConfirmationDialog::Initialize(int ID, DialogType type, std::string_view title, bool autoClose, bool _animate,
                                    bool closeOverlay) {
    dialog_id = ID;
    animator = GetComponent<UiAnimator>();
    // With the animator off nothing moves the panel into view, so it is put at its resting
    // position by hand. OnCancelBtnPressed switches the animator on again.
    if (!_animate) {
        animate = false;
        if (UiAnimator* player = animator.Get()) player->SetEnabled(false);
        UiNode(&GetGameObject()).Rect().SetAnchoredPosition({0, 0});
    }
    const UiNode panel(&GetGameObject());
    for (const char* name : SubPanels) Hide(panel.Find(name));
    panel.Find(SubPanelOf(type)).Active(true);
    // A title of fewer than two characters leaves the template's own waiting text: "" or "A"
    // changes nothing, "OK" replaces it.
    if (title.size() >= 2) SetLabel(panel.Find("WaitDialog/Objects/Desc"), title);
    isOneButton = type == DialogType::CONFIRMATION_SINGLE_BUTTON;
    // A single-button confirmation is stored as CONFIRMATION with isOneButton set, while
    // WireLayout below still gets the original type and can tell the two apart.
    _typeDialog = isOneButton ? DialogType::CONFIRMATION : type;
    if (type != DialogType::WAIT) {
        Jukebox::PlaySound(SoundsLibrary::NOTIFICATION);
        SetLabel(panel.Find(std::string(SubPanelOf(type)) + "/Objects/Desc"), title);
    }
    WireLayout(type, autoClose, closeOverlay);
}

void ConfirmationDialog::LabelSelections(std::string_view first, std::string_view second) {
    const UiNode answers = UiNode(&GetGameObject()).Find("SelectionDialog/Objects");
    SetLabel(answers.Find("ButtonSelect1/Text"), first);
    SetLabel(answers.Find("ButtonSelect2/Text"), second);
}

// The handler is a plain function pointer, so the lambdas passed in cannot capture and receive the
// dialog as an argument. A missing button is skipped, and a click after the dialog is gone does
// nothing.
void ConfirmationDialog::OnClick(UiNode node, void (*handler)(ConfirmationDialog&)) {
    Button* button = node.Valid() ? node.Get<Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self = Ref<ConfirmationDialog>(this), handler] {
        if (ConfirmationDialog* dialog = self.Get()) handler(*dialog);
    });
}

void ConfirmationDialog::WireLayout(DialogType type, bool autoClose, bool closeOverlay) {
    const UiNode panel(&GetGameObject());
    const std::string objects = std::string(SubPanelOf(type)) + "/Objects/";
    auto node = [&](std::string_view name) { return panel.Find(objects + std::string(name)); };
    auto hideBusy = [&](std::string_view button) {
        // The busy mark is scaled to zero instead of deactivated; OnYesBtnPressed shows it by
        // scaling it back to 1.
        if (UiNode busy = node(std::string(button) + "/Animation"); busy.Valid()) busy.Scale(0);
    };
    auto confirm = [&] {
        OnClick(node("ButtonConfirm"), [](ConfirmationDialog& d) { d.OnYesBtnPressed(); });
        hideBusy("ButtonConfirm");
    };
    auto singleButton = [&] {
        Hide(node("ButtonCancel"));
        Hide(panel.Find("ConfirmationDialog/Background/Bottom/3"));
        Place(node("ButtonConfirm"), {400, 0}, {250, 300});
    };
    const auto cancelSilently = [](ConfirmationDialog& d) { d.OnCancelBtnPressed(false); };
    const auto cancelWithClick = [](ConfirmationDialog& d) { d.OnCancelBtnPressed(true); };
    switch (type) {
    case DialogType::INFORMATION: {
        OnClick(node("Cancel"), cancelSilently);
        // With closeOverlay the cancel button becomes far larger than a screen, so a tap
        // practically anywhere closes the message. Without it the button is 640 by 300, and the
        // backdrop stops catching taps, which then reach what lies beneath.
        Place(node("Cancel"), {0, 0}, closeOverlay ? glm::vec2(30000, 30000) : glm::vec2(640, 300));
        if (auto* backdrop = GetComponent<UiImage>()) backdrop->raycastTarget = closeOverlay;
        // If the player has closed the message before the 1.5 seconds are over, the late call
        // finds an answer already recorded and returns.
        if (autoClose) Invoke("CancelPass", 1.5f, [this] { CancelPass(); });
        break;
    }
    case DialogType::CONFIRMATION:
    case DialogType::INPUT:
        confirm();
        Hide(node("ButtonConfirm/Icon"));
        // ButtonCancel answers with a click sound, while the separate Cancel node gives the same
        // answer silently.
        OnClick(node("ButtonCancel"), cancelWithClick);
        OnClick(node("Cancel"), cancelSilently);
        if (type == DialogType::INPUT) {
            if (auto* field = node("Input").Get<InputField>()) {
                // Old listeners are dropped so that just this dialog receives the text.
                // inputFieldText stays empty until the first change, even if the field shows
                // something.
                field->onValueChanged.RemoveAllListeners();
                field->onValueChanged.AddListener([self = Ref<ConfirmationDialog>(this)](const std::string& text) {
                    if (ConfirmationDialog* dialog = self.Get()) dialog->inputFieldText = text;
                });
            }
        }
        break;
    case DialogType::CONFIRMATION_SINGLE_BUTTON:
        confirm();
        Hide(node("ButtonConfirm/Icon"));
        // Both ways to cancel by button are hidden, which leaves confirming as the only press. A
        // cancel can still come from code.
        Hide(node("Cancel"));
        singleButton();
        break;
    case DialogType::GOTOSHOP:
        confirm();
        OnClick(node("Cancel"), cancelSilently);
        singleButton();
        // The three line breaks push the word down to the fourth line of the label.
        SetLabel(node("ButtonConfirm/Text"), "\n\n\nSHOP");
        break;
    case DialogType::SELECTION:
        OnClick(node("ButtonSelect1"), [](ConfirmationDialog& d) { d.OnSel1BtnPressed(); });
        OnClick(node("ButtonSelect2"), [](ConfirmationDialog& d) { d.OnSel2BtnPressed(); });
        hideBusy("ButtonSelect1");
        hideBusy("ButtonSelect2");
        OnClick(node("Cancel"), cancelSilently);
        break;
    // A waiting dialog gets no handlers, so the player cannot answer it with a button.
    case DialogType::WAIT: break;
    }
}

// Offline, an answer whose actions need the server is turned into a cancel and the player is told
// why; the message replaces this dialog.
bool ConfirmationDialog::RefusedOffline() {
    if (!GlobalVariables::IsOffline() || !needsServer) return false;
    OnCancelBtnPressed(false);
    if (DialogManager* manager = DialogManager::Find()) manager->ShowSimpleDialog(OfflineMessage, true, true);
    return true;
}

// The result is overwritten without a check, so callers must first test that it is still NONE.
void ConfirmationDialog::Answer(int answer) {
    DisableAllButtons();
    result = answer;
    answerFrame = Time::FrameCount();
}

void ConfirmationDialog::OnYesBtnPressed() {
    // The order of the tests matters: RefusedOffline records a cancel and opens a message, so it
    // must not run for a dialog that already has an answer.
    if (result != NONE || RefusedOffline()) return;
    // A one-button or shop dialog keeps its label; a plain confirmation swaps it for the busy mark
    // while its answer is handled.
    if (!isOneButton && _typeDialog != DialogType::GOTOSHOP) {
        const UiNode button = UiNode(&GetGameObject()).Find("ConfirmationDialog/Objects/ButtonConfirm");
        if (UiNode busy = button.Find("Animation"); busy.Valid()) busy.Scale(1);
        if (button.Valid()) SetLabel(button.Find("Text"), "");
    }
    Jukebox::PlaySound(SoundsLibrary::CONFIRM);
    Answer(YES);
}

void ConfirmationDialog::OnSel1BtnPressed() {
    if (result != NONE || RefusedOffline()) return;
    Jukebox::PlaySound(SoundsLibrary::CONFIRM);
    Answer(SEL1);
}

void ConfirmationDialog::OnSel2BtnPressed() {
    if (result != NONE || RefusedOffline()) return;
    Jukebox::PlaySound(SoundsLibrary::CONFIRM);
    Answer(SEL2);
}

void ConfirmationDialog::OnCancelBtnPressed(bool playSound) {
    // There is no offline check here, because RefusedOffline itself calls this method and the two
    // would call each other without end.
    if (result != NONE) return;
    UiAnimator* player = animator.Get();
    if (player && !animate) player->SetEnabled(true);
    // The hide animation starts only from the ShowDialog state, so a panel in another state is not
    // sent through it.
    if (player && player->IsInState("ShowDialog")) player->Play("HideDialog");
    if (playSound) Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    Answer(CANCEL);
}

void ConfirmationDialog::DisableAllButtons() {
    // This covers each button under the panel, not just the wired ones, and nothing here enables
    // them again: an answered dialog stays locked.
    for (Button* button : GetGameObject().GetComponentsInChildren<Button>(true)) button->SetInteractable(false);
}
