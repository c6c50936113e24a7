#include "online/sync/request_frame.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/helpers/form_encoding.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr const char* FormBody = "myField=myData";

// The address up to its query: all that a log line names.
std::string_view ScriptOf(std::string_view address) { return address.substr(0, address.find('?')); }

// Why no reply is to be read, or nothing when one is.
std::optional<std::string> FailureOf(const HttpResponse& response) {
    if (response.failure != HttpFailure::NONE) return response.error;
    if (response.status >= 400) return "HTTP status " + IntToText(response.status);
    return std::nullopt;
}

template <typename Handle>
void RunHandler(std::string_view address, Handle&& handle) {
    try {
        handle();
    } catch (const std::exception& e) {
        Log::Error("ERROR: " + std::string(ScriptOf(address)) + ": " + e.what());
    }
}

}  // namespace

HttpRequest ScriptPost(std::string address) {
    HttpRequest request;
    request.method = HttpMethod::POST;
    request.url = std::move(address);
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"User-Agent", "DefaultBrowser"},
                       {"Cookie", "DummyCookie"}};
    request.body = FormBody;
    request.caFile = GlobalVariables::GetServerConfig().caFile;
    return request;
}

HttpRequest ScriptPost(std::string address, const PayloadField& payload) {
    HttpRequest request = ScriptPost(std::move(address));
    request.body += "&" + FormEscape(payload.name) + "=" + FormEscape(payload.value);
    return request;
}

Routine SendScriptRequestWithReason(std::string address, std::optional<PayloadField> payload, ReplyHandler onReply,
                                    FailureReasonHandler onFailure) {
    if (!GlobalVariables::GetServerConfig().HasServer()) {
        if (onFailure) RunHandler(address, [&] { onFailure("no server"); });
        co_return;
    }
    co_await NextFrame();
    HttpRequest request = payload ? ScriptPost(address, *payload) : ScriptPost(address);
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (const std::optional<std::string> failure = FailureOf(response)) {
        Log::Warning(std::string(ScriptOf(address)) + ": " + *failure);
        if (onFailure) RunHandler(address, [&] { onFailure(*failure); });
        co_return;
    }
    if (onReply) RunHandler(address, [&] { onReply(response.body); });
}

Routine SendScriptRequest(std::string address, ReplyHandler onReply, FailureHandler onFailure) {
    FailureReasonHandler told;
    if (onFailure) told = [failed = std::move(onFailure)](const std::string&) { failed(); };
    return SendScriptRequestWithReason(std::move(address), std::nullopt, std::move(onReply), std::move(told));
}
