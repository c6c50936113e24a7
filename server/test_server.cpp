/*
 * Runs the game's server inside the process, over HTTP or HTTPS on the loopback address, with its
 * database, rules and clock held by the TestServer itself. Start builds a Listener, binds its port
 * and serves requests on a thread of its own; Stop takes that down again, and `listener_` being
 * set marks the time between. The Seed, Put and Read methods work on the tables directly, one
 * transaction per call, and don't need a running listener. Other setters go to the controls or the
 * lobby instead of the database.
 */
#include "server/test_server.h"

#include "engine/core/assert.h"
#include "server/config/certificate_host.h"
#include "server/http/script_routes.h"
#include "server/tables/payment_refunds.h"
#include "server/tournaments/tournament_payout.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

namespace LocalServer {

namespace {

// Loopback: just programs on the same machine can connect.
constexpr const char* Host = "127.0.0.1";
// The client's own cap is lower than any payload the scripts take; more is refused unread.
constexpr size_t PayloadMaxLength = 2 * 1024 * 1024;
// The number of requests handled at the same time; more of them wait in the pool's queue.
constexpr size_t WorkerThreads = 8;
// cpp-httplib listens with a backlog of 5: many requests sent at once, as a home screen's timers
// send them, would wait a second for the kernel to retry the ones past it.
constexpr int ListenBacklog = 128;

}  // namespace

// What lives for one run, from Start to Stop. Members are destroyed in reverse order, so `http`,
// whose routes were given `state`, goes before it. The thread has to be joined first: destroying a
// joinable std::thread ends the process.
struct TestServer::Listener {
    Listener(TestServer& owner, std::unique_ptr<httplib::Server> server)
        : state{owner.database_, owner.config_, owner.controls_, owner.lobby_, owner.clock_}, http(std::move(server)) {}

    ServerState state;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    // Set by the thread once the serving loop has returned. Start watches it as well as
    // is_running(), or it would wait forever for a loop that failed at once. It is atomic because
    // two threads use it.
    std::atomic<bool> ended = false;
};

// Takes the database file but opens no port, so tables can be filled and the wallet rules set
// before Start.
TestServer::TestServer(const std::filesystem::path& databaseFile, ServerConfig config)
    : config_(std::move(config)), database_(databaseFile) {}

// Joins the serving thread if one still runs; after an earlier Stop this does nothing.
TestServer::~TestServer() { Stop(); }

// Port 0 picks a free port. False means that the certificate, the key or the port could not be
// used; `listener_` is then still empty, so Start may be called again.
bool TestServer::Start(int httpPort, const std::optional<TlsFiles>& tls) {
    SKIJUMP_ASSERT(!listener_);
    ClientAddress address;
    std::unique_ptr<httplib::Server> server;
    if (tls) {
        // The client is told the name in the certificate, since a TLS client compares the two. The
        // socket is bound to Host all the same.
        const std::optional<std::string> host = CertificateHost(tls->certificate);
        if (!host) return false;
        server = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str());
        // False when httplib could not set up TLS with the certificate and key.
        if (!server->is_valid()) return false;
        address.scheme = "https";
        address.host = *host;
        // Read by the game from a folder of its own.
        if (!tls->authority.empty()) address.caFile = std::filesystem::absolute(tls->authority);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // Kept in a local until the server runs, so that an early return frees it and leaves the
    // TestServer stopped.
    auto listener = std::make_unique<Listener>(*this, std::move(server));
    httplib::Server& http = *listener->http;
    // httplib calls this when its loop starts and deletes the queue itself, hence the bare `new`.
    http.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    http.set_payload_max_length(PayloadMaxLength);
    // A reply's headers and body go out in two writes; held back for the first one's
    // acknowledgement, the body would wait out the client's delayed acknowledgement.
    http.set_tcp_nodelay(true);
    // Added before the thread starts, as the workers read the routes without a lock.
    AddScriptRoutes(http, listener->state);
    int listening = -1;
    // The way to get at httplib's socket, which is needed for the second listen() below. Setting a
    // callback replaces the default options, so it applies them itself. It runs during the bind,
    // while the captured local still exists.
    http.set_socket_options([&listening](int socketId) {
        httplib::default_socket_options(socketId);
        listening = socketId;
    });
    // Both ways of binding end in one number: the port found for 0, the asked one on success, -1
    // on failure. With 8080 the result is 8080 or -1.
    const int port = httpPort == 0 ? http.bind_to_any_port(Host) : (http.bind_to_port(Host, httpPort) ? httpPort : -1);
    if (port <= 0) return false;
    // Listening again on the bound socket widens its backlog.
    if (listening >= 0) listen(listening, ListenBacklog);
    // The counterpart of Interrupt in Stop, needed because a stopped server can be started again.
    // It comes before the thread can serve a first request.
    controls_.Resume();
    // Refers to the Listener on the heap, not to the local pointer, so moving the pointer into
    // `listener_` below leaves the reference valid.
    listener->thread = std::thread([&l = *listener] {
        l.http->listen_after_bind();
        l.ended = true;
    });
    // httplib's stop() does nothing before its loop has started, and the loop would then never end.
    while (!http.is_running() && !listener->ended) std::this_thread::yield();
    listener_ = std::move(listener);
    // Started after the last early return, so a failed Start leaves no refunds running.
    refunds_.Start();
    address.httpPort = port;
    address_ = address;
    httpPort_ = port;
    return true;
}

// Does nothing when not running, so it may be called twice. The order matters: the controls are
// interrupted before the join, which waits for the requests in hand, and the listener is freed
// after it, because the thread and the handlers use it until then.
void TestServer::Stop() {
    if (!listener_) return;
    controls_.Interrupt();
    refunds_.Stop();
    listener_->http->stop();
    listener_->thread.join();
    listener_.reset();
    httpPort_ = 0;
}

// Needs a running server: `address_` is filled in by Start, and after a Stop it would still hold
// the address of the former run.
bool TestServer::WriteClientConfig(const std::filesystem::path& file, std::string& problem) const {
    SKIJUMP_ASSERT(listener_);
    return WriteClientConfigFile(file, config_, address_, problem);
}

void TestServer::SetGameData(std::string_view key, std::string_view value) {
    database_.Transaction([&](Connection& db) { PutGameData(db, key, value); });
}

void TestServer::PutTile(const Tile& tile) {
    // The qualified name reaches the table function; a plain PutTile here would find this method
    // instead. The other methods that share a name with a table function do the same.
    database_.Transaction([&](Connection& db) { LocalServer::PutTile(db, tile); });
}

void TestServer::PutBanner(const Banner& banner) {
    database_.Transaction([&](Connection& db) { LocalServer::PutBanner(db, banner); });
}

void TestServer::AddPrefsOverride(const PrefsOverride& prefsOverride) {
    database_.Transaction([&](Connection& db) { LocalServer::AddPrefsOverride(db, prefsOverride); });
}

void TestServer::PutAward(const Award& award) {
    database_.Transaction([&](Connection& db) { LocalServer::PutAward(db, award); });
}

void TestServer::SetCtCodeOwner(std::string_view code, std::string_view ownerUid) {
    database_.Transaction([&](Connection& db) { PutCtCodeOwner(db, code, ownerUid); });
}

void TestServer::SetDuelCounts(const DuelCounts& counts) { lobby_.Set(counts); }

void TestServer::SetStatus(std::string_view script, int status) { controls_.SetStatus(script, status); }

void TestServer::SetEmptyReply(std::string_view script, bool empty) { controls_.SetEmptyReply(script, empty); }

void TestServer::SetReplyDelay(std::string_view script, std::chrono::milliseconds delay) {
    controls_.SetDelay(script, delay);
}

void TestServer::SetProbeFails(bool fails) { controls_.SetProbeFails(fails); }

void TestServer::SetHandshakeRules(const HandshakeRules& rules) { controls_.SetHandshakeRules(rules); }

void TestServer::SetHandshakeFault(HandshakeFault fault) { controls_.SetHandshakeFault(fault); }

void TestServer::PutAccount(const AccountRow& account) {
    database_.Transaction([&](Connection& db) { LocalServer::PutAccount(db, account); });
}

std::vector<RequestLogRow> TestServer::RequestLog() const {
    return database_.Transaction([](Connection& db) { return RequestLogRows(db); });
}

// Account, wallet and first history row are written in one transaction, so a request can't meet
// the account without its wallet.
void TestServer::SeedAccount(const AccountRow& account, const WalletRow& wallet) {
    database_.Transaction([&](Connection& db) {
        LocalServer::PutAccount(db, account);
        WalletRow owned = wallet;
        // The account's uid wins over the one in `wallet`, so a test may leave that one empty.
        owned.uid = account.uid;
        PutWallet(db, owned);
        // Gives the starting version its history row and state hash, as each later change does for
        // its own. The amount is 0, so it adds nothing to sums over the history.
        AppendWalletVersion(db, owned, {"seed", 0, 0, ""}, clock_.Now());
    });
}

std::optional<WalletRow> TestServer::ReadWallet(std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return FindWallet(db, uid); });
}

void TestServer::IssueSessionKey(std::string_view uid, std::string_view key) {
    database_.Transaction([&](Connection& db) { LocalServer::IssueSessionKey(db, uid, key, clock_.Now()); });
}

int64_t TestServer::SeedPayment(std::string_view uid, int64_t amount, std::string_view txid) {
    return database_.Transaction([&](Connection& db) { return AddPayment(db, uid, amount, txid, clock_.Now()); });
}

std::vector<PaymentRow> TestServer::ReadPayments(std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return PaymentsOf(db, uid); });
}

// Makes one pass at once on the caller's thread, with `clock_` deciding what is due, so a test
// need not wait for `refunds_`.
int TestServer::RunRefunds() {
    return database_.Transaction([&](Connection& db) { return RefundDuePayments(db, clock_.Now()); });
}

// As RunRefunds, for the prizes, whose rules come from the configuration.
int TestServer::RunTournamentPayouts() {
    return database_.Transaction(
        [&](Connection& db) { return PayDueTournamentPrizes(db, clock_.Now(), config_.tournamentPrizes); });
}

std::vector<CtCodeRow> TestServer::ReadCtCodes(std::string_view ownerUid) const {
    return database_.Transaction([&](Connection& db) { return CtCodesOf(db, ownerUid); });
}

int64_t TestServer::PutInventoryItem(const InventoryRow& item) {
    return database_.Transaction([&](Connection& db) { return LocalServer::PutInventoryItem(db, item); });
}

void TestServer::PutUserInfo(const UserInfoRow& info) {
    database_.Transaction([&](Connection& db) { LocalServer::PutUserInfo(db, info); });
}

std::vector<GrantRow> TestServer::ReadGrants(std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return GrantsOf(db, uid); });
}

void TestServer::PutScore(const ScoreRow& row) {
    database_.Transaction([&](Connection& db) { LocalServer::PutScore(db, row); });
}

std::vector<ScoreRow> TestServer::ReadScores(std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return ScoresOf(db, uid); });
}

void TestServer::PutRecord(const RecordRow& row) {
    database_.Transaction([&](Connection& db) { LocalServer::PutRecord(db, row); });
}

std::vector<RecordRow> TestServer::ReadRecords(std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return RecordsOf(db, uid); });
}

int64_t TestServer::SeedChatMessage(const ChatRow& message) {
    return database_.Transaction([&](Connection& db) { return InsertChatMessage(db, message); });
}

// PutAccount takes a whole row, so the account is read, changed in one member and written back, in
// one transaction so that no other write falls between. An unknown uid changes nothing and is not
// reported.
void TestServer::SetChatBan(std::string_view uid, bool banned) {
    database_.Transaction([&](Connection& db) {
        std::optional<AccountRow> account = FindAccount(db, uid);
        if (!account) return;
        account->banChat = banned;
        LocalServer::PutAccount(db, *account);
    });
}

std::vector<ChatRow> TestServer::ReadChat() const {
    return database_.Transaction([](Connection& db) { return ChatMessages(db); });
}

// Allowed only while stopped, since the listener's state is built from `config_` and requests are
// served on other threads.
void TestServer::SetWalletRules(const WalletRules& rules) {
    SKIJUMP_ASSERT(!listener_);
    config_.wallet = rules;
}

// A createdAt of 0 stands for now by the server's clock; another value is kept, so a test can make
// an old hill. The parameter is a copy because of this.
int64_t TestServer::SeedHill(HillRow hill) {
    if (hill.createdAt == 0) hill.createdAt = clock_.Now();
    return database_.Transaction([&](Connection& db) { return InsertHill(db, hill); });
}

// One transaction for the whole list instead of one for each hill. The loop copies each row to
// fill in a missing time without touching the caller's list.
void TestServer::SeedHills(const std::vector<HillRow>& hills) {
    database_.Transaction([&](Connection& db) {
        for (HillRow hill : hills) {
            if (hill.createdAt == 0) hill.createdAt = clock_.Now();
            InsertHill(db, hill);
        }
    });
}

std::vector<HillRow> TestServer::ReadHills() const {
    return database_.Transaction([](Connection& db) { return AllHills(db); });
}

std::vector<HillVoteRow> TestServer::ReadHillVotes(int64_t hillId) const {
    return database_.Transaction([&](Connection& db) { return VotesOf(db, hillId); });
}

std::vector<HillReportRow> TestServer::ReadHillReports() const {
    return database_.Transaction([](Connection& db) { return AllHillReports(db); });
}

// Here the time that 0 leaves to the clock is `at`.
int64_t TestServer::SeedAsset(AssetRow asset) {
    if (asset.at == 0) asset.at = clock_.Now();
    return database_.Transaction([&](Connection& db) { return InsertAsset(db, asset); });
}

std::vector<AssetRow> TestServer::ReadAssets() const {
    return database_.Transaction([](Connection& db) { return AllAssets(db); });
}

// Fills in createdAt as SeedHill does. The tid in the row is ignored; the returned one is what the
// hills, players and results have to use.
int64_t TestServer::SeedTournament(TournamentRow tournament) {
    if (tournament.createdAt == 0) tournament.createdAt = clock_.Now();
    return database_.Transaction([&](Connection& db) { return InsertTournament(db, tournament); });
}

void TestServer::SeedTournamentHill(TournamentHillRow hill) {
    database_.Transaction([&](Connection& db) { PutTournamentHill(db, hill); });
}

std::optional<TournamentRow> TestServer::ReadTournament(int64_t tid) const {
    return database_.Transaction([&](Connection& db) { return FindTournament(db, tid); });
}

std::optional<TournamentHillRow> TestServer::ReadTournamentHill(int64_t tid, int64_t hid) const {
    return database_.Transaction([&](Connection& db) { return FindTournamentHill(db, tid, hid); });
}

std::vector<TournamentPlayerRow> TestServer::ReadTournamentPlayers(int64_t tid) const {
    return database_.Transaction([&](Connection& db) { return TournamentPlayers(db, tid); });
}

// Writes the player's row directly, without looking at password, tickets or limits; fee and
// payment id stay 0. Joining a second time keeps the first row, with its name and time.
void TestServer::JoinTournamentAs(int64_t tid, std::string_view uid, std::string_view name) {
    database_.Transaction([&](Connection& db) {
        InsertTournamentPlayer(
            db, {.tid = tid, .uid = std::string(uid), .name = std::string(name), .joinedAt = clock_.Now()});
    });
}

// The row is stored as given: unlike in SeedAsset, an `at` of 0 is not replaced by the clock's
// time.
void TestServer::SeedTournamentResult(const TournamentResultRow& result) {
    database_.Transaction([&](Connection& db) { PutTournamentResult(db, result); });
}

std::vector<TournamentResultRow> TestServer::ReadTournamentResults(int64_t tid, int64_t cid) const {
    return database_.Transaction([&](Connection& db) { return CompetitionResults(db, tid, cid); });
}

int64_t TestServer::ReadPaidBought(int64_t tid, int64_t cid, std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return PaidBought(db, tid, cid, uid); });
}

std::vector<InventoryRow> TestServer::ReadInventory(std::string_view uid) const {
    return database_.Transaction([&](Connection& db) { return UnredeemedItems(db, uid); });
}

}  // namespace LocalServer
