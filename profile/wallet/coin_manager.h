// CoinManager: the screens' one access to the coins, on "_Manager". It reads the store's mirror of
// the server-held wallet and never writes the balance: a purchase is checked here first (too few
// coins opens the go-to-shop dialog), credits are asked of the wallet (WalletHooks), and the coin label
// of the results, profile and shop screens and every open profile title are kept current.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/player/level.h"
#include "foundation/player/wallet_hooks.h"

#include <string>

class GameObject;

class CoinManager : public Component {
public:
    static constexpr const char* CanvasName = "Canvas";
    static constexpr const char* LabelPath = "Coins/Quantity";
    static constexpr const char* NotEnoughCoins = "NOT ENOUGH COINS";
    // The operation a profile title defines to show the new coin count; run on every object.
    static constexpr const char* RefreshPlayerDataOperation = "RefreshPlayerData";

    static CoinManager* Find();

    void Start() override;

    void FindText();
    void UpdateTextValue();
    int GetCoinsQuantitySimple() const;
    bool HaveEnoughCoins(int quantity) const;
    bool CanBeginTransaction(int quantity, bool showQuant);
    // Asks the wallet to credit coins; once it confirms, the coin sound plays and the labels show
    // the new balance after the caller's own actions.
    void AddCoins(int quantity, ItemToBuy itemType, WalletHooks::ActionList onSuccess = {},
                  WalletHooks::ActionList onFail = {});
    void GetCoins();
    // Coins the wallet credited (a competition's prize): the coin sound, then the label, the
    // profile titles and the player panel show the new balance.
    void ShowCoinsArrived();
    void SaveLastTransaction(int quantity, bool isIncome);
    int GetLastTransaction() const;
    int CalculateLevelCoins(Level type) const;
    void SetCoinsAccumulatedOnStart();
    void SetCoinsAccumulated(int quantity);
    int GetCoinsAccumuated() const;

    // The title of the go-to-shop dialog for a price.
    static std::string NotEnoughTitle(int quantity, bool showQuant);
    // Whether a scene shows the coin label: results, profile and shop.
    static bool ShowsCoinLabel(int scene);

    Ref<GameObject> coinsText;
};
