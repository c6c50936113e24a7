// The XML payloads of the records scripts, as the game's serializer writes them: the player's
// records (ArrayOfRecordData, one RecordData per hill with one element per field) and the hills
// asked about (ArrayOfHill_IDS, one Hill_IDS per venue with its CID and the int elements of its
// HIDs). The declaration and namespace attributes are the writer's own and are not looked at.
// Both read all or nothing: a text that is not such a document, or a number that does not parse,
// refuses the payload whole. The number texts of the replies are made here too.
#pragma once

#include "server/tables/record_rows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LocalServer {

// Each record with its hill and fields; the uid is the request's and refused is left false.
std::optional<std::vector<RecordRow>> ReadRecordsPayload(std::string_view xml);
// The (CID, HID) pairs in the payload's order.
std::optional<std::vector<std::pair<int64_t, int64_t>>> ReadHillPicksPayload(std::string_view xml);

// A decimal number text; nothing for anything else, or for one that is not finite.
std::optional<double> NumberOf(std::string_view text);
// The shortest text that reads back as the same float, in the C locale ("123.5", "1500").
std::string NumberText(double value);

}  // namespace LocalServer
