// Area ui/dialogs: the dialog service.
// ConfirmationDialog: the panel of one shown dialog. It lays the panel out for its kind, wires the
// buttons and records the player's answer once; the dialog manager's show routine reads the answer
// on the next frame and runs the caller's actions. The back-key chain cancels it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_node.h"
#include "ui/dialogs/dialog_type.h"

#include <cstdint>
#include <string>
#include <string_view>

class UiAnimator;

class ConfirmationDialog : public Component {
public:
    static constexpr int NONE = 0;
    static constexpr int YES = 1;
    static constexpr int CANCEL = 2;
    static constexpr int SEL1 = 3;
    static constexpr int SEL2 = 4;
    static constexpr const char* OfflineMessage = "ERROR. YOU ARE IN OFFLINE MODE.";

    int result = NONE;
    bool isOneButton = false;
    bool animate = true;
    Ref<UiAnimator> animator;
    DialogType _typeDialog = DialogType::INFORMATION;
    int dialog_id = 0;
    std::string inputFieldText;
    // Declared by the caller: only an answer whose actions need the server is refused offline.
    bool needsServer = false;
    // The frame the answer was given in; the show routine acts on it from the frame after.
    int64_t answerFrame = 0;

    void Initialize(int ID, DialogType type, std::string_view title, bool autoClose, bool _animate, bool closeOverlay);
    // What a selection's two answers say; the template only numbers them.
    void LabelSelections(std::string_view first, std::string_view second);
    void OnYesBtnPressed();
    void OnCancelBtnPressed(bool playSound);
    void OnSel1BtnPressed();
    void OnSel2BtnPressed();
    void CancelPass() { OnCancelBtnPressed(false); }
    void DisableAllButtons();
    const std::string& GetInputText() const { return inputFieldText; }

private:
    bool RefusedOffline();
    void Answer(int answer);
    void WireLayout(DialogType type, bool autoClose, bool closeOverlay);
    void OnClick(UiNode node, void (*handler)(ConfirmationDialog&));
};
