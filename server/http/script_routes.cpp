#include "server/http/script_routes.h"

#include "server/config/server_config.h"
#include "server/db/database.h"
#include "server/http/script_controls.h"
#include "server/http/script_request.h"
#include "server/scripts/script_table.h"
#include "server/server_clock.h"
#include "server/tables/payment_refunds.h"
#include "server/tables/request_log.h"
#include "server/tournaments/tournament_payout.h"

#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <utility>

namespace LocalServer {

namespace {

constexpr const char* ReplyType = "text/plain; charset=utf-8";

// The body as its sender declared it, for a body that was refused unread.
int64_t DeclaredBodySize(const httplib::Request& request) {
    const std::string length = request.get_header_value("Content-Length");
    int64_t size = 0;
    std::from_chars(length.data(), length.data() + length.size(), size);
    return size;
}

// The body as it came, which the scripts with a payload field read; nothing when it was refused
// unread, over the payload cap.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool read = reader([&](const char* data, size_t chunk) {
        body.append(data, chunk);
        return true;
    });
    if (!read) return std::nullopt;
    return body;
}

void Answer(httplib::Response& response, const ScriptAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, ReplyType);
}

// Runs `work` (which fills in `answer`) and logs the request in one transaction; a database
// failure answers 500 and leaves no row, since the row could not be written either.
template <typename Work>
void AnswerLogged(ServerState& state, const httplib::Request& request, httplib::Response& response,
                  std::string_view script, int64_t bodySize, Work&& work, std::string body = {}) {
    const ScriptRequest scriptRequest(request.target, std::move(body));
    ScriptAnswer answer;
    try {
        state.db.Transaction([&](Connection& db) {
            answer = work(scriptRequest, db);
            AppendRequestLog(db, {state.clock.Now(), std::string(script), scriptRequest.DecodedQuery(), bodySize,
                                  answer.status, answer.verdict});
        });
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "skijump-testserver: %s\n", error.what());
        answer = {500, "", Verdict::Refused("database")};
    }
    Answer(response, answer);
}

void ServeScript(ServerState& state, const ScriptEntry& entry, const httplib::Request& request,
                 httplib::Response& response, const httplib::ContentReader& reader) {
    std::optional<std::string> body = ReadBody(reader);
    const bool bodyRead = body.has_value();
    const int64_t bodySize = bodyRead ? static_cast<int64_t>(body->size()) : DeclaredBodySize(request);
    const ScriptControls::Rule rule = state.controls.RuleFor(entry.name);
    if (bodyRead) state.controls.Wait(rule.delay);
    AnswerLogged(
        state, request, response, entry.name, bodySize,
        [&](const ScriptRequest& scriptRequest, Connection& db) {
            // Before the script's work, so that it reads every wallet with its refunds and prizes.
            RefundDuePayments(db, state.clock.Now());
            PayDueTournamentPrizes(db, state.clock.Now(), state.config.tournamentPrizes);
            if (!bodyRead) return ScriptAnswer{413, "", Verdict::Refused("payload-too-large")};
            if (rule.status != 0) return ScriptAnswer{rule.status, "", Verdict::Refused("status-override")};
            if (rule.emptyReply) return ScriptAnswer{200, "", Verdict::Refused("empty-reply")};
            return entry.handler({scriptRequest, db, state.config, state.lobby, state.clock, state.controls});
        },
        std::move(body).value_or(std::string()));
}

void ServeProbe(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    AnswerLogged(state, request, response, Scripts::Probe, 0, [&](const ScriptRequest&, Connection&) {
        if (request.method != "HEAD") return ScriptAnswer{404, "", std::string(Verdict::NotFound)};
        if (state.controls.ProbeFails()) return ScriptAnswer{500, "", Verdict::Refused("probe-fail")};
        return ScriptAnswer{};
    });
}

void ServeNotFound(ServerState& state, const httplib::Request& request, httplib::Response& response, int64_t bodySize) {
    AnswerLogged(state, request, response, request.path, bodySize, [](const ScriptRequest&, Connection&) {
        return ScriptAnswer{404, "", std::string(Verdict::NotFound)};
    });
}

std::string ExactPath(std::string_view path) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(std::string(path), special, R"(\$&)");
}

}  // namespace

void AddScriptRoutes(httplib::Server& server, ServerState& state) {
    // Reading each body through a content reader keeps httplib from parsing a form body into
    // parameters, and from refusing a form body of more than 8 KiB that the payload cap allows.
    for (const ScriptEntry& entry : ScriptTable()) {
        server.Post(ExactPath(std::string(BasePath) + std::string(entry.name)),
                    [&state, &entry](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
                        ServeScript(state, entry, request, response, reader);
                    });
    }
    // A HEAD request is routed to the GET handlers.
    server.Get(ExactPath('/' + std::string(Scripts::Probe)),
               [&state](const httplib::Request& request, httplib::Response& response) {
                   ServeProbe(state, request, response);
               });

    const auto withBody = [&state](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
        const std::optional<std::string> body = ReadBody(reader);
        ServeNotFound(state, request, response, body ? static_cast<int64_t>(body->size()) : DeclaredBodySize(request));
    };
    const auto withoutBody = [&state](const httplib::Request& request, httplib::Response& response) {
        ServeNotFound(state, request, response, 0);
    };
    server.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
    server.Get(".*", withoutBody).Options(".*", withoutBody);
}

}  // namespace LocalServer
