// Area online/sync: the client of the game's server scripts: the request frame every script
// request travels in, and Synchronization, which sends them and runs the per-scene schedule.
// The request frame: one POST per script request, sent from a routine on a persistent object.
// The address carries every parameter; the body is only the form "myField=myData" (and the payload
// field of the few scripts that take one), sent as form data whatever the scripts once declared,
// since the server reads the query alone. With no server configured nothing goes out at all: the
// request takes its failure path at once, silently.
#pragma once

#include "engine/core/routine.h"
#include "engine/net/http_request.h"

#include <functional>
#include <optional>
#include <string>

// The script's POST to `address` (the script's address and its query), trusting the certificate
// authorities of the server configuration.
HttpRequest ScriptPost(std::string address);

// The one form field a payload script reads (a hill file, a list of records, the hill picks), sent
// after the dummy field.
struct PayloadField {
    std::string name;
    std::string value;
};
// ScriptPost whose form carries the payload field too, escaped as form data.
HttpRequest ScriptPost(std::string address, const PayloadField& payload);

using ReplyHandler = std::function<void(const std::string& reply)>;
using FailureHandler = std::function<void()>;

// Waits one frame, sends, and hands the reply to `onReply`; a connection error or a status of 400
// or more is logged (without the query, which carries the player's ids) and runs `onFailure`. A
// handler that throws is logged and ends only its own handling, so that whoever waits on the
// routine still hears that it ended.
Routine SendScriptRequest(std::string address, ReplyHandler onReply, FailureHandler onFailure = {});
// The same with the payload's field in the body.
Routine SendScriptRequest(std::string address, PayloadField payload, ReplyHandler onReply,
                          FailureHandler onFailure = {});
// Why no reply is to be read: the transport's error text, or "HTTP status " and the status.
using FailureReasonHandler = std::function<void(const std::string& why)>;
// SendScriptRequest with the payload field of a payload script, when there is one, telling the
// failure handler why it failed.
Routine SendScriptRequestWithReason(std::string address, std::optional<PayloadField> payload, ReplyHandler onReply,
                                    FailureReasonHandler onFailure);
// The tournament data and hill scripts take their query alone: a POST with the fixed headers and
// no body, sent at once without the frame's wait.
Routine SendBareScriptRequest(std::string address, ReplyHandler onReply, FailureHandler onFailure = {});
