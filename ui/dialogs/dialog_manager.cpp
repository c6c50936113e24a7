/*
 * Turns every request for a dialog into one Request record and one coroutine that sees it through
 * from creation to removal. The public Show methods differ only in the fields they fill in, and
 * all end in Show, which starts ShowRoutine. That routine replaces the pending dialog, polls the
 * new panel once a frame for an answer, runs the matching actions and then removes the dialog if
 * asked. pendingDialog and pending_dialog_id are shared by all these coroutines, so a routine
 * closes its dialog by id and cannot take down a newer one.
 */
#include "ui/dialogs/dialog_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/scenes/scenes_numeration.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/navigation/navigation.h"

#include <exception>
#include <utility>

namespace {

// The object must not be null, since its parent is read at once; an object without a parent is its
// own root.
GameObject* Root(GameObject* object) {
    while (object->Parent()) object = object->Parent();
    return object;
}

// A zero or negative delay takes the immediate form of Destroy, so callers can pass 0 for "now".
void Remove(GameObject* object, float delayTime) {
    if (delayTime > 0)
        Destroy(object, delayTime);
    else
        Destroy(object);
}

}  // namespace

DialogManager* DialogManager::Find() {
    GameObject* manager = GameObject::Find(ManageLevel::ObjectName);
    return manager ? manager->GetComponent<DialogManager>() : nullptr;
}

void DialogManager::Awake() {
    // The handler holds a Ref rather than a bare `this` because it can be called after this
    // manager is gone. It then shows nothing and returns false, which tells the caller that no
    // dialog took the message.
    Dialogs::Serve([self = Ref<DialogManager>(this)](std::string_view text, bool autoClose, bool closeOverlay) {
        DialogManager* manager = self.Get();
        if (manager) manager->ShowSimpleDialog(text, autoClose, closeOverlay);
        return manager != nullptr;
    });
}

DialogManager::Request DialogManager::Prepare(DialogType type, std::string_view title, bool autoClose, bool autoDestroy,
                                              float autoDestroyDelay, bool needsServer) {
    Request request;
    request.type = type;
    request.title = std::string(title);
    request.autoClose = autoClose;
    request.autoDestroy = autoDestroy;
    request.autoDestroyDelay = autoDestroyDelay;
    request.needsServer = needsServer;
    return request;
}

void DialogManager::ShowSimpleDialog(std::string_view txt, bool autoClose, bool closeOverlay) {
    // With autoDestroy false and no actions, ShowRoutine removes this dialog on a CANCEL result
    // only.
    Request request = Prepare(DialogType::INFORMATION, txt, autoClose, false, 0, false);
    request.closeOverlay = closeOverlay;
    Show(std::move(request));
}

void DialogManager::ShowDialog(DialogType dialogType, std::string_view title, ActionList RunOnYes, bool autoDestroy,
                               float autoDestroyDelay, bool needsServer) {
    Request request = Prepare(dialogType, title, true, autoDestroy, autoDestroyDelay, needsServer);
    request.onYes = std::move(RunOnYes);
    Show(std::move(request));
}

void DialogManager::ShowDialogPersistent(DialogType dialogType, std::string_view title, ActionList RunOnYes,
                                         bool autoDestroy, float autoDestroyDelay, bool needsServer) {
    Request request = Prepare(dialogType, title, false, autoDestroy, autoDestroyDelay, needsServer);
    request.onYes = std::move(RunOnYes);
    Show(std::move(request));
}

void DialogManager::ShowSimpleConfirmationDialog(std::string_view txt, bool autoDestroy, ActionList RunOnYes,
                                                 bool needsServer) {
    ShowDialog(DialogType::CONFIRMATION, txt, std::move(RunOnYes), autoDestroy, 0, needsServer);
}

void DialogManager::ShowSimpleInputDialog(std::string_view txt, bool autoDestroy, ActionList RunOnYes,
                                          std::string _rInput, bool needsServer) {
    Request request = Prepare(DialogType::INPUT, txt, true, autoDestroy, 0, needsServer);
    request.onYes = std::move(RunOnYes);
    request.expectedInput = std::move(_rInput);
    Show(std::move(request));
}

void DialogManager::ShowTextInputDialog(std::string_view txt, bool autoDestroy,
                                        std::function<void(const std::string&)> onText, bool needsServer) {
    Request request = Prepare(DialogType::INPUT, txt, true, autoDestroy, 0, needsServer);
    request.onText = std::move(onText);
    Show(std::move(request));
}

void DialogManager::ShowSelectionDialog(std::string_view title, ActionList RunOnSel1, ActionList RunOnSel2,
                                        bool autoDestroy, float autoDestroyDelay, bool needsServer) {
    // The third argument turns autoClose off, unlike in the confirmation and input dialogs, and
    // callers have no parameter to change it.
    Request request = Prepare(DialogType::SELECTION, title, false, autoDestroy, autoDestroyDelay, needsServer);
    request.onSel1 = std::move(RunOnSel1);
    request.onSel2 = std::move(RunOnSel2);
    Show(std::move(request));
}

void DialogManager::ShowSimpleWaitDialog(std::string_view title) {
    Request request = Prepare(DialogType::WAIT, title, false, false, 0, false);
    request.animateOpen = false;
    Show(std::move(request));
}

void DialogManager::Show(Request request) {
    // Only an empty title is replaced; a shop dialog with its own text keeps it.
    if (request.type == DialogType::GOTOSHOP && request.title.empty()) request.title = NotEnoughCoins;
    StartCoroutine(ShowRoutine(std::move(request)));
}

Routine DialogManager::ShowRoutine(Request request) {
    // The id is taken before anything can fail, so each request has its own number even if no
    // dialog comes of it.
    const int id = ++pending_dialog_id;
    // The old dialog's routine is still waiting at this point. It ends by itself when it finds its
    // panel gone or, while unanswered, marked for destruction.
    if (GameObject* previous = pendingDialog.Get()) Destroy(previous);
    GameObject* dialog = ObjectResource::Instantiate(ObjectToLoad::DIALOG);
    pendingDialog = dialog;
    GameObject* panelObject = dialog ? dialog->FindChild("DialogPanel") : nullptr;
    ConfirmationDialog* created = panelObject ? panelObject->GetComponent<ConfirmationDialog>() : nullptr;
    // Without the template (a headless tool, a test without the app's templates) the message is
    // at least logged, as with no dialog manager at all.
    if (!created) {
        Dialogs::LogDialog(request.title);
        co_return;
    }
    created->needsServer = request.needsServer;
    created->Initialize(id, request.type, request.title, request.autoClose, request.animateOpen, request.closeOverlay);
    panelObject->SetTag(DialogTag);

    // The panel can be destroyed during any wait, so it is held by Ref and fetched again after
    // each one; a plain pointer could dangle.
    const Ref<ConfirmationDialog> panel(created);
    for (;;) {
        co_await NextFrame();
        ConfirmationDialog* p = panel.Get();
        if (!p) co_return;
        // The answer is acted on only in a later frame than the press: one given in frame 100 is
        // picked up in frame 101 at the earliest.
        if (p->result != ConfirmationDialog::NONE && Time::FrameCount() > p->answerFrame) break;
        // This applies only to an unanswered panel. One that was answered before its removal was
        // requested may still go on to run its actions.
        if (p->result == ConfirmationDialog::NONE && p->GetGameObject().IsDestroyRequested()) co_return;
    }
    // No null check is needed, because the loop is left only with a live panel and the coroutine
    // does not suspend in between.
    ConfirmationDialog& answered = *panel.Get();
    const int result = answered.result;
    if (result == ConfirmationDialog::CANCEL) {
        // Cancel ignores autoDestroy and its delay. The 0.3 s outlasts the template's 0.25 s
        // "HideDialog" state, so that fade has time to finish.
        KillPendingDialog(id, 0.3f);
        co_return;
    }
    bool ran = true;
    if (result == ConfirmationDialog::YES)
        ActOnYes(request, answered);
    else
        ran = RunActions(result == ConfirmationDialog::SEL1 ? request.onSel1 : request.onSel2, id);
    // The actions may themselves have shown another dialog. If dialog 4's action has already put
    // up dialog 5, the pending panel's id is 5 and the call for 4 removes nothing.
    if (ran && request.autoDestroy) KillPendingDialog(id, request.autoDestroyDelay);
}

// Covers the YES answer only; the selection answers go from ShowRoutine straight to RunActions.
// Types that reach the default case run nothing, even if the request carries actions.
void DialogManager::ActOnYes(const Request& request, ConfirmationDialog& panel) {
    switch (request.type) {
    case DialogType::CONFIRMATION:
    case DialogType::CONFIRMATION_SINGLE_BUTTON: RunActions(request.onYes, panel.dialog_id); break;
    case DialogType::GOTOSHOP:
        // The shop is opened only where it is built; elsewhere the player is told it is not there.
        Navigation::Open(ScenesNumeration::ShopScene, [](ManageLevel& level) { level.LoadShop(); });
        break;
    case DialogType::INPUT:
        // A set onText takes precedence, and the expected input is then not compared. Wrapping the
        // call as an action gives it the same error handling as the lists. The request may be
        // captured by reference because RunActions calls the action before it returns. Without
        // onText the typed text must equal expectedInput exactly, case included, and a mismatch
        // runs nothing.
        if (request.onText)
            RunActions({[&request, text = panel.GetInputText()] { request.onText(text); }}, panel.dialog_id);
        else if (panel.GetInputText() == request.expectedInput)
            RunActions(request.onYes, panel.dialog_id);
        break;
    default: break;
    }
}

// A failing action stops its list and closes its dialog: an answered dialog with its buttons
// disabled would otherwise stay on screen with nothing left to remove it.
bool DialogManager::RunActions(const ActionList& actions, int dialogId) {
    for (const Action& action : actions) {
        // Calling an empty std::function would throw std::bad_function_call and be treated as a
        // failed action, so empty entries are skipped.
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("DIALOG ACTION FAILED: ") + e.what());
            KillPendingDialog(dialogId, 0);
            // Nothing is rolled back: if the second of three actions throws, the first has taken
            // effect and the third never runs. The false result keeps ShowRoutine from scheduling
            // its own removal after a selection.
            return false;
        }
    }
    return true;
}

ConfirmationDialog* DialogManager::PendingPanel() const {
    GameObject* dialog = pendingDialog.Get();
    GameObject* panel = dialog ? dialog->FindChild("DialogPanel") : nullptr;
    return panel ? panel->GetComponent<ConfirmationDialog>() : nullptr;
}

// Reaches only the pending dialog, whatever its type or id; CloseAllDialogs is the one that
// searches by tag.
void DialogManager::KillAllDialogs(float delayTime) {
    if (GameObject* dialog = pendingDialog.Get()) Remove(dialog, delayTime);
}

// Does nothing when the pending dialog has another id or no longer exists, so a late call from an
// old dialog is harmless to its successor.
void DialogManager::KillPendingDialog(int dialog_id, float delayTime) {
    const ConfirmationDialog* panel = PendingPanel();
    if (panel && panel->dialog_id == dialog_id) KillAllDialogs(delayTime);
}

// Any object inside the dialog will do as the argument, since the whole hierarchy above it is
// removed with it.
void DialogManager::KillThatDialog(Ref<GameObject> dialog, float delayTime) {
    if (GameObject* object = dialog.Get()) Remove(Root(object), delayTime);
}

void DialogManager::KillAllInformativeDialogs() {
    const ConfirmationDialog* panel = PendingPanel();
    if (panel && panel->_typeDialog == DialogType::INFORMATION) KillAllDialogs(0);
}

void DialogManager::CloseAllDialogs() {
    // The tag sits on the panel, not on the canvas above it, so the root has to be destroyed to
    // take the whole dialog away.
    for (GameObject* panel : GameObject::FindGameObjectsWithTag(DialogTag, true)) Destroy(Root(panel));
}
