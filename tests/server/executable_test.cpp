// skijump-testserver as a process: it writes its client config, answers from it, over https too,
// keeps its rows in its database file and exits cleanly on SIGTERM.
#include "server/db/database.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "server/tables/request_log.h"
#include "tests/server/server_fixture.h"
#include "tests/support/test_certificates.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child
// inherits the environment.
extern char** environ;

using namespace LocalServer;

namespace {

// The longest that a single wait for a child or a file may take, in milliseconds.
constexpr int WaitMs = 20000;

// A child process, with a descriptor that becomes readable when it ends.
class Child {
public:
    // The arguments are taken by value because argv needs writable char pointers into strings that
    // stay alive during the spawn. The first one is the path of the program, as posix_spawn does
    // not search PATH, and the closing null pointer ends the list.
    explicit Child(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
        // A pidfd becomes readable when the process ends, so the end can be polled with a timeout
        // and together with other descriptors. It is called through syscall by number.
        if (pid_ > 0) ended_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    }
    ~Child() {
        // Nothing is left to do when the spawn failed or ExitStatus has already reaped the child.
        // Going on would also be harmful: kill with a pid of -1 signals every process the caller
        // may signal.
        if (pid_ <= 0) return;
        // Reached when a test leaves early, for example on a failed ASSERT; the kill and the wait
        // keep the server from outliving the test or staying behind as a zombie.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(ended_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0 && ended_ >= 0; }
    int Ended() const { return ended_; }

    // Its exit status once it ends, or nothing when it did not exit normally within the wait.
    std::optional<int> ExitStatus() {
        pollfd end = {ended_, POLLIN, 0};
        // On a timeout the child is left as it is, and the destructor kills it later.
        if (poll(&end, 1, WaitMs) != 1) return std::nullopt;
        int status = 0;
        // The poll has shown that the process is over, so this returns at once and frees its
        // process table entry. The pid may be reused from here on, which is why pid_ is cleared
        // below.
        waitpid(pid_, &status, 0);
        close(ended_);
        pid_ = -1;
        // Death by a signal gives nothing rather than a number, so a crash cannot pass for an exit
        // status.
        return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
    }

    // Asks for an orderly stop and waits for it. Call it only on a child that has started and has
    // not been waited for, because it signals pid_ without a check.
    std::optional<int> Terminate() {
        kill(pid_, SIGTERM);
        return ExitStatus();
    }

private:
    pid_t pid_ = -1;
    int ended_ = -1;
};

// Waits for `file` to be renamed or written into its folder, or for `child` to end first.
bool WaitForFile(const std::filesystem::path& file, const Child& child) {
    // Non-blocking, so that the loop that drains the events ends when none are left instead of
    // hanging.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The folder is watched, not the file, which need not exist yet.
    inotify_add_watch(watch, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
    // Checked only after the watch is in place: a file that appears before the watch is seen here,
    // and one that appears later raises an event. In the other order it could slip in between.
    bool found = std::filesystem::exists(file);
    while (!found && std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd events[] = {{watch, POLLIN, 0}, {child.Ended(), POLLIN, 0}};
        // The cast rounds down, so with 0.4 ms left the timeout would be 0 and the loop would
        // spin; adding 1 avoids that. An event on the child means that it has ended, and then
        // found stays false.
        if (poll(events, 2, static_cast<int>(left.count()) + 1) <= 0 || events[1].revents) break;
        char drained[4096];
        // The events themselves are not read: other files in the folder, such as the database,
        // raise them too. They only wake the loop, and the check that follows decides.
        while (read(watch, drained, sizeof drained) > 0) {}
        found = std::filesystem::exists(file);
    }
    close(watch);
    return found;
}

TEST(Executable, WritesItsClientConfigAnswersAndStopsCleanly) {
    ScratchFolder folder;
    const std::filesystem::path database = folder.Path() / "server.db";
    const std::filesystem::path clientConfig = folder.Path() / "client.json";
    const std::filesystem::path serverConfig = folder.Path() / "server.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts. Only the key is set; finding it in the client config shows that the file was
    // read.
    std::ofstream(serverConfig) << R"({"secret_key": "processSecret016"})";

    // The test asks for port 0 and later takes the port to call from the config the process
    // writes.
    Child server({SKIJUMP_TESTSERVER, "--db", database.string(), "--config", serverConfig.string(), "--http-port", "0",
                  "--match-port", "0", "--client-config", clientConfig.string()});
    ASSERT_TRUE(server.Started());
    // The client config is the sign that the server can be called, and a child that exits early
    // ends the wait at once.
    ASSERT_TRUE(WaitForFile(clientConfig, server));

    std::ifstream in(clientConfig);
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    EXPECT_EQ(config["secret_key"], "processSecret016");
    EXPECT_EQ(config["match_port"], 0);
    httplib::Client client(config["host"].get<std::string>(), config["http_port"].get<int>());
    const std::string path = std::string(BasePath) + std::string(Scripts::DuelPlayersCount) + "?build_index=1";
    const httplib::Result reply = client.Post(path.c_str(), "myField=myData", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, Reply::Lines({{"0", "0", "0", "0", "0"}}));

    // The result is an optional, so a timeout or death by a signal fails this comparison as well
    // as another exit status. The process must be gone before its database is opened below.
    EXPECT_EQ(server.Terminate(), 0);
    const Database file(database);
    const std::vector<RequestLogRow> rows = file.Transaction([](Connection& db) { return RequestLogRows(db); });
    // The single row is the one POST above, read back from the file by another process.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].script, Scripts::DuelPlayersCount);
}

TEST(Executable, ServesHttpsWithTheCertificateItIsGiven) {
    ScratchFolder folder;
    // The test is its own certificate authority: it issues the server's certificate here, and the
    // client below is told to trust that authority.
    const TestIdentity authority = MakeTestAuthority("Skijump Process Test Authority");
    const TestCertificateFiles files =
        WriteTestCertificateFiles(folder.Path(), "server", authority, IssueServerIdentity(authority));
    const std::filesystem::path clientConfig = folder.Path() / "client.json";
    Child server({SKIJUMP_TESTSERVER, "--db", (folder.Path() / "server.db").string(), "--client-config",
                  clientConfig.string(), "--tls-cert", files.certificate.string(), "--tls-key", files.key.string(),
                  "--tls-ca", files.authority.string()});
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(WaitForFile(clientConfig, server));

    std::ifstream in(clientConfig);
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object());
    EXPECT_EQ(config["scheme"], "https");
    EXPECT_EQ(config["ca_file"], files.authority.string());
    httplib::SSLClient client(config["host"].get<std::string>(), config["http_port"].get<int>());
    client.set_ca_cert_path(files.authority.c_str());
    // With verification on, the request fails unless the server presents a certificate that leads
    // back to the test authority; a status of 200 therefore proves more than an encrypted
    // connection.
    client.enable_server_certificate_verification(true);
    const std::string path = std::string(BasePath) + std::string(Scripts::DuelPlayersCount) + "?build_index=1";
    const httplib::Result reply = client.Post(path.c_str(), "myField=myData", "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(server.Terminate(), 0);
}

TEST(Executable, RefusesABadCommandLine) {
    ScratchFolder folder;
    const std::string database = (folder.Path() / "server.db").string();
    const std::string missing = (folder.Path() / "missing.pem").string();
    // In turn: no database, an option without its value, a port that is no number, an unknown
    // option and a config file that does not exist. The TLS cases name a missing file, first one
    // option at a time and then certificate and key together.
    const std::vector<std::vector<std::string>> cases = {
        {SKIJUMP_TESTSERVER},
        {SKIJUMP_TESTSERVER, "--db"},
        {SKIJUMP_TESTSERVER, "--db", database, "--http-port", "http"},
        {SKIJUMP_TESTSERVER, "--db", database, "--port", "0"},
        {SKIJUMP_TESTSERVER, "--db", database, "--config", (folder.Path() / "missing.json").string()},
        {SKIJUMP_TESTSERVER, "--db", database, "--tls-cert", missing},
        {SKIJUMP_TESTSERVER, "--db", database, "--tls-key", missing},
        {SKIJUMP_TESTSERVER, "--db", database, "--tls-ca", missing},
        {SKIJUMP_TESTSERVER, "--db", database, "--tls-cert", missing, "--tls-key", missing},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments.size());
        Child server(arguments);
        ASSERT_TRUE(server.Started());
        const std::optional<int> status = server.ExitStatus();
        // Nothing here means that the process kept running past the wait or died from a signal.
        // Neither is a refusal, so a non-zero status alone would not be enough.
        ASSERT_TRUE(status);
        EXPECT_NE(*status, 0);
    }
}

}  // namespace
