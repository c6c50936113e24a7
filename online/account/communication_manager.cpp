/*
 * Turns each wallet call into a validation window holding a transaction step and the caller's
 * action lists. Apart from Register, the wallet operations ask Refused before they queue anything,
 * wrap their TransactionManager call in a StepBuilder and hand it to Transaction, which creates
 * the window and binds the server's reply to it. FillValidation then puts the outcome report ahead
 * of the caller's actions. Replies and delayed calls reach their targets through a Ref and test it
 * first, since the target may be gone by then.
 */
#include "online/account/communication_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/finder.h"
#include "foundation/settings/global_variables.h"
#include "jumper/control/movement_control.h"
#include "online/account/offline_indicator.h"
#include "online/account/transaction_manager.h"
#include "online/sync/synchronization.h"

#include <string>
#include <utility>

namespace {

using ResultCallback = ServerCommunication::ResultCallback;

// The player's jumper control in a play scene, or null.
MovementControl* JumperControl() {
    if (!GlobalVariables::IsPlayScene()) return nullptr;
    GameObject* jumper = Finder::GetGameObject(Finder::Object::SKOCZEK);
    return jumper ? jumper->GetComponent<MovementControl>() : nullptr;
}

GameObject* ValidationCanvas() { return GameObject::Find(ValidationManager::CanvasName); }

}  // namespace

CommunicationManager* CommunicationManager::Find() {
    GameObject* object = GameObject::Find(Synchronization::ObjectName);
    return object ? object->GetComponent<CommunicationManager>() : nullptr;
}

// Transaction copies this reference into its steps, so Awake has to run before the first wallet
// call.
void CommunicationManager::Awake() { TM = GetComponent<TransactionManager>(); }

void CommunicationManager::Start() {
    // Only a game with a server has an offline mode to show; without one it plays as it always has.
    if (!GlobalVariables::GetServerConfig().HasServer()) return;
    OFFLINE_INDICATOR = OfflineIndicator::FindOrMake();
    // A new sign is already inactive, but one that FindOrMake found may still be showing from
    // before.
    SetOfflineIndicator(false);
}

void CommunicationManager::OnStartVerification(ActionList success, ActionList failure) {
    // No Refused check here: the start-up validation goes ahead even while the wallet is locked.
    PrepareValidation({}, std::move(success), std::move(failure), ValidationMode::START);
}

void CommunicationManager::Register(ActionList success, ActionList failure) {
    // Registration is not held back by Refused either, so it can still be tried when other
    // operations are locked.
    Transaction([](TransactionManager& tm, ResultCallback result) { return tm.Register(std::move(result)); },
                std::move(success), std::move(failure));
}

void CommunicationManager::GetCoins() {
    // With an empty failure list, a refusal leaves only the log line.
    if (Refused({})) return;
    Transaction([](TransactionManager& tm, ResultCallback result) { return tm.GetCoins(std::move(result)); }, {}, {});
}

void CommunicationManager::AddCoins(int quant, ItemToBuy itemType, ActionList success, ActionList failure) {
    // Tested ahead of Refused, so an offline player gets the message even when the wallet is
    // locked, and the failure list stays unused.
    if (GlobalVariables::IsOffline()) {
        Ref<CommunicationManager> self(this);
        Invoke("ShowErrorCantAddCoins", CantAddCoinsDelaySeconds, [self] {
            if (CommunicationManager* manager = self.Get()) manager->ShowErrorCantAddCoins();
        });
        return;
    }
    if (Refused(failure)) return;
    Transaction(
        [quant, item = static_cast<int>(itemType)](TransactionManager& tm, ResultCallback result) {
            return tm.AddCoins(quant, item, std::move(result));
        },
        std::move(success), std::move(failure));
}

void CommunicationManager::TakeCoins(int quant, ActionList success, ActionList failure) {
    if (Refused(failure)) return;
    Transaction(
        [quant](TransactionManager& tm, ResultCallback result) { return tm.TakeCoins(quant, std::move(result)); },
        std::move(success), std::move(failure));
}

void CommunicationManager::HaveEnoughCoins(int quant) {
    if (Refused({})) return;
    Transaction(
        [quant](TransactionManager& tm, ResultCallback result) { return tm.HaveEnoughCoins(quant, std::move(result)); },
        {}, {});
}

void CommunicationManager::SetOnStartCoins(int quant, int quantAcc) {
    if (Refused({})) return;
    Transaction(
        [quant, quantAcc](TransactionManager& tm, ResultCallback result) {
            return tm.SetOnStartCoins(quant, quantAcc, std::move(result));
        },
        {}, {});
}

void CommunicationManager::AddLevel(Level levelType, ActionList success, ActionList failure) {
    if (Refused(failure)) return;
    Transaction([type = static_cast<int>(levelType)](
                    TransactionManager& tm, ResultCallback result) { return tm.AddLevel(type, std::move(result)); },
                std::move(success), std::move(failure));
}

void CommunicationManager::SetLevel(Level levelType, int value) {
    if (Refused({})) return;
    Transaction(
        [type = static_cast<int>(levelType), value](TransactionManager& tm, ResultCallback result) {
            return tm.SetLevel(type, value, std::move(result));
        },
        {}, {});
}

void CommunicationManager::AddAttempts(ItemToBuy itemType, int quant, ActionList success, ActionList failure) {
    if (Refused(failure)) return;
    Transaction(
        [item = static_cast<int>(itemType), quant](TransactionManager& tm, ResultCallback result) {
            return tm.AddAttempts(item, quant, std::move(result));
        },
        std::move(success), std::move(failure));
}

void CommunicationManager::TakeAttemptsInternal(int quant, ActionList success, ActionList failure) {
    if (Refused(failure)) return;
    Transaction(
        [quant](TransactionManager& tm, ResultCallback result) { return tm.TakeAttempts(quant, std::move(result)); },
        std::move(success), std::move(failure));
}

void CommunicationManager::TakeAttempts(int quant, ActionList success, ActionList failure) {
    if (MovementControl* control = JumperControl()) {
        // The counter, not a transaction: ShowDialogPasErr would also lift a refusal of attempts.
        GlobalVariables::SetServerValidResponse(true);
        Ref<MovementControl> jumper(control);
        // FillValidation later inserts its report in front of this action, so a caller's list of
        // two runs as report, this action, then the caller's two. The Ref names the jumper that
        // made the jump, whichever one is present when the reply comes.
        success.insert(success.begin(), [jumper] {
            if (MovementControl* c = jumper.Get()) c->AllowAttemptsAgain();
        });
        // Closing the gate now could swallow the landing tap of the jump in the air: the next
        // attempt is refused instead.
        failure.insert(failure.begin(), [jumper] {
            if (MovementControl* c = jumper.Get()) c->RefuseNextAttempt();
        });
    }
    // When the wallet is locked, Refused runs the failure list at once, so the jumper is told to
    // refuse its next attempt although no window was made.
    TakeAttemptsInternal(quant, std::move(success), std::move(failure));
}

ValidationManager* CommunicationManager::RUN(MainRoutine routine, ActionList success, ActionList failure,
                                             ValidationMode mode, ValidationManager* window) {
    // A null result has two meanings: a window was already given, in which case the step and lists
    // are dropped, or no new one could be made.
    if (window) return nullptr;
    return PrepareValidation(std::move(routine), std::move(success), std::move(failure), mode);
}

ValidationManager* CommunicationManager::PrepareValidation() { return ValidationManager::Create(); }

ValidationManager* CommunicationManager::PrepareValidation(MainRoutine routine, ActionList success, ActionList failure,
                                                           ValidationMode mode) {
    ValidationManager* window = PrepareValidation();
    // Without a window the step and both lists are discarded, and no action runs, not even a
    // failure action.
    if (window) FillValidation(*window, std::move(routine), std::move(success), std::move(failure), mode);
    return window;
}

void CommunicationManager::FillValidation(ValidationManager& window, MainRoutine routine, ActionList success,
                                          ActionList failure, ValidationMode mode) {
    window.SetMode(mode);
    // The reports go to the head of the lists so that the count is already up to date when a
    // caller's action starts another transaction and meets Refused.
    success.insert(success.begin(), [] { ShowDialogPasErr(true); });
    failure.insert(failure.begin(), [] { ShowDialogPasErr(false); });
    window.FunctionsToRunAfterValidation(std::move(routine), std::move(success), std::move(failure));
}

void CommunicationManager::RetryRUN(int number) { ConnectCall(number); }

ValidationManager* CommunicationManager::ConnectCall(int number) {
    GameObject* canvas = ValidationCanvas();
    if (!canvas) return nullptr;
    // The number is part of the child's name: 3 looks for WindowName followed directly by 3. A
    // missing canvas, child or component gives null, and nothing is connected.
    GameObject* object = canvas->FindChild(std::string(ValidationManager::WindowName) + std::to_string(number));
    ValidationManager* window = object ? object->GetComponent<ValidationManager>() : nullptr;
    if (window) window->Connect();
    return window;
}

void CommunicationManager::ShowDialogPasErr(bool confirmed) {
    GlobalVariables::SetServerValidResponse(confirmed);
    // A failure only reaches the count; the jumper is left as it is.
    if (!confirmed) return;
    if (MovementControl* control = JumperControl()) control->AllowAttemptsAgain();
}

bool CommunicationManager::AreAllValidationsCompleted() {
    GameObject* canvas = ValidationCanvas();
    // Without a canvas there is no window to wait for, so that counts as completed.
    return !canvas || canvas->GetComponentsInChildren<ValidationManager>(true).empty();
}

void CommunicationManager::SetOfflineIndicator(bool on) {
    // The reference stays null when Start left early for want of a server, and the call then does
    // nothing.
    if (GameObject* indicator = OFFLINE_INDICATOR.Get()) indicator->SetActive(on);
}

GameObject* CommunicationManager::OfflineIndicator() const { return OFFLINE_INDICATOR.Get(); }

void CommunicationManager::ChangedActiveScene() {
    // A hidden sign is placed too, so it stands in the right spot if it is switched on later in
    // the scene.
    if (GameObject* indicator = OFFLINE_INDICATOR.Get())
        OfflineIndicator::Place(*indicator, GlobalVariables::GetActiveSceneBuildIndex());
}

void CommunicationManager::ShowErrorCantAddCoins() { Dialogs::ShowSimpleDialog(CantAddCoinsText, true, true); }

void CommunicationManager::Transaction(StepBuilder build, ActionList success, ActionList failure) {
    // The window has to exist first, because the result callback is bound to it before the step
    // that carries the callback is made.
    ValidationManager* window = PrepareValidation();
    if (!window) return;
    Ref<ValidationManager> bound(window);
    ResultCallback result = [bound](ServerResponseCode code) {
        // A reply that arrives after its window is gone is dropped, so it cannot reach another
        // transaction's window.
        if (ValidationManager* w = bound.Get()) w->ServerResponse(code);
    };
    Ref<TransactionManager> manager = TM;
    MainRoutine step = [manager, build = std::move(build), result = std::move(result)]() -> Routine {
        // The step passes on a copy of the callback and keeps its own captures, so the window can
        // run it more than once. Each run builds a fresh Routine.
        if (TransactionManager* tm = manager.Get()) return build(*tm, result);
        return Routine();
    };
    FillValidation(*window, std::move(step), std::move(success), std::move(failure), ValidationMode::IN_GAME_REQUEST);
}

bool CommunicationManager::Refused(const ActionList& failure) {
    if (!GlobalVariables::AreWalletOperationsRefused()) return false;
    Log::Warning("WALLET OPERATIONS ARE LOCKED");
    // These are the caller's actions without the report that FillValidation would add, so a
    // refusal does not itself count as one more unconfirmed transaction.
    for (const auto& action : failure) action();
    return true;
}
