// Reply: the one place that frames a script's answer. A record is a list of fields joined by TAB,
// usually led by its key ("SR_ID:"); records are joined by the script's separator, NUL or LF. The
// separators only ever go between records and fields, never after the last, and a field is sent as
// it is: one that holds a separator splits on the client's side. Scripts and tests both build
// replies here, so no one writes a control character by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalServer::Reply {

using Record = std::vector<std::string>;

constexpr char Nul = '\0';
constexpr char Lf = '\n';
constexpr char Tab = '\t';

std::string Records(char separator, const std::vector<Record>& records);
// LF lines of TAB fields; one line is a plain TAB list.
std::string Lines(const std::vector<Record>& lines);
// A stored file sent as character data: its markup characters as entities, which the game's HTML
// and XML readers both turn back.
std::string Escaped(std::string_view text);

}  // namespace LocalServer::Reply
