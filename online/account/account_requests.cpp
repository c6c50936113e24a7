// ServerCommunication's four signed requests. Each is built when its routine starts, so that it
// signs the state hash and the session key of that moment, and sends while the routine awaits
// it: a window that gives up stops the routine, which cancels the request, and a reply that comes
// after can no longer write the mirror.
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "online/account/account_request.h"
#include "online/account/server_communication.h"
#include "online/account/transaction_id.h"

#include <chrono>
#include <optional>
#include <utility>

namespace {

void Report(const ServerCommunication::ResultCallback& result, ServerResponseCode code) {
    if (result) result(code);
}

std::optional<std::string> FailureOf(const HttpResponse& response) {
    if (response.failure != HttpFailure::NONE) return response.error;
    if (response.status >= 400) return "HTTP status " + IntToText(response.status);
    return std::nullopt;
}

}  // namespace

Routine ServerCommunication::Attempts(int operationType, int buyCost, int howMany, int item, ResultCallback result) {
    co_await SendSigned(AttemptsRequest(operationType, buyCost, howMany, item, CalculateSecurityHash()),
                        std::move(result));
}

Routine ServerCommunication::CoinsValue(int type, int value, int item, int coinsAcc, ResultCallback result) {
    Log::Info("COINS VALUE GO : " + IntToText(value));
    Log::Info(std::string("E RESUL? : ") + (result ? "callback" : "no callback"));
    const bool movesCoins = type == static_cast<int>(Operation::TAKE) || type == static_cast<int>(Operation::ADD);
    if (movesCoins && value < 0) {
        Report(result, ServerResponseCode::ERROR);
        co_return;
    }
    Log::Info("SERVER GO");
    co_await SendSigned(CoinsRequest(type, value, item, coinsAcc, CalculateSecurityHash()), std::move(result));
    Log::Info("SERVE CLOSE");
}

Routine ServerCommunication::Level(int operationType, int levelType, int buyCost, int toSet, ResultCallback result) {
    co_await SendSigned(LevelRequest(operationType, levelType, buyCost, toSet, CalculateSecurityHash()),
                        std::move(result));
}

Routine ServerCommunication::Registration(int type, std::vector<int> data, ResultCallback result) {
    co_await SendSigned(RegistrationRequest(type, data, GlobalVariables::GetServerConfig().strictMode),
                        std::move(result));
}

Routine ServerCommunication::SendSigned(AccountRequest request, ResultCallback result) {
    const std::string script(AccountScriptLogName(request.script));
    const bool strict = GlobalVariables::GetServerConfig().strictMode;
    const std::string transactionId = strict && request.changesWallet ? FreshTransactionId() : "";
    const std::string address = SignedAddress(request, LoadRawKey(), transactionId);
    // The address carries the player's ids: only the script is logged.
    Log::Info("POST URL: " + script);
    if (!GlobalVariables::GetServerConfig().HasServer()) {
        Report(result, ServerResponseCode::ERROR);
        co_return;
    }
    co_await NextFrame();
    const HttpResponse response = co_await Http::Send(AccountPost(request, address));
    if (const std::optional<std::string> failure = FailureOf(response)) {
        Log::Warning(script + ": " + *failure);
        Report(result, ServerResponseCode::ERROR);
        co_return;
    }
    const ServerResponseCode code = HandleRequestResult(response.body);
    if (request.pays && code == ServerResponseCode::OK && !transactionId.empty()) lastPaymentId = transactionId;
    const bool coins = request.script == AccountScript::COINS_UPDATER;
    if (coins) Log::Info("SERVER OK");
    Report(result, code);
    if (coins) Log::Info("SERVER OK END");
}
