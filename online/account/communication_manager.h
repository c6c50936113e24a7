// CommunicationManager: the game's one way into the server-held wallet, a component of the
// persistent object "ServerCOM". Each wallet operation creates its own validation window, queues
// the transaction step of the same name on it with a result callback bound to that window, and
// attaches the caller's success and failure actions, each list headed by the report of the
// transaction's outcome to the count of unconfirmed transactions. Transactions run side by side;
// none waits for another. It also owns the on-screen sign that the game plays offline.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/player/item_to_buy.h"
#include "foundation/player/level.h"
#include "online/account/server_communication.h"
#include "online/validation/validation_manager.h"

#include <functional>

class GameObject;
class TransactionManager;

class CommunicationManager : public Component {
public:
    using ActionList = ValidationManager::ActionList;
    using MainRoutine = ValidationManager::MainRoutine;

    static constexpr const char* CantAddCoinsText = "ERROR. CANNOT ADD COINS. YOU ARE IN OFFLINE MODE.";
    static constexpr float CantAddCoinsDelaySeconds = 1;

    // The component on "ServerCOM", or null.
    static CommunicationManager* Find();

    void Awake() override;
    void Start() override;

    // The start-up validation: a START window with no step.
    void OnStartVerification(ActionList success, ActionList failure);
    void Register(ActionList success, ActionList failure);
    void GetCoins();
    // Offline no window is made: the offline message comes a second later and no action runs.
    void AddCoins(int quant, ItemToBuy itemType, ActionList success, ActionList failure);
    void TakeCoins(int quant, ActionList success, ActionList failure);
    void HaveEnoughCoins(int quant);
    void SetOnStartCoins(int quant, int quantAcc);
    void AddLevel(Level levelType, ActionList success, ActionList failure);
    void SetLevel(Level levelType, int value);
    void AddAttempts(ItemToBuy itemType, int quant, ActionList success, ActionList failure);
    void TakeAttemptsInternal(int quant, ActionList success, ActionList failure);
    // A training jump's attempt. In a play scene the counter hears a confirmation at once (the
    // player keeps jumping, so attempts alone never lock the wallet); the confirmation opens the
    // jumper's server gate, while a failure never closes it in mid-flight: the jumper control
    // refuses the next attempt instead.
    void TakeAttempts(int quant, ActionList success, ActionList failure);

    // With no window given: a new one filled with the step, the lists and the mode; null when
    // none could be made (offline). With one: nothing.
    ValidationManager* RUN(MainRoutine routine, ActionList success, ActionList failure, ValidationMode mode,
                           ValidationManager* window);
    static ValidationManager* PrepareValidation();
    ValidationManager* PrepareValidation(MainRoutine routine, ActionList success, ActionList failure,
                                         ValidationMode mode);
    static void FillValidation(ValidationManager& window, MainRoutine routine, ActionList success, ActionList failure,
                               ValidationMode mode);
    // Connects the first window of that number under the validation canvas again.
    static void RetryRUN(int number);
    static ValidationManager* ConnectCall(int number);
    // Reports a confirmed or an unconfirmed transaction to the count that locks the wallet. A
    // confirmation also lets the jumper take attempts again after an unconfirmed one.
    static void ShowDialogPasErr(bool confirmed);
    // No window is left under the validation canvas.
    static bool AreAllValidationsCompleted();

    void SetOfflineIndicator(bool on);
    // Places the sign for the scene just loaded.
    void ChangedActiveScene();
    void ShowErrorCantAddCoins();

    GameObject* OfflineIndicator() const;

private:
    // A transaction: a window with the step that `build` makes once the handshake passed, its
    // result bound to that window.
    using StepBuilder = std::function<Routine(TransactionManager& manager, ServerCommunication::ResultCallback)>;
    void Transaction(StepBuilder build, ActionList success, ActionList failure);
    // Wallet operations stop once the server has left too many transactions unconfirmed.
    static bool Refused(const ActionList& failure);

    Ref<TransactionManager> TM;
    Ref<GameObject> OFFLINE_INDICATOR;
};
