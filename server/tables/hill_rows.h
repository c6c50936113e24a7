// The online hills: the catalogue of venues players uploaded, with one vote per player and hill,
// and the reports of faulty hills. A deleted hill keeps its row (its uploads still count against
// the day's allowance) but is never listed or served again. Each hill carries its vote counts and
// its rating, kept up to date by every vote, so that a page ordered by rating reads an index
// instead of counting the votes of every hill.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct HillRow {
    int64_t id = 0;
    std::string name{};
    std::string creatorUid{};
    std::string creatorName{};
    int64_t kPoint = 0;
    int64_t hs = 0;
    double version = 0;
    // The hill file as uploaded.
    std::string xml{};
    int64_t downloads = 0;
    int64_t createdAt = 0;
    int64_t deletedAt = 0;  // 0 while listed
    int64_t ups = 0;
    int64_t downs = 0;
    // The share of +1 among the votes that are not 0; 0 without such votes.
    double rating = 0;
};

struct HillVoteRow {
    int64_t hillId = 0;
    std::string uid{};
    int64_t vote = 0;
};

// A report names no catalogue hill: it carries the reporter's own copy of the faulty venue.
struct HillReportRow {
    std::string uid{};
    std::string name{};
    std::string xml{};
    int64_t at = 0;
};

// The catalogue's lists, by the browser's filter index.
enum class HillFilter { BEST = 0, NEW = 1, YOURS = 2, LIKE = 3, DISLIKE = 4, NO_VOTE = 5, MOST_DOWNLOADED = 6 };
constexpr int HillFilterCount = 7;
constexpr int HillPageRows = 5;

struct HillPageQuery {
    int64_t page = 0;
    HillFilter filter = HillFilter::BEST;
    // A part of the name; empty for every name.
    std::string nameText{};
    // -1 leaves that side open; otherwise lowest <= HS < highest.
    int64_t hsLowest = -1;
    int64_t hsHighest = -1;
    // Whose hills and votes YOURS, LIKE, DISLIKE and NO VOTE mean.
    std::string uid{};
};

// The new hill's id; `row.id` is ignored.
int64_t InsertHill(Connection& db, const HillRow& row);
// A hill that is still listed.
std::optional<HillRow> FindListedHill(Connection& db, int64_t id);
// Every hill, deleted ones too, by id.
std::vector<HillRow> AllHills(Connection& db);
// How many hills `uid` uploaded at `since` or later, deleted ones included.
int64_t UploadsSince(Connection& db, std::string_view uid, int64_t since);
void MarkHillDeleted(Connection& db, int64_t id, int64_t now);
void CountDownload(Connection& db, int64_t id);
// One page of listed hills, without their files.
std::vector<HillRow> HillPage(Connection& db, const HillPageQuery& query);

// The vote of `uid` on the hill; 0 when there is none.
int64_t VoteOf(Connection& db, int64_t hillId, std::string_view uid);
// Sets the one vote of `uid` on the hill, replacing an older one, and the hill's counts and rating.
void PutVote(Connection& db, int64_t hillId, std::string_view uid, int64_t vote);
std::vector<HillVoteRow> VotesOf(Connection& db, int64_t hillId);

void AddHillReport(Connection& db, const HillReportRow& row);
std::vector<HillReportRow> AllHillReports(Connection& db);

}  // namespace LocalServer
