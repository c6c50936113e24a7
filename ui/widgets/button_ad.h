// ButtonAd: a rewarded-advert button (more training attempts, doubled coins, a challenge attempt,
// 250 coins). It picks its kind by its object's name and shows the offer; offline the coin doubler
// is not offered, and a press of another says the advert cannot be shown. Online a press asks the
// advert service (ServiceHooks::showAd), which reports back through the Return... calls.
#pragma once

#include "engine/core/component.h"

#include <string>

class Button;

class ButtonAd : public Component {
public:
    static constexpr float ReenableDelay = 3;

    Button* adButton = nullptr;

    void Awake() override;
    void Start() override { RefreshText(); }

    void RefreshText();
    void Turn(bool isOn);
    void ShowAd(int type);
    void ReturnInteractable();
    void DisableButtonAfterSuccessfulAd();
    void ReturnButtonAfterSuccessfulAd();
    void ReturnButtonAfterFailedAd();

    // The advert kind of a button by its name.
    static int KindOf(const std::string& name);

private:
    void SetLabel(const char* text);
    void ShowTrainingAttempts();
    void ShowDoubler();
};
