// What a script handler is given and gives back. It runs inside the transaction of its request, so
// it reads and writes through `db` alone; its answer carries the status, the body and the verdict
// that the request log keeps ("ok", "bad-hash", or "refused:" and a reason).
#pragma once

#include <string>
#include <string_view>

namespace LocalServer {

class Connection;
class LobbyCounts;
class ScriptRequest;
class ScriptControls;
class ServerClock;
struct ServerConfig;

struct ScriptAnswer {
    int status = 200;
    std::string body;
    std::string verdict = "ok";
};

struct ScriptContext {
    const ScriptRequest& request;
    Connection& db;
    const ServerConfig& config;
    const LobbyCounts& lobby;
    const ServerClock& clock;
    // The test's settings of the scripts that have rules of their own (the handshake's).
    const ScriptControls& controls;
};

using ScriptHandler = ScriptAnswer (*)(const ScriptContext& context);

namespace Verdict {
constexpr std::string_view Ok = "ok";
constexpr std::string_view BadHash = "bad-hash";
constexpr std::string_view NotFound = "not-found";
inline std::string Refused(std::string_view reason) { return "refused:" + std::string(reason); }
}  // namespace Verdict

}  // namespace LocalServer
