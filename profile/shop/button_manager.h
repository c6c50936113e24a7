// ButtonManager: the coin shop's buy buttons. When it starts it binds its button's click to one
// purchase, chosen by the name of the button's parent (the item card) or of the button itself;
// a button of no known name stays unbound. Each purchase checks the mirrored balance, asks for
// confirmation, checks again and has the server-held wallet pay (WalletHooks); what was bought is
// delivered only once the server has confirmed the payment.
#pragma once

#include "engine/core/component.h"
#include "ui/dialogs/dialog_type.h"

#include <string>

class ButtonManager : public Component {
public:
    enum class PurchaseType {
        LEVEL_UP = 0,
        RECORD_ATTEMPTS = 1,
        CHALLENGE_ATTEMPT = 2,
        HILL_UPLOAD = 3,
        HILL_DELETE = 4,
        HILL_DOWNLOAD = 5
    };

    void Start() override;
    // A download button of the online hill browser, armed for its row once the row is filled.
    void RefreshDownloadButton();

    // The first steps: check the coins, then ask.
    static void BuyJumps(int quantity, int cost);
    static void BuyCTC(bool multi, int upto, int cost);

    // Opens the confirmation whose yes runs FunctionMass with the purchase it captures.
    static void ShowDialogPass(DialogType dialogType, const std::string& title, int quantity, PurchaseType purchase,
                               int cost);
    // The confirmed step: checks the coins again and has the wallet add the attempts at the pack's
    // price; the pack is counted, the panel refreshed and the dialog closed once the server
    // confirms, and "ERROR" shows when it does not.
    static void FunctionMass(DialogType dialogType, int quantity, PurchaseType purchase, int cost);
    // Checks the coins again, has the wallet take them and, once the server confirmed the payment,
    // asks for the code.
    static void BuyCTCConfirmed(bool multi, int upto, int cost);
    // The code request's outcome, in a one-button dialog in place of the pending one.
    static void BuyCTCResponse(bool granted);
};
