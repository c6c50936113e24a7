// The asset store's shelf: the competitor lists (and later the other kinds) players shared. A row
// keeps the asset as the server checked it, so that a download serves what was read, not what was
// sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct AssetRow {
    int64_t id = 0;
    int64_t type = 0;
    std::string name{};
    std::string descr{};
    std::string authorUid{};
    std::string authorName{};
    std::string data{};
    int64_t downloads = 0;
    int64_t at = 0;
    // The number of entries of the list's "SJP_list", as read from `data`; never written.
    int64_t profiles = 0;
};

constexpr int AssetPageRows = 10;

struct AssetPageQuery {
    int64_t page = 0;
    // Only the assets of this author when set; every asset otherwise.
    std::optional<std::string> authorUid{};
    // A part of the name; empty for every name.
    std::string nameText{};
};

// The new asset's id; `row.id` is ignored.
int64_t InsertAsset(Connection& db, const AssetRow& row);
std::optional<AssetRow> FindAsset(Connection& db, int64_t id);
// Every asset by id.
std::vector<AssetRow> AllAssets(Connection& db);
void CountAssetDownload(Connection& db, int64_t id);
// One page, newest first, without the assets' data.
std::vector<AssetRow> AssetPage(Connection& db, const AssetPageQuery& query);

}  // namespace LocalServer
