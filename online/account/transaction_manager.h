// TransactionManager: the steps of the wallet transactions, a component of the persistent object
// "ServerCOM". A validation window runs one step once its handshake passed; the step sends one
// signed request of ServerCommunication with the fixed parameters and prices of its operation: the
// step is that request's routine, made when the window asks for it after the handshake, so that
// everything it sends is read then, and a window that gives up on the step cancels the request.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "online/account/server_communication.h"

class TransactionManager : public Component {
public:
    using ResultCallback = ServerCommunication::ResultCallback;

    // The component on "ServerCOM", or null.
    static TransactionManager* Find();

    void Awake() override;

    // Registers the account with the values stored before the registration.
    Routine Register(ResultCallback result);
    Routine SetOnStartCoins(int quant, int quantAcc, ResultCallback result);
    Routine GetCoins(ResultCallback result);
    Routine AddCoins(int quant, int itemType, ResultCallback result);
    Routine TakeCoins(int quant, ResultCallback result);
    Routine HaveEnoughCoins(int quant, ResultCallback result);
    // Buys the next level of the skill at the price of the level owned when the step starts.
    Routine AddLevel(int levelType, ResultCallback result);
    Routine SetLevel(int levelType, int setValue, ResultCallback result);
    // Buys a pack of training attempts at the item's price (-1 for an item that is not a pack).
    Routine AddAttempts(int itemType, int quant, ResultCallback result);
    Routine TakeAttempts(int quant, ResultCallback result);
    Routine SetAttempts(int quant, ResultCallback result);
    // Sends nothing: waits one frame and ends.
    Routine Empty();

private:
    // The ServerCommunication on the same object; looked up again should it have been missing.
    ServerCommunication* Server();
    // A step without the request component on "ServerCOM": it reports ERROR and ends.
    static Routine Unserved(ResultCallback result);

    Ref<ServerCommunication> SRVCOM;
};
