// CreditsManager: the credits screen's links: the donation page (button "Text3 (4)") and a mail
// to the game's contact address.
#pragma once

#include "engine/core/component.h"

class CreditsManager : public Component {
public:
    // Without its scheme: the scene controller opens it over https.
    static constexpr const char* DonationPage = "skijump.example.com/donate";

    void Start() override;
    void PayPal();
    void SendMail();
};
