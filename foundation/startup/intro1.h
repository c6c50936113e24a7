// Intro1: the first start-up scene. It applies the first-run defaults and the per-version
// migrations of the stored settings (each once per installation), starts the check of the
// built-in hills, counts the session, loads the player's own profile, and then waits for the
// online services to validate the device and register its account. Without online services the
// game goes on offline at once, and the wait for them is bounded: it ends in the offline choice,
// so start-up never hangs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <functional>
#include <string_view>

class Intro1 : public Component {
public:
    // The online services' start validation and account registration; it reports once whether
    // the account was accepted. Empty while the game has no online services.
    using Validation = std::function<void(std::function<void(bool accepted)> done)>;
    static inline Validation startValidation;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    static constexpr float RegistrationPollSeconds = 2.0f;
    // After this long without an accepted account the game goes on offline.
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
    Routine WaitForRegistration();

    bool accepted = false;
};
