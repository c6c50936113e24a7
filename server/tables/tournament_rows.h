// The custom tournaments the server runs: the row of one tournament as its creator's upload was
// checked (the form itself and the columns the clock, the joining and the attempts read), the hill
// of each of its competitions, and the players who joined it. Strict servers never send the
// password to a viewer; the row keeps it for the check at joining.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

class Connection;

struct TournamentRow {
    int64_t tid = 0;
    std::string creatorUid{};
    std::string creatorName{};
    // The upload form as the server read it (the game's own reader), with `cCount` as uploaded.
    std::string formJson{};
    std::string name{};
    std::string password{};
    // The first competition's start, in seconds since 1970 on the server's clock (UTC).
    int64_t startUtc = 0;
    int64_t scDur = 0;    // minutes of one competition
    int64_t scBreak = 0;  // minutes of the break after each competition but the last
    int64_t cCount = 0;
    // The daily opening hours, "HH:mm" (UTC); equal texts (or "00:00" to "00:00") mean the whole day.
    std::string worksFrom{};
    std::string worksTo{};
    int64_t tickets = 0;
    int64_t joinFee = 0;
    int64_t joinFeeBase = 0;
    int64_t attemptsFree = 0;
    int64_t attemptsPaid = 0;
    int64_t attemptCost = 0;
    int64_t attemptQuant = 0;
    int64_t trialJumps = 0;
    int64_t rMinLevel = 0, rMaxLevel = 0, rMinRating = 0, rMaxRating = 0;
    int64_t prizePool = 0;
    std::string ctc{};
    int64_t seasonId = 0;
    int64_t paymentId = 0;
    bool isCup = false;
    int64_t tidPrev = 0;
    int64_t tidNext = 0;
    // How many competitions' prizes have been paid (the last one's payment ends the tournament).
    int64_t paidOutCids = 0;
    std::optional<int64_t> finishedAt{};
    int64_t createdAt = 0;
};

struct TournamentHillRow {
    int64_t tid = 0;
    int64_t hid = 0;
    std::string hillUid{};
    std::string name{};
    int64_t hs = 0;
    std::string creatorName{};
    std::string creatorUid{};
    std::string xml{};
};

struct TournamentPlayerRow {
    int64_t tid = 0;
    std::string uid{};
    std::string name{};
    int64_t joinedAt = 0;
    int64_t fee = 0;
    int64_t paymentId = 0;
};

// The new tournament's id; `row.tid` is ignored.
int64_t InsertTournament(Connection& db, const TournamentRow& row);
std::optional<TournamentRow> FindTournament(Connection& db, int64_t tid);
std::vector<TournamentRow> AllTournaments(Connection& db);
void UpdateTournamentPayout(Connection& db, int64_t tid, int64_t paidOutCids, std::optional<int64_t> finishedAt);

// A hill uploaded again for the same (tid, hid) replaces the one before.
void PutTournamentHill(Connection& db, const TournamentHillRow& row);
std::optional<TournamentHillRow> FindTournamentHill(Connection& db, int64_t tid, int64_t hid);
int64_t CountTournamentHills(Connection& db, int64_t tid);

// False when the player had joined already.
bool InsertTournamentPlayer(Connection& db, const TournamentPlayerRow& row);
bool HasJoined(Connection& db, int64_t tid, const std::string& uid);
std::vector<TournamentPlayerRow> TournamentPlayers(Connection& db, int64_t tid);
// The tournaments `uid` has joined, by id.
std::vector<int64_t> TournamentsJoinedBy(Connection& db, const std::string& uid);

}  // namespace LocalServer
