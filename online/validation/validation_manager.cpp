/*
 * Makes a validation window and drives its attempts, from the first frame to the time-out and the
 * retries. Create instantiates the template, Awake numbers the window and wires its buttons, and
 * Start either connects or opens the error left by OpenAtError. Connect starts the timer and the
 * ValidationCheck routine together; HandleReply or TimeoutConnection ends that race. The attempt
 * count set here decides whether a failed outcome is retried or shown.
 */
#include "online/validation/validation_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_animator.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/form_encoding.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "ui/layout/orientation.h"

#include <array>

namespace {

const char* ModeName(ValidationMode mode) { return mode == ValidationMode::START ? "START" : "IN_GAME_REQUEST"; }

const char* ResponseName(ServerResponseCode code) {
    switch (code) {
    case ServerResponseCode::OK: return "OK";
    case ServerResponseCode::ERROR: return "ERROR";
    case ServerResponseCode::NONE: break;
    }
    // NONE and any value outside the enum are logged as "NULL".
    return "NULL";
}

}  // namespace

// Callers must test the result: it is also null when the template cannot be instantiated.
ValidationManager* ValidationManager::Create() {
    if (GlobalVariables::IsOffline()) return nullptr;
    GameObject* canvas = GameObject::Find(CanvasName);
    if (!canvas) {
        Log::Error(std::string("VALIDATION: NO ") + CanvasName);
        return nullptr;
    }
    GameObject* window = Templates::Instantiate(TemplatePath, canvas);
    return window ? window->GetComponent<ValidationManager>() : nullptr;
}

void ValidationManager::Awake() {
    ValidationNumber = NextValidationNumber();
    GetGameObject().SetName(WindowName + IntToText(ValidationNumber));
    attemptNumber = 0;
    // The parts come before WireButtons, which looks each button up in them.
    parts = WindowParts::Find(GetGameObject());
    WireButtons();
}

void ValidationManager::Start() {
    // From now on OpenAtError opens its screen itself; before this it only leaves the code for the
    // test below.
    firstFrameRan = true;
    SetBackgroundColor(true);
    CloseError();
    if (auto* scaler = GetGameObject().Root().GetComponent<CanvasScaler>()) Orientation::SetMyAspectRatio(*scaler);
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    SetAnimationColor(text.r, text.g, text.b, text.a);
    // No timer and no request are started here; the player's retry makes the first Connect.
    if (errorAtStart != 0) {
        OpenError(errorAtStart);
        return;
    }
    Connect();
}

void ValidationManager::FunctionsToRunAfterValidation(MainRoutine step, ActionList onPass, ActionList onError) {
    // Replaces whatever was queued before. It has to be called before the handshake passes,
    // because RunMain looks at the step only once, at that moment.
    main = std::move(step);
    onMainPass = std::move(onPass);
    onMainError = std::move(onError);
    Log::Info(std::string("VALIDATION FunctionsToRunAfterValidation: ") + (main ? "a transaction step" : "none"));
}

void ValidationManager::ServerResponse(ServerResponseCode result) {
    // Only stores the result: AwaitConfirmation polls it every frame, and a START window does not
    // consult it.
    mainResponseResult = result;
    Log::Info(std::string("RESULT UPDATED: ") + ResponseName(result) + " : " + IntToText(ValidationNumber));
}

void ValidationManager::Connect() {
    Log::Info("VALIDATION Connect");
    CancelInvoke(TimeoutCall);
    finished = false;
    // Counted before the routine starts, since OpenResponseWithDelay compares it with 3: failures
    // of attempts 1 and 2 are retried, that of attempt 3 is shown.
    ++attemptNumber;
    // The timer first: an attempt that ends at once retries, and its Connect restarts the timer.
    Invoke(TimeoutCall, ConnectionTimeoutSeconds, [this] { TimeoutConnection(); });
    // Read anew for each attempt, so a retry carries the current device time.
    StartCoroutine(ValidationCheck(GlobalVariables::GetUIDR(), GlobalVariables::GetGameVersion(),
                                   GlobalVariables::GetCurrentTimeUTC()));
}

// Serves both the button and the automatic retries. The count is not set back, so a retry tapped
// after the third attempt is the fourth, and its failure is shown without further automatic
// retries.
void ValidationManager::Retry() {
    Log::Info("RETRYING VALIDATION. ATT: " + IntToText(attemptNumber) + " : " + ModeName(mode));
    finished = false;
    // Cleared before Connect, because ValidationCheck goes on only if it finds PASSED here.
    lastMessage = 0;
    // Every window is reconnected by itself: no other window can answer for it.
    Connect();
    CloseError();
    if (attemptNumber > 1 && parts.anim) {
        parts.anim->Play(ConnectingState);
        parts.anim->GetGameObject().transform.SetLocalScale(glm::vec3(1));
    }
}

void ValidationManager::TimeoutConnection() {
    Log::Info("VALIDATION TimeoutConnection");
    CancelInvoke(TimeoutCall);
    // Stops the attempt before the screen opens, so that a late reply cannot replace it. Unlike a
    // failed reply, a time-out is shown even on the first attempt.
    StopAllCoroutines();
    OpenError(TIMEOUT);
}

void ValidationManager::OpenAtError(int er) {
    mode = ValidationMode::START;
    // As after a third attempt, so that play offline is offered.
    attemptNumber = 3;
    // Kept for Start when the first frame has not run yet. With the count at 3, a retry from this
    // screen is attempt 4.
    errorAtStart = er;
    if (firstFrameRan) OpenError(er);
}

std::string ValidationManager::ErrorName(int er) {
    // Must follow the order of ERROR without gaps, as the lookup is by position: 9 reads Names[8],
    // "TIMEOUT". 0 and 15 fall outside and come back as "0" and "15".
    static constexpr std::array<const char*, 14> Names = {"NO_CONNECTION",
                                                          "BANNED_VERSION",
                                                          "UPDATE_NEEDED",
                                                          "UPDATE_AVAILABLE",
                                                          "SERVER_DOES_NOT_RESPOND",
                                                          "PLAYER_BANNED",
                                                          "TIME_MISMATCH",
                                                          "PASSED",
                                                          "TIMEOUT",
                                                          "VERIFICATION_ERROR_INIT",
                                                          "VERIFICATION_ERROR_FINAL",
                                                          "KEY_NOT_SAVED",
                                                          "SERVER_ERROR",
                                                          "VERIFICATION_ERROR_INIT_KEY"};
    if (er < 1 || er > static_cast<int>(Names.size())) return IntToText(er);
    return Names[static_cast<size_t>(er - 1)];
}

std::string ValidationManager::MyEscapeURL(std::string_view text) {
    std::string escaped = FormEscape(text);
    std::string out;
    for (char c : escaped) {
        // Form encoding writes a space as "+" and a real plus as "%2B", so each "+" left here is a
        // space: "a b+c" becomes "a+b%2Bc" and then "a%20b%2Bc".
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}
