/*
 * Builds the POST for a server script and runs it from sending to handling. The public senders
 * differ only in body, wait and failure handler, and all end in SendAndHandle, which calls at most
 * one of the two handlers. Handlers run through RunHandler, so what they throw as a std::exception
 * is logged and does not leave the routine.
 */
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
    // The transport is tested first, so its text wins over any status. A 404 gives "HTTP status
    // 404"; a status of 399 or less counts as a reply.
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

FailureReasonHandler WithoutReason(FailureHandler onFailure) {
    // An empty handler must stay empty: wrapped in a lambda it would pass the test in
    // SendAndHandle and throw when called.
    if (!onFailure) return {};
    return [failed = std::move(onFailure)](const std::string&) { failed(); };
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
    // Names and values are escaped because a bare "&" or "=" in the XML would split the field. The
    // leading "&" relies on the body already holding the dummy field.
    request.body += "&" + FormEscape(payload.name) + "=" + FormEscape(payload.value);
    return request;
}

namespace {

// Sends `request` (after one frame, when `waitAFrame`) and hands its outcome on.
Routine SendAndHandle(std::string address, HttpRequest request, bool waitAFrame, ReplyHandler onReply,
                      FailureReasonHandler onFailure) {
    // Tested before the wait and the send. The failure handler still runs, with "no server" as its
    // reason, so a caller waiting for an outcome gets one.
    if (!GlobalVariables::GetServerConfig().HasServer()) {
        if (onFailure) RunHandler(address, [&] { onFailure("no server"); });
        co_return;
    }
    if (waitAFrame) co_await NextFrame();
    // The request is moved away here, which is why the address travels as a separate parameter for
    // the log lines.
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (const std::optional<std::string> failure = FailureOf(response)) {
        Log::Warning(std::string(ScriptOf(address)) + ": " + *failure);
        if (onFailure) RunHandler(address, [&] { onFailure(*failure); });
        co_return;
    }
    if (onReply) RunHandler(address, [&] { onReply(response.body); });
}

}  // namespace

Routine SendScriptRequestWithReason(std::string address, std::optional<PayloadField> payload, ReplyHandler onReply,
                                    FailureReasonHandler onFailure) {
    // The address is copied into the request, since it is moved on as a whole in the next
    // statement.
    HttpRequest request = payload ? ScriptPost(address, *payload) : ScriptPost(address);
    return SendAndHandle(std::move(address), std::move(request), true, std::move(onReply), std::move(onFailure));
}

Routine SendBareScriptRequest(std::string address, ReplyHandler onReply, FailureHandler onFailure) {
    HttpRequest request = ScriptPost(address);
    // ScriptPost always fills in the dummy form, so it is emptied again while the headers stay.
    request.body.clear();
    return SendAndHandle(std::move(address), std::move(request), false, std::move(onReply),
                         WithoutReason(std::move(onFailure)));
}

Routine SendScriptRequest(std::string address, ReplyHandler onReply, FailureHandler onFailure) {
    return SendScriptRequestWithReason(std::move(address), std::nullopt, std::move(onReply),
                                       WithoutReason(std::move(onFailure)));
}

Routine SendScriptRequest(std::string address, PayloadField payload, ReplyHandler onReply, FailureHandler onFailure) {
    return SendScriptRequestWithReason(std::move(address), std::move(payload), std::move(onReply),
                                       WithoutReason(std::move(onFailure)));
}
