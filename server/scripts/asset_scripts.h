// The asset store's scripts (folder "assets_online/"), for competitor lists (asset type 1); the
// custom tournaments (types 2 and 3) are in tournament_asset_scripts.h.
// view_assets.php answers one page of AssetPageRows assets, newest first, as NUL-ended rows of id,
// type, name, description, author, upload day, downloads and the number of profiles; owned=1 lists
// the uid's own, customFilter a part of the name. get_asset.php answers a list's JSON with its
// markup characters as HTML entities; a download (isDownload=True, with the player's uid) uses a
// payment of AssetPrice and counts in the asset's downloads, and without one, or for an asset that
// is not there, it answers "RES:\t0\t<reason>", which no list starts with. add_asset.php takes a
// list the game's own reader reads whole (every profile, at most SkiJumpersList::MaximumProfiles,
// at most AssetDataMaxBytes), under a name of at most AssetNameMaxLength bytes, signed with the
// name and the uid, paid with AssetPrice; it answers "RES:\t1" or "RES:\t0\t<reason>".
#pragma once

#include "server/scripts/script.h"

#include <cstddef>
#include <cstdint>

namespace LocalServer {

constexpr int64_t PlayersListAssetType = 1;
constexpr int64_t AssetPrice = 500;
constexpr size_t AssetNameMaxLength = 64;
constexpr size_t AssetDescriptionMaxLength = 256;
// A thousand profiles of some 600 bytes of JSON each.
constexpr size_t AssetDataMaxBytes = 1024 * 1024;

ScriptAnswer ViewAssets(const ScriptContext& context);
ScriptAnswer GetAsset(const ScriptContext& context);
ScriptAnswer AddAsset(const ScriptContext& context);

}  // namespace LocalServer
