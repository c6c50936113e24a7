// The online hills' scripts (folder "online/"). hills_view.php answers one page of five listed
// hills as NUL-ended rows of name, id, HS, creator, rating (0..1) and downloads. get_hill.php
// answers a hill's file XML-escaped, or an empty body for a hill that is not listed; a download
// to keep (isDownload=True, with the player's uid) uses a payment of HillPrice and counts in the
// hill's downloads, and without one it answers "RES:\t0\tno-payment", which no hill file starts
// with. add_hill.php takes a hill file of at most HillFileMaxBytes that the game's own reader
// reads, under a name of at most 32 letters, digits, spaces, points and dashes, signed with the
// name and the uid; an upload uses a payment of HillPrice and at most UploadsPerDay are taken a
// day, while a report (report=1) is only kept. delete_hill.php removes a hill for its creator on
// the device of the creator's account alone. rate_hill.php keeps one vote of -1 or 1 per
// registered player and hill, a new one replacing the old, reads with 0, and answers the vote it
// holds. Uploads and deletes answer "RES:\t1\t-" or "RES:\t0\t<reason>".
#pragma once

#include "server/scripts/script.h"

#include <cstddef>
#include <cstdint>

namespace LocalServer {

constexpr int64_t HillPrice = 500;
// A venue with one hill is some 770 KB of hill file, so a smaller bound would refuse every venue
// the creator makes; the request's own cap (2 MiB of form text) bounds what arrives anyway.
constexpr size_t HillFileMaxBytes = 1024 * 1024;
constexpr int64_t UploadsPerDay = 10;

ScriptAnswer ViewHills(const ScriptContext& context);
ScriptAnswer GetHill(const ScriptContext& context);
ScriptAnswer AddHill(const ScriptContext& context);
ScriptAnswer DeleteHill(const ScriptContext& context);
ScriptAnswer RateHill(const ScriptContext& context);

}  // namespace LocalServer
