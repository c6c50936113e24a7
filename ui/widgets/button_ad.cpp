/*
 * Connects an advert button to the advert service. RefreshText derives a kind from the object's
 * name and binds the press to ShowAd, which sends that kind to the service and locks the button
 * for ReenableDelay seconds. The name also selects the extra display work and the label changes
 * after an advert, so renaming the object changes its behaviour.
 */
#include "ui/widgets/button_ad.h"

#include "competition/control/result_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "ui/dialogs/confirmation_dialog.h"

#include <string>

namespace {

// Hides by zero scale and leaves the object active, so the same call can bring it back. A null
// object, such as a child that was not found, is skipped.
void ScaleOf(GameObject* object, bool shown) {
    if (object) object->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

}  // namespace

// Names must match in full. Every other name gives kind 1, "PlayAdTraining" included.
int ButtonAd::KindOf(const std::string& name) {
    if (name == "PlayAdDoubler") return 2;
    if (name == "AdChallenge") return 3;
    if (name == "Ads") return 4;
    return 1;
}

void ButtonAd::Awake() { adButton = GetComponent<Button>(); }

void ButtonAd::SetLabel(const char* text) {
    if (Text* label = GetGameObject().GetComponentInChildren<Text>()) label->SetText(text);
}

void ButtonAd::RefreshText() {
    if (!adButton) return;
    const std::string& name = GetGameObject().Name();
    const int kind = KindOf(name);
    // Stands until ShowDoubler below replaces it with the offer. Without a valid offer the button
    // is scaled to zero with this text still on it.
    if (kind == 2) SetLabel("PLEASE WAIT...");
    // RefreshText can run again after Start. Without the clearing, listeners would pile up and one
    // press would ask for several adverts.
    adButton->onClick.RemoveAllListeners();
    adButton->onClick.AddListener([self = Ref<ButtonAd>(this), kind] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        if (ButtonAd* button = self.Get()) button->ShowAd(kind);
    });
    if (name == "PlayAdTraining") ShowTrainingAttempts();
    if (name == "PlayAdDoubler") ShowDoubler();
}

void ButtonAd::ShowTrainingAttempts() {
    GameObject* left = GetGameObject().FindChild("AttemptsLeft");
    if (!left) return;
    const int attempts = PlayerProperties::GetTrainingAttempts();
    if (Text* count = left->GetComponent<Text>()) count->SetText(std::to_string(attempts));
    ScaleOf(left->FindChild("Correct"), attempts > 0);
    ScaleOf(left->FindChild("Cancel"), attempts <= 0);
}

void ButtonAd::ShowDoubler() {
    const GameModel* game = GameModeManager::GameModel.get();
    // 1 offers "DOUBLE COINS?" and 2 offers "TRIPLE COINS?". Any other value hides the button,
    // whatever the game mode.
    const int multiplier = ResultManager::bonusMultiplierForAd;
    // Offline no advert can be shown, so the offer would only answer with an error.
    const bool offered = game && game->IsValidGameMode() && !game->IsOnlineMode() && !GlobalVariables::IsOffline() &&
                         (multiplier == 1 || multiplier == 2);
    if (offered) SetLabel(multiplier == 2 ? "TRIPLE COINS?" : "DOUBLE COINS?");
    Turn(offered);
}

void ButtonAd::Turn(bool isOn) {
    // A desktop build has no adverts. The Linux build is the phone game, though it tells the
    // server it runs on a PC, so it keeps its offers.
    if (!GlobalVariables::isMobilePlatform()) {
        // Logged before the override below, so the line shows what the caller asked for.
        Log::Info("TURNING AD BUTTON OFF PC PLATFORM: " + GetGameObject().Name() + " : " + (isOn ? "True" : "False"));
        isOn = false;
    }
    ScaleOf(&GetGameObject(), isOn);
}

// The button is held off for a moment so that one press asks for one advert.
void ButtonAd::ShowAd(int type) {
    // Returns before the lock, so the button can be pressed again as soon as the connection is
    // back.
    if (GlobalVariables::IsOffline()) {
        Dialogs::ShowSimpleDialog(ConfirmationDialog::OfflineMessage, true);
        return;
    }
    Log::Info("SHOW AD: " + std::to_string(type));
    ServiceHooks::Current().showAd(type);
    if (adButton) adButton->SetInteractable(false);
    // The timer alone ends the lock. The calls that report an advert's outcome change the label or
    // the scale, not whether the button can be pressed.
    Invoke("ReturnInteractable", ReenableDelay, [this] { ReturnInteractable(); });
}

void ButtonAd::ReturnInteractable() {
    if (adButton) adButton->SetInteractable(true);
}

void ButtonAd::DisableButtonAfterSuccessfulAd() {
    if (GetGameObject().Name() == "PlayAdDoubler") Turn(false);
}

void ButtonAd::ReturnButtonAfterSuccessfulAd() {
    if (GetGameObject().Name() == "PlayAdTraining") SetLabel("WANT MORE RECORD ATTEMPTS?");
}

void ButtonAd::ReturnButtonAfterFailedAd() { SetLabel("FAILED TO LOAD AD, TRY AGAIN"); }
