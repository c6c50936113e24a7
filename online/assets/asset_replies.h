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
