// Intro1: the first start-up scene. It applies the first-run defaults and the per-version
// migrations of the stored settings (each once per installation), starts the check of the
// built-in hills, counts the session, loads the player's own profile, and then has the online
// services validate the device and register its account (ServiceHooks), polling the wallet until
// a reply confirms the registration. Without online services the game goes on offline at once.
// The poll is bounded: when it runs out the services' error screen offers a retry of the
// registration or play offline, so start-up never hangs and never goes offline unasked.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <functional>
#include <string_view>

class Intro1 : public Component {
public:
    static constexpr float RegistrationPollSeconds = 2.0f;
    // After this long without a confirmed registration the services' error screen takes over.
    static constexpr float RegistrationWaitLimitSeconds = 30.0f;

    // True exactly once per installation and version text ("OnUpdate" + ver).
    static bool CheckIfIsUpdate(std::string_view ver);
    static bool IsCleanStart();
    // Loads the second start-up scene directly.
    static void LoadNextScene();
    static void PlayOffline();

    // The progress of the built-in venues' check, shown by the start-up canvas when set.
    std::function<void(int done, int all)> progress;

    void Awake() override;
    void Start() override;

    // The first-run defaults and the migrations, in their fixed order.
    static void SetInitialProperties();

private:
    void Step2();
    void StartValidation();
    void StartRegistration();
    Routine WaitForRegistration();
    // Goes on to the next scene once a reply has confirmed the registration.
    bool Registered();
};
