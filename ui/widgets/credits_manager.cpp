/*
 * Binds the donation button, found by its object's name, when the screen starts, and opens the
 * credits' two links. If the object or its Button is missing, nothing is bound.
 */
#include "ui/widgets/credits_manager.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "foundation/scenes/manage_level.h"

void CreditsManager::Start() {
    GameObject* link = GameObject::Find("Text3 (4)");
    if (Button* button = link ? link->GetComponentInChildren<Button>() : nullptr)
        button->onClick.AddListener([self = Ref<CreditsManager>(this)] {
            if (CreditsManager* credits = self.Get()) credits->PayPal();
        });
}

void CreditsManager::PayPal() {
    // Without a ManageLevel to be found, the press does nothing.
    if (ManageLevel* level = ManageLevel::Find()) level->LoadURL(DonationPage);
}

// Only the address: nothing of the player's goes into the mail unasked.
void CreditsManager::SendMail() { Application::OpenURL("mailto:" + ManageLevel::ContactAddress()); }
