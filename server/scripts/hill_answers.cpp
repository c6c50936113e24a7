/*
 * Builds the RES records of the hill scripts; a refusal has status 200 as well, so the outcome
 * stands in the record, not in the HTTP status.
 */
#include "server/scripts/hill_answers.h"

#include "server/http/reply.h"

#include <string>

namespace LocalServer {

ScriptAnswer HillAccepted() { return {.body = Reply::Lines({{"RES:", "1", "-"}})}; }

ScriptAnswer HillRefused(std::string_view reason) {
    return {200, Reply::Lines({{"RES:", "0", std::string(reason)}}), Verdict::Refused(reason)};
}

}  // namespace LocalServer
