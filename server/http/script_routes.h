// The HTTP face of the server: every script of the script table as a POST under the base path,
// HEAD /probe, and 404 for every other method or address. A script's request passes the test's
// controls first, then runs with its log row in one transaction, after the refund of the payments
// that are due; every request, answered or not, leaves a row in request_log.
#pragma once

namespace httplib {
class Server;
}

namespace LocalServer {

class Database;
class LobbyCounts;
class ScriptControls;
class ServerClock;
struct ServerConfig;

struct ServerState {
    const Database& db;
    const ServerConfig& config;
    ScriptControls& controls;
    const LobbyCounts& lobby;
    const ServerClock& clock;
};

// `state` outlives `server`'s serving.
void AddScriptRoutes(httplib::Server& server, ServerState& state);

}  // namespace LocalServer
