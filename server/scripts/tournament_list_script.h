// tc/user/viewAll.php: one page of the custom tournaments still to be played or running, newest
// first, TournamentPageRows a page. owned=1 lists the uid's own (those it created), customFilter a
// part of the name in any letter case. The page is the segment "CODEijugebeqi:" of the reply (whose
// segments the game divides at backslash + "a"; this one has no other); the segment's pieces end at
// NUL, the first being its header, each of the others a row of ten TAB fields: tid, asset type 2, name, description, creator's name,
// start (UTC), players joined, tickets, competitions and the whole join fee.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

constexpr int TournamentPageRows = 10;
constexpr const char* TournamentPageHeader = "CODEijugebeqi:";

ScriptAnswer ViewTournaments(const ScriptContext& context);

}  // namespace LocalServer
