// The asset store's custom tournaments. add_asset.php of asset type 2 creates one from the upload
// form the game's own reader reads, once the game's own rules pass on the server's clock, the
// creation is switched on ("CT_A" 1) and a payment of the recomputed price is there; it answers
// "TID:\t<tid>" and "RES:\t1" as NUL records. Type 3 takes the hill of one competition (query
// "tid" and "hid") from the tournament's creator alone, read with the game's own hill reader; it
// needs no payment, the creation paid for it. Both refuse with "RES:\t0\t<reason>", and refuse
// before they use a payment, so that a refused creation's coins go back with the refund sweep.
// get_asset.php of type 2 joins a tournament: it answers a "TID:" record for every tournament the
// player holds a ticket of, and refuses with "ERR:\t<reason>", which the game shows, and
// "RES:\t0\t<reason>". A strict server checks the join password; a compat one leaves that to the
// client, which the game's own tournament data told.
#pragma once

#include "server/scripts/script.h"

#include <cstdint>
#include <string>

namespace LocalServer {

constexpr int64_t TournamentAssetType = 2;
constexpr int64_t TournamentHillAssetType = 3;

// Who sent an upload that passed the store's own checks (signature, account, name).
struct AssetUploader {
    std::string uid;
    std::string name;
    // The uploader's player name as the pages show it.
    std::string playerName;
};

ScriptAnswer AddTournament(const ScriptContext& context, const AssetUploader& uploader);
ScriptAnswer AddTournamentHill(const ScriptContext& context, const AssetUploader& uploader);
ScriptAnswer JoinTournament(const ScriptContext& context);

}  // namespace LocalServer
