// ButtonManager: the coin shop's buy buttons. When it starts it binds its button's click to one
// purchase, chosen by the name of the button's parent (the item card) or of the button itself;
// a button of no known name stays unbound. Each purchase checks the mirrored balance, asks for
// confirmation, checks again and has the server-held wallet pay (WalletHooks); what was bought is
// delivered only once the server has confirmed the payment.
#pragma once

#include "engine/core/component.h"
#include "hill/records/data_model.h"
#include "ui/dialogs/dialog_type.h"

#include <string>
#include <vector>

class Button;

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

    // The hill purchases' first steps: an own venue's upload, an online hill's download (its
    // label is the row number, a point and the name), and an own venue's deletion from the device,
    // which costs nothing. While the game plays offline the paid ones are not available.
    static void BuyHillUpload(int cid, const std::string& venueName, int cost);
    static void BuyHillDownload(const std::string& hillId, const std::string& label, int cost,
                                const std::string& creator);
    static void HillDelete(const std::string& venueName, int CID, int HID, DataModel::HillType type);
    // Removes the venue from the hill store and fills every hill grid of the scene again.
    static void DeleteConfirmed(int CID, int HID, DataModel::HillType type);
    // The deliveries once the server confirmed the payment: the upload of venue numbers[0], the
    // download of hill texts[0] (texts[1] the creator).
    static void HillUpload(const std::vector<int>& numbers);
    static void HillDownload(const std::vector<std::string>& texts);

    // Opens the confirmation whose yes runs FunctionMass with the purchase it captures.
    static void ShowDialogPass(DialogType dialogType, const std::string& title, int quantity, PurchaseType purchase,
                               int cost, std::vector<int> numbers = {}, std::vector<std::string> texts = {});
    // The confirmed step: checks the coins again and has the wallet pay. Attempts are added at the
    // pack's price; the pack is counted, the panel refreshed and the dialog closed once the server
    // confirms. An upload or a download has the wallet take the coins and is sent once the server
    // confirms. "ERROR" shows when it does not.
    static void FunctionMass(DialogType dialogType, int quantity, PurchaseType purchase, int cost,
                             const std::vector<int>& numbers = {}, const std::vector<std::string>& texts = {});
    // Checks the coins again, has the wallet take them and, once the server confirmed the payment,
    // asks for the code.
    static void BuyCTCConfirmed(bool multi, int upto, int cost);
    // The code request's outcome, in a one-button dialog in place of the pending one.
    static void BuyCTCResponse(bool granted);

private:
    // Binds a hill row's "UploadHill", "DownloadHill" or "DeleteHill" button; false for any other.
    bool BindHillButton(Button& button);
};
