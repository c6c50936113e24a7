/*
 * Gives each server test its own folder, database and running server, and turns script names and
 * queries into POST requests to it. Construction order carries the setup: folder, then server,
 * then client, which needs the port of the started server.
 */
#include "tests/server/server_fixture.h"

#include "server/scripts/script_table.h"

#include <cstdlib>

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skijump-server-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable string, and path_ is taken from
    // it afterwards.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports a failed removal without throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

// Starting the server inside the client's initializer ensures that HttpPort is read after Start.
int Started(LocalServer::TestServer& server) {
    EXPECT_TRUE(server.Start());
    return server.HttpPort();
}

}  // namespace

ServerTest::ServerTest(LocalServer::ServerConfig config)
    : server(folder.Path() / "server.db", std::move(config)), client("127.0.0.1", Started(server)) {
    // The queries are escaped by the tests as the game escapes them; the client sends them as they are.
    client.set_url_encode(false);
}

httplib::Result ServerTest::PostScript(std::string_view script, std::string_view query, const std::string& body,
                                       const std::string& contentType) {
    std::string path = std::string(LocalServer::BasePath) + std::string(script);
    if (!query.empty()) path += '?' + std::string(query);
    return client.Post(path.c_str(), body, contentType.c_str());
}

std::string ServerTest::PostForm(std::string_view script, const std::string& query, const std::string& body) {
    const httplib::Result reply = PostScript(script, query, body, "application/x-www-form-urlencoded");
    EXPECT_TRUE(reply && reply->status == 200);
    return reply ? reply->body : "";
}
