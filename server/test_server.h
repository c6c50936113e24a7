// TestServer: the local stand-in for the game's online service. It answers the scripts over HTTP,
// or https with a certificate the test gives it, on 127.0.0.1 from a thread pool, keeps its rows
// in one SQLite file and logs every request. Tests embed it in process: they seed it through the
// control calls below, point the client at it with the client config file it writes, and read its
// request log. skijump-testserver runs one for a person. Scripts are named as below the base path
// ("game_data/get_game_data.php", see server/scripts/script_table.h).
#pragma once

#include "server/config/client_config_file.h"
#include "server/config/server_config.h"
#include "server/db/database.h"
#include "server/http/script_controls.h"
#include "server/lobby_counts.h"
#include "server/refund_ticker.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/asset_rows.h"
#include "server/tables/award_rows.h"
#include "server/tables/banner_rows.h"
#include "server/tables/chat_rows.h"
#include "server/tables/ct_code_rows.h"
#include "server/tables/game_data_rows.h"
#include "server/tables/hill_rows.h"
#include "server/tables/inventory_rows.h"
#include "server/tables/payment_rows.h"
#include "server/tables/prefs_override_rows.h"
#include "server/tables/record_rows.h"
#include "server/tables/request_log.h"
#include "server/tables/score_rows.h"
#include "server/tables/tournament_result_rows.h"
#include "server/tables/tournament_rows.h"
#include "server/tables/user_info_rows.h"
#include "server/tables/wallet_rows.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

// What https mode serves with: the server's certificate chain and its key (PEM files), and the
// authority that the client config tells the client to trust ("ca_file"; empty: the system's).
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
    std::filesystem::path authority;
};

class TestServer {
public:
    // Opens or creates the database file; throws DatabaseError when it cannot.
    explicit TestServer(const std::filesystem::path& databaseFile, ServerConfig config = {});
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Listens on 127.0.0.1:`httpPort` (0: a free port) until Stop(), in https mode with `tls`;
    // false when the port cannot be bound, or the certificate and key cannot be loaded together
    // or the certificate names neither 127.0.0.1 nor localhost. Requests are accepted once it
    // returns.
    bool Start(int httpPort = 0, const std::optional<TlsFiles>& tls = std::nullopt);
    // Ends a delay that a request is waiting out, and returns once every request has been answered.
    void Stop();
    // The port it listens on; 0 while stopped.
    int HttpPort() const { return httpPort_; }
    const ServerConfig& Config() const { return config_; }
    // The client config file that points the game at this server: in https mode at the host its
    // certificate names, trusting the authority of its TlsFiles. No match server listens yet, so
    // its match port is 0. False with `problem` when it cannot be written.
    bool WriteClientConfig(const std::filesystem::path& file, std::string& problem) const;

    // What the scripts answer.
    void SetGameData(std::string_view key, std::string_view value);  // key without its colon: "SR_ID"
    void PutTile(const Tile& tile);
    void PutBanner(const Banner& banner);
    void AddPrefsOverride(const PrefsOverride& prefsOverride);
    void PutAward(const Award& award);
    void SetCtCodeOwner(std::string_view code, std::string_view ownerUid);
    void SetDuelCounts(const DuelCounts& counts);

    // How they answer: a fixed status with an empty body instead of the script's work (0 ends it),
    // a 200 with an empty body, a wait before answering; and the probe answering 500.
    void SetStatus(std::string_view script, int status);
    void SetEmptyReply(std::string_view script, bool empty);
    void SetReplyDelay(std::string_view script, std::chrono::milliseconds delay);
    void SetProbeFails(bool fails);

    // The validation handshake: the builds it accepts and the clock's tolerance, a broken reply
    // for the client's tests, and an account to judge (banned, bound to a device, holding a
    // secret).
    void SetHandshakeRules(const HandshakeRules& rules);
    void SetHandshakeFault(HandshakeFault fault);
    void PutAccount(const AccountRow& account);

    std::vector<RequestLogRow> RequestLog() const;

    // Accounts and the wallets the server holds. A seeded wallet's version gets its history row,
    // so a client whose mirror holds that wallet signs a state hash the server knows.
    void SeedAccount(const AccountRow& account, const WalletRow& wallet);
    std::optional<WalletRow> ReadWallet(std::string_view uid) const;
    // The session key a handshake would have issued now, for tests that need no handshake.
    void IssueSessionKey(std::string_view uid, std::string_view key);
    // The starting wallet and the caps of self-credited coins; only while the server is stopped,
    // since the scripts read the settings unguarded.
    void SetWalletRules(const WalletRules& rules);

    // The inventory the server holds and the user cards it answers; the grants redeemed rewards
    // opened, oldest first.
    int64_t PutInventoryItem(const InventoryRow& item);
    void PutUserInfo(const UserInfoRow& info);
    std::vector<GrantRow> ReadGrants(std::string_view uid) const;

    // The score summaries and the hill records the server holds, a player's accepted row before a
    // refused one.
    void PutScore(const ScoreRow& row);
    std::vector<ScoreRow> ReadScores(std::string_view uid) const;
    void PutRecord(const RecordRow& row);
    std::vector<RecordRow> ReadRecords(std::string_view uid) const;
    // The global chat: messages stored as they are given (no checks), a player's chat ban, and the
    // board as stored, oldest first.
    int64_t SeedChatMessage(const ChatRow& message);
    void SetChatBan(std::string_view uid, bool banned);
    std::vector<ChatRow> ReadChat() const;

    // The server's time, which a test may move.
    ServerClock& Clock() { return clock_; }

    // The payment ledger and what it paid for. A seeded payment is made now on the server clock,
    // as a coins TAKE would make it, without taking the coins; a test ages it by moving the clock.
    // RunRefunds does at once what every request and the running server's tick do: it refunds
    // every due payment, and says how many.
    int64_t SeedPayment(std::string_view uid, int64_t amount, std::string_view txid = {});
    std::vector<PaymentRow> ReadPayments(std::string_view uid) const;
    int RunRefunds();
    // The same for the custom tournaments' prizes and badges: pays what fell due, and says how many
    // it gave.
    int RunTournamentPayouts();
    std::vector<CtCodeRow> ReadCtCodes(std::string_view ownerUid) const;

    // The online hills. A seeded hill is listed as it is, with its file unchecked (a hostile one
    // too), made now on the server clock unless it says when; its id.
    int64_t SeedHill(HillRow hill);
    // Many at once, in one transaction.
    void SeedHills(const std::vector<HillRow>& hills);
    std::vector<HillRow> ReadHills() const;
    std::vector<HillVoteRow> ReadHillVotes(int64_t hillId) const;
    std::vector<HillReportRow> ReadHillReports() const;

    // The asset store's shelf. A seeded asset is kept as it is, its data unchecked, made now on
    // the server clock unless it says when; its id.
    int64_t SeedAsset(AssetRow asset);
    std::vector<AssetRow> ReadAssets() const;

    // The custom tournaments. A seeded tournament, hill or player is kept as it is, unchecked; a
    // tournament is made now on the server clock unless it says when, and gets a new id. Joining
    // as a player needs no payment and no rules, only a tournament to join.
    int64_t SeedTournament(TournamentRow tournament);
    void SeedTournamentHill(TournamentHillRow hill);
    std::optional<TournamentRow> ReadTournament(int64_t tid) const;
    std::optional<TournamentHillRow> ReadTournamentHill(int64_t tid, int64_t hid) const;
    std::vector<TournamentPlayerRow> ReadTournamentPlayers(int64_t tid) const;
    void JoinTournamentAs(int64_t tid, std::string_view uid, std::string_view name);
    // A tournament in play: results stored as they are given (no checks), a competition's ranking
    // as the results pages read it, the attempts a player bought there, and a player's inventory.
    void SeedTournamentResult(const TournamentResultRow& result);
    std::vector<TournamentResultRow> ReadTournamentResults(int64_t tid, int64_t cid) const;
    int64_t ReadPaidBought(int64_t tid, int64_t cid, std::string_view uid) const;
    std::vector<InventoryRow> ReadInventory(std::string_view uid) const;

private:
    struct Listener;

    ServerConfig config_;
    Database database_;
    ScriptControls controls_;
    LobbyCounts lobby_;
    ServerClock clock_;
    RefundTicker refunds_{database_, clock_, config_.tournamentPrizes};
    std::unique_ptr<Listener> listener_;
    ClientAddress address_;
    int httpPort_ = 0;
};

}  // namespace LocalServer
