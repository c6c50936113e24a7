// DialogManager: the one modal dialog service, on the scene object "_Manager" of every scene. It
// shows one dialog at a time from the "CanvasDialog" template (a new one removes the pending one
// at once, without running its actions) and answers the caller by running the caller's action
// lists one frame after the press. It also serves the foundation's Dialogs, so lower subsystems
// reach it without knowing it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/dialogs/dialog_type.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ConfirmationDialog;
class GameObject;

class DialogManager : public Component {
public:
    using Action = std::function<void()>;
    using ActionList = std::vector<Action>;

    static constexpr const char* DialogTag = "Dialog";
    static constexpr const char* NotEnoughCoins = "NOT ENOUGH COINS";

    Ref<GameObject> pendingDialog;
    int pending_dialog_id = 0;

    // The manager of the open scene, or null.
    static DialogManager* Find();

    void Awake() override;

    // `needsServer`: the actions reach the server, so the answer is refused while offline.
    void ShowSimpleDialog(std::string_view txt, bool autoClose, bool closeOverlay);
    void ShowDialog(DialogType dialogType, std::string_view title, ActionList RunOnYes = {}, bool autoDestroy = false,
                    float autoDestroyDelay = 0, bool needsServer = false);
    void ShowDialogPersistent(DialogType dialogType, std::string_view title, ActionList RunOnYes = {},
                              bool autoDestroy = false, float autoDestroyDelay = 0, bool needsServer = false);
    void ShowSimpleConfirmationDialog(std::string_view txt, bool autoDestroy, ActionList RunOnYes,
                                      bool needsServer = false);
    void ShowSimpleInputDialog(std::string_view txt, bool autoDestroy, ActionList RunOnYes, std::string _rInput,
                               bool needsServer = false);
    // An input dialog whose confirmation hands the typed text, whatever it is, to `onText`: for a
    // secret the server checks itself.
    void ShowTextInputDialog(std::string_view txt, bool autoDestroy, std::function<void(const std::string&)> onText,
                             bool needsServer = false);
    void ShowSelectionDialog(std::string_view title, ActionList RunOnSel1, ActionList RunOnSel2, bool autoDestroy,
                             float autoDestroyDelay, bool needsServer = false);
    void ShowSimpleWaitDialog(std::string_view title);

    void KillAllDialogs(float delayTime);
    void KillPendingDialog(int dialog_id, float delayTime);
    void KillThatDialog(Ref<GameObject> dialog, float delayTime);
    void KillAllInformativeDialogs();
    void CloseAllDialogs();

    // The panel of the pending dialog, or null.
    ConfirmationDialog* PendingPanel() const;

private:
    struct Request {
        DialogType type = DialogType::INFORMATION;
        std::string title;
        bool autoClose = false;
        bool animateOpen = true;
        bool autoDestroy = false;
        float autoDestroyDelay = 0;
        bool closeOverlay = true;
        bool needsServer = false;
        ActionList onYes;
        ActionList onSel1;
        ActionList onSel2;
        std::string expectedInput;
        std::function<void(const std::string&)> onText;
    };

    static Request Prepare(DialogType type, std::string_view title, bool autoClose, bool autoDestroy,
                           float autoDestroyDelay, bool needsServer);
    void Show(Request request);
    Routine ShowRoutine(Request request);
    void ActOnYes(const Request& request, ConfirmationDialog& panel);
    bool RunActions(const ActionList& actions, int dialogId);
};
