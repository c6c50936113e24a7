// The validation window's five buttons and what each does: retry, the report mail, the store page,
// skipping an optional update and playing offline.
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/startup/intro1.h"
#include "online/validation/report_mail.h"
#include "online/validation/validation_manager.h"
#include "presentation/sound/jukebox.h"

// Adds listeners and removes none, so it must run once per window, after Awake has found the
// parts. A button missing from the template is skipped.
void ValidationManager::WireButtons() {
    const Ref<ValidationManager> self(this);
    const auto wire = [&](WindowButton button, void (ValidationManager::*action)()) {
        Button* part = parts.ButtonOf(button);
        if (!part) return;
        part->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
        // Goes through the Ref and tests it on every click, so a click that finds no window does
        // nothing.
        part->onClick.AddListener([self, action] {
            if (ValidationManager* window = self.Get()) (window->*action)();
        });
    };
    wire(WindowButton::RETRY, &ValidationManager::Retry);
    wire(WindowButton::REPORT, &ValidationManager::EmailUs);
    wire(WindowButton::STORE, &ValidationManager::OpenStore);
    wire(WindowButton::SKIP, &ValidationManager::SkipVersion);
    wire(WindowButton::PLAY_OFFLINE, &ValidationManager::PlayOffline);
}

void ValidationManager::SkipVersion() {
    if (mode != ValidationMode::START) return;
    // ForThisDevice reads this setting, so later handshakes send skipUpdate=1.
    GlobalVariables::SetSettings(SettingsType::SKIP_UPDATE_DURING_RUNTIME, 1);
    // Its buttons go at once: a second tap must not run the start-up's actions twice.
    CloseError();
    // No new handshake is made. In START mode RunMain never looks at the false: the queued step
    // and the success actions run, then the window goes.
    StartCoroutine(ValidationPassed(false));
}

void ValidationManager::PlayOffline() {
    // Set first, so that Create makes no new window while the scene changes below.
    GlobalVariables::SetOffline(true);
    CloseError();
    SetBackgroundColor(true);
    // Ends a running attempt or step; the caller's queued actions are not run.
    StopAllCoroutines();
    if (const auto& indicator = ServiceHooks::Current().setOfflineIndicator) indicator(true);
    // The start-up scene goes on to its next scene, any other returns home. If the object needed
    // is not found, only the window goes.
    if (GlobalVariables::CompareScene(ScenesNumeration::Intro1)) {
        if (GameObject::FindObjectOfType<Intro1>()) Intro1::LoadNextScene();
    } else if (ManageLevel* level = ManageLevel::Find()) {
        level->BackToHome();
    }
    Destroy(&GetGameObject());
}

void ValidationManager::OpenStore() { Application::OpenURL(ManageLevel::StorePage()); }

void ValidationManager::EmailUs() { Application::OpenURL(ReportMailLink(lastMessage)); }

// Despite its name it answers nothing and does not switch to offline play: it opens the server
// error screen, where the player can choose it.
void ValidationManager::CanPlayOffline() { OpenError(SERVER_ERROR); }
