// The validation window's routines: one connection attempt (the probe, the handshake and the
// judging of its reply), the outcome after its delay, and the run after a passed handshake, from
// the queued step through the confirmation wait to the caller's actions.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/requests/address_table.h"
#include "online/requests/script_addresses.h"
#include "online/sync/request_frame.h"
#include "online/validation/handshake_reply.h"
#include "online/validation/handshake_request.h"
#include "online/validation/validation_manager.h"

#include <chrono>
#include <exception>
#include <string_view>

namespace {

// Looked for anywhere in the body, because such a reply can arrive with a successful HTTP status.
constexpr std::string_view DatabaseRefusal = "Could not connect: Access denied for user";

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// HEAD brings the status without a body, which is all the check needs.
HttpRequest Probe(const std::string& url) {
    HttpRequest request;
    request.method = HttpMethod::HEAD;
    request.url = url;
    request.connectTimeout = std::chrono::milliseconds(ValidationManager::ProbeTimeoutMilliseconds);
    request.totalTimeout = std::chrono::milliseconds(ValidationManager::ProbeTimeoutMilliseconds);
    request.caFile = GlobalVariables::GetServerConfig().caFile;
    return request;
}

HttpRequest Handshake(const std::string& address) {
    HttpRequest request = ScriptPost(address);
    request.connectTimeout = std::chrono::milliseconds(ValidationManager::HandshakeConnectMilliseconds);
    request.totalTimeout = std::chrono::milliseconds(ValidationManager::HandshakeTotalMilliseconds);
    return request;
}

// Without a ServerCommunication there is nobody to keep the key, so it can never be used.
bool SaveKey(const std::vector<std::string>& records) {
    ServerCommunication* keeper = ServerCommunication::Find();
    return keeper && keeper->SaveKeyv2(records);
}

}  // namespace

// The strings are taken by value because the routine outlives the call in Connect; references to
// that call's temporaries would dangle after the first wait.
Routine ValidationManager::ValidationCheck(std::string uidr, std::string ver, std::string deviceTime) {
    Log::Info("VALIDATION ValidationCheck");
    Routine probe = CheckInternetConnection();
    co_await probe;
    Routine handshake = Validation(std::move(uidr), std::move(ver), std::move(deviceTime));
    co_await handshake;
    // Tested once, straight after the reply was handled: a pass has to be recorded by then, and an
    // outcome still waiting out its delay ends the routine here.
    if (lastMessage != PASSED) co_return;
    Routine passed = ValidationPassed(true);
    co_await passed;
}

Routine ValidationManager::CheckInternetConnection() {
    Log::Info("VALIDATION CheckInternetConnection");
    const std::string url = GlobalVariables::GetServerConfig().probeUrl;
    bool reached = false;
    // Without a probe address nothing is sent and the connection counts as missing.
    if (!url.empty()) {
        const HttpResponse response = co_await Http::Send(Probe(url));
        // Only 200 counts; a 204, for one, does not.
        reached = response.failure == HttpFailure::NONE && response.status == 200;
    }
    // A failed probe does not hold the handshake back. The flag chooses between two outcomes in
    // HandleReply and is handed to the judging of the reply.
    hasInternetConnection = reached;
    Log::Info(std::string("VALIDATION CheckInternetConnection end ") + TrueOrFalse(reached));
}

Routine ValidationManager::Validation(std::string uidr, std::string ver, std::string deviceTime) {
    // Built once, so that the nonce sent is the one the reply is judged with; a retry draws a new
    // one.
    const HandshakeRequest request = HandshakeRequest::ForThisDevice(std::move(uidr), std::move(ver), deviceTime);
    const std::string address = ValidationAddress(GlobalVariables::linkBase());
    Log::Info("VALIDATION Validation REQUEST: " + IntToText(ValidationNumber));
    Log::Info("VALIDATION HS post_url: " + address + LoggedHandshakeQuery(request));
    co_await NextFrame();
    HttpResponse response;
    if (GlobalVariables::GetServerConfig().HasServer()) {
        response = co_await Http::Send(Handshake(address + HandshakeQuery(request)));
    } else {
        // Made up as a failed exchange, so that a game without a server takes the same path
        // through HandleReply, retries included.
        response.failure = HttpFailure::REFUSED_SCHEME;
        response.error = "no server is configured";
    }
    HandleReply(response, request.nonce);
}

void ValidationManager::HandleReply(const HttpResponse& response, const std::string& nonce) {
    // Comes first: otherwise the timer could fire during the outcome's delay and put the time-out
    // screen in its place.
    CancelInvoke(TimeoutCall);
    Log::Info("VALIDATION Validation RESPONSING " + IntToText(ValidationNumber));
    const bool connectionError = response.failure != HttpFailure::NONE;
    // A 404 came from a server that was reached, so the outcome does not depend on the probe, and
    // the links are not regenerated.
    if (!connectionError && response.status == 404) {
        StartCoroutine(OpenResponseWithDelay(SERVER_DOES_NOT_RESPOND, OutcomeDelaySeconds));
        return;
    }
    const bool httpError = !connectionError && response.status >= 400;
    if (connectionError || httpError) {
        Log::Warning(std::string("VALIDATION Validation connection error: ") + TrueOrFalse(connectionError) +
                     ", HTTP error: " + TrueOrFalse(httpError) + ", " +
                     (connectionError ? response.error : "HTTP status " + IntToText(response.status)));
        // Only when the exchange itself failed, not for an HTTP error status. It comes before the
        // outcome, whose retry may start at once and builds its address again.
        if (connectionError) AddressTable::RegenLinks();
        // A 500 after a good probe gives SERVER_DOES_NOT_RESPOND, after a failed one
        // NO_CONNECTION.
        StartCoroutine(OpenResponseWithDelay(hasInternetConnection ? SERVER_DOES_NOT_RESPOND : NO_CONNECTION,
                                             OutcomeDelaySeconds));
        return;
    }
    if (response.body.empty() || response.body.find(DatabaseRefusal) != std::string::npos) {
        // Opened directly, so this outcome has neither a delay nor automatic retries, even on the
        // first attempt.
        OpenError(SERVER_ERROR);
        return;
    }
    ProcessValidationResult(response.body, nonce);
}

void ValidationManager::ProcessValidationResult(const std::string& result, const std::string& hash) {
    // The values are matched by position, so their order must follow HandshakeJudging. SaveKey
    // goes in as a function, which leaves it to the judging whether and when the key is stored.
    const HandshakeJudging judging{GlobalVariables::GetServerConfig().handshakeMarker, GlobalVariables::GetUIDR(), hash,
                                   hasInternetConnection, SaveKey};
    const HandshakeOutcome outcome = JudgeHandshakeReply(result, judging);
    StartCoroutine(OpenResponseWithDelay(outcome.outcome, outcome.delay));
}

Routine ValidationManager::OpenResponseWithDelay(int er, float duration) {
    // The first two failures retry at once, without the delay; from the third attempt on the delay
    // runs and the screen opens. A pass is never retried.
    if (er != PASSED && attemptNumber < 3) {
        Retry();
        co_return;
    }
    float waited = 0;
    // With a duration of 0 the loop is skipped and OpenError is reached without waiting for a
    // frame.
    while (waited < duration) {
        waited += Time::DeltaTime();
        co_await NextFrame();
    }
    OpenError(er);
}

Routine ValidationManager::ValidationPassed(bool requireServerResponse) {
    Log::Info("VM RunPassed");
    Routine run = RunMain(requireServerResponse);
    co_await run;
    Log::Info("VM RunPassed end");
}

Routine ValidationManager::RunMain(bool requireServerResponse) {
    // 0 means that no step was queued or started.
    RoutineHandle step = 0;
    if (main) {
        Log::Info("Run RunMain sc1");
        // On the window itself, so that the window can stop it and cancel its request.
        step = StartCoroutine(main());
    }
    if (mode == ValidationMode::START) {
        // A START window waits for its step without a limit of its own and then runs the success
        // actions, whatever the step reported.
        if (step) co_await WaitUntil([this, step] { return !IsRoutineRunning(step); });
        if (step) Log::Info("Run RunMain sc2");
        Routine passed = MainPassed();
        co_await passed;
        co_return;
    }
    // Only in-game windows get this far. SkipVersion, which passes false, acts only in START mode
    // and so leaves through the branch above.
    if (!requireServerResponse) co_return;
    Routine confirmation = AwaitConfirmation(step);
    co_await confirmation;
}

// The 9 seconds run from the step's start and include its request, whose own time-out is shorter:
// a step still running when they are over is stopped, and a late reply changes nothing.
Routine ValidationManager::AwaitConfirmation(RoutineHandle step) {
    float waited = 0;
    while (true) {
        // An OK is not enough while the step still runs, as the success actions must not overtake
        // its remaining work. With no step queued, the OK has to come from another call of
        // ServerResponse.
        const bool stepEnded = !step || !IsRoutineRunning(step);
        if (stepEnded && mainResponseResult == ServerResponseCode::OK) {
            if (step) Log::Info("Run RunMain sc2");
            Log::Info("RESPONSE OK IDE DALEJ OK");
            Routine passed = MainPassed();
            co_await passed;
            co_return;
        }
        // Checked after the result, so an OK that arrives in the last frame still passes. A
        // reported ERROR does not shorten the wait; it only changes the log line below.
        if (waited >= ConfirmationWaitSeconds) break;
        waited += Time::DeltaTime();
        co_await NextFrame();
    }
    // Stopped before the failure actions, so that the step cannot go on working beside them.
    if (step && IsRoutineRunning(step)) StopCoroutine(step);
    Log::Error(std::string("PRZERYWAM WYKONANIE ") +
               (mainResponseResult == ServerResponseCode::ERROR ? "ERROR" : "NULL"));
    Routine failed = MainFailed();
    co_await failed;
}

Routine ValidationManager::MainPassed() {
    Log::Info("VM MainPassed");
    Routine actions = RunActions(onMainPass, "VALIDATION MainPassed: ");
    co_await actions;
    Log::Info("VM MainPassed end DESTROYING");
    // Last, because the actions run in routines of this window. RunActions has waited a frame
    // after the final action by now.
    Destroy(&GetGameObject());
}

Routine ValidationManager::MainFailed() {
    Log::Info("VM RunFailed");
    Routine actions = RunActions(onMainError, "VALIDATION MainFailed: ");
    co_await actions;
    Log::Info("VM RunFailed end");
    // Nothing of a failed window is of use any more, and its background would cover the screen.
    Destroy(&GetGameObject());
}

// Works on its own copy of the list, so an action that queues new ones on the window does not
// disturb the loop.
Routine ValidationManager::RunActions(ActionList actions, const char* logPrefix) {
    for (size_t i = 0; i < actions.size(); ++i) {
        Log::Info(logPrefix + IntToText(static_cast<long long>(i + 1)) + " of " +
                  IntToText(static_cast<long long>(actions.size())));
        Routine action = StartAction(actions[i]);
        co_await action;
    }
}

Routine ValidationManager::StartAction(std::function<void()> action) {
    try {
        // An empty function is skipped but still takes its frame. A std::exception is logged and
        // ends only this action, so the remaining ones run and the window is still destroyed.
        if (action) action();
    } catch (const std::exception& e) {
        Log::Error(std::string("EXCEPTION: ") + e.what());
    }
    // Spreads the work: three actions take three frames.
    co_await NextFrame();
}
