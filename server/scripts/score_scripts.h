// The score summary and the leaderboard pages. leaderboard/addScore.php is signed with the MD5 of
// the name and the score text followed by the secret; a signed summary replaces the player's and
// is answered with the player's place on RECORDS and the number of players there ("15\t2000").
// A player banned from the rankings is kept with the score 0; a score past the sum of the built-in
// hills' record bounds is kept as refused, out of the leaderboards. leaderboard/getScores.php
// answers page `page` (from 0) of the leaderboard `resultsType` (RECORDS 0, RATING 1, COINS 2,
// JUMPS 3) as LF lines "name\tlevel\tvalue\tuid", best first, ten to a page.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer AddScore(const ScriptContext& context);
ScriptAnswer GetScores(const ScriptContext& context);

}  // namespace LocalServer
