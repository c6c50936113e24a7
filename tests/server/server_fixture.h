// The server tests' fixture: a TestServer started on a fresh database in a scratch folder, and
// cpp-httplib's client posting to its scripts as the game does, with the query escaped by the test.
#pragma once

#include "server/test_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class ServerTest : public ::testing::Test {
protected:
    explicit ServerTest(LocalServer::ServerConfig config = {});

    // POSTs `script` (named below the base path) with `query` after a "?" (none when empty) and
    // the game's form body.
    httplib::Result PostScript(std::string_view script, std::string_view query = "",
                               const std::string& body = "myField=myData",
                               const std::string& contentType = "application/json");
    // The same as a form post of the request frame; the reply's body, expected to come with 200.
    std::string PostForm(std::string_view script, const std::string& query, const std::string& body = "myField=myData");

    ScratchFolder folder;
    LocalServer::TestServer server;
    httplib::Client client;
};
