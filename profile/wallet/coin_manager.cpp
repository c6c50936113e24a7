/*
 * Passes coin questions and requests from the screens to the player's properties and the wallet
 * hooks, and redraws what shows the balance. Credits go out through AddCoins with callbacks that
 * refresh the display on success; ShowCoinsArrived does the same for coins already credited. The
 * only state held is a reference to the coin label, looked up again at each update.
 */
#include "profile/wallet/coin_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/player/accumulated_coins.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/sound/sfx_sounds.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/wallet/coin_text.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

namespace {

constexpr const char* UISoundsName = "UISounds";

// Without the sound object or its component the credit goes on silently.
void PlayCoinsAdded() {
    GameObject* sounds = GameObject::Find(UISoundsName);
    if (auto* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr) sfx->PlayCoinsAdd();
}

}  // namespace

CoinManager* CoinManager::Find() {
    GameObject* manager = GameObject::Find(ManageLevel::ObjectName);
    return manager ? manager->GetComponent<CoinManager>() : nullptr;
}

bool CoinManager::ShowsCoinLabel(int scene) {
    using N = ScenesNumeration;
    return scene == N::ResultsScene || scene == N::ProfileScene || scene == N::ShopScene;
}

void CoinManager::Start() {
    if (!ShowsCoinLabel(SceneManager::GetActiveScene().BuildIndex())) return;
    FindText();
    UpdateTextValue();
}

void CoinManager::FindText() {
    // Other scenes may have an object with the same plain name "Canvas", so the search is limited
    // to scenes that show the label.
    if (!ShowsCoinLabel(SceneManager::GetActiveScene().BuildIndex())) return;
    GameObject* canvas = GameObject::Find(CanvasName);
    GameObject* label = canvas ? canvas->FindChild(LabelPath) : nullptr;
    // A failed search keeps the earlier reference; readers go through Get and test the result.
    if (label) coinsText = Ref<GameObject>(label);
}

void CoinManager::UpdateTextValue() {
    // The label may have been built after Start ran, so it is looked up before each write.
    FindText();
    if (GameObject* label = coinsText.Get())
        if (auto* text = label->GetComponent<Text>()) text->SetText(CoinText::Grouped(GetCoinsQuantitySimple()));
    // Every open profile title shows the new count too.
    for (GameObject* object : GameObject::AllObjects(true)) object->SendMessage(RefreshPlayerDataOperation);
}

int CoinManager::GetCoinsQuantitySimple() const { return PlayerProperties::GetCoinsQuantity(); }

// An exact match is enough: 300 coins cover a price of 300.
bool CoinManager::HaveEnoughCoins(int quantity) const { return GetCoinsQuantitySimple() >= quantity; }

std::string CoinManager::NotEnoughTitle(int quantity, bool showQuant) {
    // A price of 300 gives "NOT ENOUGH COINS", then a second line "[<sprite=0> 300 NEEDED]", where
    // sprite 0 is the coin picture.
    return showQuant ? std::string(NotEnoughCoins) + " \n[<sprite=0> " + std::to_string(quantity) + " NEEDED]" : "";
}

// Deducts nothing, but on a shortage it closes the open dialogs and shows its own. HaveEnoughCoins
// answers the same question without touching the screen.
bool CoinManager::CanBeginTransaction(int quantity, bool showQuant) {
    if (HaveEnoughCoins(quantity)) return true;
    if (DialogManager* dialogs = DialogManager::Find()) {
        dialogs->KillAllDialogs(0);
        dialogs->ShowDialog(DialogType::GOTOSHOP, NotEnoughTitle(quantity, showQuant), {}, false);
    }
    // The refusal stands even when there is no dialog manager to show it.
    return false;
}

void CoinManager::AddCoins(int quantity, ItemToBuy itemType, WalletHooks::ActionList onSuccess,
                           WalletHooks::ActionList onFail) {
    // Returns without running either list, so a caller must not wait for a callback after asking
    // for zero coins.
    if (quantity <= 0) return;
    onSuccess.push_back(PlayCoinsAdded);
    // The wallet may confirm after this component is gone, so the callback holds a reference and
    // tests it rather than capturing a bare pointer.
    onSuccess.push_back([self = Ref<CoinManager>(this)] {
        if (CoinManager* coins = self.Get()) coins->UpdateTextValue();
    });
    WalletHooks::Current().addCoins(quantity, itemType, std::move(onSuccess), std::move(onFail));
}

void CoinManager::GetCoins() { WalletHooks::Current().getCoins(); }

void CoinManager::ShowCoinsArrived() {
    PlayCoinsAdded();
    UpdateTextValue();
    if (PlayerPanelManager* panel = PlayerPanelManager::Find()) panel->RefreshPanel();
}

void CoinManager::SaveLastTransaction(int quantity, bool isIncome) {
    // A change of zero keeps the previous transaction on record.
    if (quantity == 0) return;
    PlayerProperties::SaveLastTransaction(quantity, isIncome);
    // Refreshed after saving, so that the panel can read the new transaction.
    if (PlayerPanelManager* panel = PlayerPanelManager::Find()) panel->RefreshPanel();
}

int CoinManager::GetLastTransaction() const { return PlayerProperties::GetLastTransaction(); }

int CoinManager::CalculateLevelCoins(Level type) const { return AccumulatedCoins::CalculateLevelCoins(type); }

void CoinManager::SetCoinsAccumulatedOnStart() { AccumulatedCoins::SetCoinsAccumulatedOnStart(); }

void CoinManager::SetCoinsAccumulated(int quantity) { PlayerProperties::SetCoinsAccumulated(quantity); }

int CoinManager::GetCoinsAccumuated() const { return PlayerProperties::GetCoinsAccumuated(); }
