// The records scripts. records/upload_records.php keeps the player's records of the payload
// "recordsData": a record longer than 1.3 times its hill's size, or of a hill that is not built in,
// is kept as refused, out of the tables, and the request's verdict says so; empty records (no
// venue, no distance) are passed over; a player banned from the rankings has nothing kept.
// records/records.php answers the world record of every hill of the payload "hill_picks" as LF
// lines "CID\tHID\tholder\tdistance"; records/records_top10.php the ten best of each as a
// NUL-separated record per hill of LF lines: the header "CID\tHID\tdate of its newest entry",
// then "name\tdistance m\twind m/s\tuid\tdate\tversion", longest first. Hills without a record
// are left out of both.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer UploadRecords(const ScriptContext& context);
ScriptAnswer GetWorldRecords(const ScriptContext& context);
ScriptAnswer GetTopRecords(const ScriptContext& context);

}  // namespace LocalServer
