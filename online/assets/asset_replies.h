// Reading the asset store's replies. A download is the asset with its markup as HTML character
// references, decoded first; a players list is then read by the game's own list reader, with its
// limits, and a list the reader refuses or that holds no profile is no list. A list row is the
// server's TAB fields, kept only with the field count its kind needs.
#pragma once

#include "competition/lists/competitor_lists.h"
#include "online/assets/asset_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The named references of HTML's markup characters and the space, and every numeric one
// ("&#39;", "&#x27;"); a reference that names nothing stays as it is.
std::string DecodeHtmlEntities(std::string_view text);

std::optional<SkiJumpersList> ReadDownloadedList(std::string_view reply);

struct AssetListRow {
    std::string id{};
    int type = 0;
    std::string name{};
    std::string description{};
    std::string author{};
    std::string typeLabel{};
    // "x" + downloads for a list, "[a/b]" for a tournament; empty for the others (the template's).
    std::string downloads{};
    // A tournament's join fee.
    int cost = 0;
};

// Nothing for a row with fewer than 8 fields, a players list without exactly 8 and a tournament
// without exactly 10.
std::optional<AssetListRow> ReadAssetListRow(std::string_view row);

// The rows of a tournaments page: the pieces (at NUL) after the header of the first segment (at
// backslash + "a") led by exactly "CODEijugebeqi:"; nothing without such a segment.
std::optional<std::vector<std::string>> ReadTournamentPage(std::string_view reply);

// A tournament's joining: the ids of every tournament the player has joined, and the server's
// reasons when it refused ("TID:" and "ERR:" records at NUL, in reply order).
struct TournamentJoinReply {
    std::vector<std::string> joined{};
    std::vector<std::string> errors{};
};
TournamentJoinReply ReadTournamentJoin(std::string_view reply);
