// get_game_data.php and get_game_data_r.php. The game data answers every game_data row as a
// "KEY:" record and every tile as a GMODE: record; the award data answers every CT-code owner as
// an "R:\tCTC" record and every award picture as an "R:\tCTD" record. Both are NUL-separated and
// take their parameters (buildIndex, uid, did) unsigned.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer GetGameData(const ScriptContext& context);
ScriptAnswer GetGameDataAwards(const ScriptContext& context);

}  // namespace LocalServer
