// The test server's tables, created when its file is opened. Names and columns follow the service's
// schema, so that later scripts add their tables beside these without changing them.
#pragma once

namespace LocalServer {

class Connection;

void CreateTables(Connection& db);

}  // namespace LocalServer
