// ValidationManager: one validation window, the frame around every exchange that touches the
// player's account. It checks the connection, sends the validation handshake, reads the server's
// result code and the new session key, and retries twice by itself; from the third attempt on it
// shows the outcome on its screen with up to five choices (retry, report, store, skip an optional
// update, play offline). Once the handshake passed it runs the transaction step queued on it,
// waits at most 9 s from the step's start for the server's confirmation (a step still running
// then is stopped, and its request with it) and runs the caller's success or failure actions, one
// per frame; either way the window then goes. Windows are made from the template
// "ValidationWindow" under the persistent canvas "CanvasValidation"; several can run at once, each
// on its own, numbered once for the whole run.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "online/replies/server_response_code.h"
#include "online/validation/window_parts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
struct HttpResponse;

enum class ValidationMode { START = 1, IN_GAME_REQUEST = 2 };

class ValidationManager : public Component {
public:
    // The outcome of a handshake; 2, 3, 4, 6, 7 and 8 are also the server's result codes.
    enum ERROR : int {
        NO_CONNECTION = 1,
        BANNED_VERSION = 2,
        UPDATE_NEEDED = 3,
        UPDATE_AVAILABLE = 4,
        SERVER_DOES_NOT_RESPOND = 5,
        PLAYER_BANNED = 6,
        TIME_MISMATCH = 7,
        PASSED = 8,
        TIMEOUT = 9,
        VERIFICATION_ERROR_INIT = 10,
        VERIFICATION_ERROR_FINAL = 11,
        KEY_NOT_SAVED = 12,
        SERVER_ERROR = 13,
        VERIFICATION_ERROR_INIT_KEY = 14,
    };

    static constexpr const char* TemplatePath = "ValidationWindow";
    static constexpr const char* CanvasName = "CanvasValidation";
    // A window's object is named this followed by its number.
    static constexpr const char* WindowName = "ValidationWindow";
    static constexpr float ConnectionTimeoutSeconds = 30;
    static constexpr float OutcomeDelaySeconds = 2;
    static constexpr float ConfirmationWaitSeconds = 9;
    // The server script of the handshake, below the scripts' base address.
    static constexpr const char* Script = "validation.php";
    // The animator state of the connecting dots, played from the second attempt on.
    static constexpr const char* ConnectingState = "ConnectingAnimBefore";
    // The store button's label when it stands beside retry.
    static constexpr const char* CheckForUpdate = "CHECK FOR UPDATE";
    // Wall-clock limits of the probe and the handshake, below the game's own 9-second wait.
    static constexpr int ProbeTimeoutMilliseconds = 5000;
    static constexpr int HandshakeConnectMilliseconds = 5000;
    static constexpr int HandshakeTotalMilliseconds = 7000;

    using ActionList = std::vector<std::function<void()>>;
    // The transaction step queued on a window. It is made only once the handshake passed, so that
    // it reads the values of that moment, and it runs on the window: when the window gives up on
    // it, stopping it cancels its request.
    using MainRoutine = std::function<Routine()>;

    // A new window from the template under the validation canvas; null when the game plays
    // offline (no window is made, so none of its actions can ever run) or there is no canvas.
    static ValidationManager* Create();

    void SetMode(ValidationMode value) { mode = value; }
    ValidationMode GetMode() const { return mode; }
    // Queues the step (may be empty) and the caller's actions; an empty list runs nothing.
    void FunctionsToRunAfterValidation(MainRoutine main, ActionList onPass, ActionList onError);
    // The result the queued step reports.
    void ServerResponse(ServerResponseCode result);

    void Awake() override;
    void Start() override;

    void Connect();
    void Retry();
    void TimeoutConnection();
    void OpenError(int er);
    void CloseError();
    // A start-up window that opens on the error screen of `er`, with play offline offered,
    // without a handshake first; its retry starts the handshake. The start-up's wait for the
    // registration ends here when it runs out, never silently offline.
    void OpenAtError(int er);

    void SkipVersion();
    void PlayOffline();
    void OpenStore();
    void EmailUs();
    void CanPlayOffline();

    // true: the background hidden; false: shown in the theme's background colour, with the texts
    // and the labels in the theme's text colour.
    void SetBackgroundColor(bool transparent);
    // The connecting dots and text take the colour, starting unseen until the animation plays.
    void SetAnimationColor(float r, float g, float b, float a);
    // The count of calls made through this window so far, then one more.
    int RegisterCall() { return callNumber++; }

    // The name of an ERROR value, or the number in decimal when it has none.
    static std::string ErrorName(int er);
    // Query escaping with "%20" for a space.
    static std::string MyEscapeURL(std::string_view text);

    // Unique for the whole run, so that no two windows ever share a name.
    int GetValdationNumber() const { return ValidationNumber; }
    bool hasFinished() const { return finished; }
    int GetResult() const { return lastMessage; }
    int AttemptNumber() const { return attemptNumber; }
    bool HasInternetConnection() const { return hasInternetConnection; }
    // The window's parts as the template names them.
    const WindowParts& Parts() const { return parts; }

    // The window numbers start again from 1, as at program start; the process-state reset calls it.
    static void Reset() { lastValidationNumber = 0; }

private:
    static int NextValidationNumber() { return ++lastValidationNumber; }

    Routine ValidationCheck(std::string uidr, std::string ver, std::string deviceTime);
    Routine CheckInternetConnection();
    Routine Validation(std::string uidr, std::string ver, std::string deviceTime);
    void HandleReply(const HttpResponse& response, const std::string& nonce);
    void ProcessValidationResult(const std::string& result, const std::string& hash);
    Routine OpenResponseWithDelay(int er, float duration);
    Routine ValidationPassed(bool requireServerResponse);
    Routine RunMain(bool requireServerResponse);
    Routine AwaitConfirmation(RoutineHandle step);
    Routine MainPassed();
    Routine MainFailed();
    Routine RunActions(ActionList actions, const char* logPrefix);
    Routine StartAction(std::function<void()> action);

    void WireButtons();
    void ShowButton(WindowButton button, bool shown);
    void PlaceRetryAndStore(bool pair);
    void ArrangeUpperRow();
    void ColorButtons();

    // The name of the 30-second timer's timed call.
    static constexpr const char* TimeoutCall = "TimeoutConnection";
    static inline int lastValidationNumber = 0;

    ValidationMode mode = ValidationMode::START;
    int ValidationNumber = 0;
    int attemptNumber = 0;
    int lastMessage = 0;
    bool finished = false;
    bool hasInternetConnection = false;
    // OpenAtError's screen, shown on the first frame instead of connecting.
    int errorAtStart = 0;
    bool firstFrameRan = false;
    // Whether the store button stands beside retry, which then alone takes the accent.
    bool storeBesideRetry = false;
    int callNumber = 0;
    ServerResponseCode mainResponseResult = ServerResponseCode::NONE;
    MainRoutine main;
    ActionList onMainPass;
    ActionList onMainError;
    WindowParts parts;
};
