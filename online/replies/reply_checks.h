// What every reply handler checks before it trusts a reply: that the text can be a reply at all
// (its size, UTF-8, no control bytes besides the separators, not a web server's HTML page) and
// that a record's field 0 has the shape of a key. A handler that finds a reply broken logs why and
// stores nothing of it, so a cut or garbled reply never leaves half of its values behind.
#pragma once

#include "online/replies/reply_records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why `reply` cannot be read, or nothing when it can: longer than `largest` bytes, not UTF-8, a
// control byte other than NUL, TAB, LF and CR, or an HTML page (its first character other than
// white space is "<").
std::optional<std::string_view> UnreadableReply(std::string_view reply, size_t largest);
// Logs "<what> REPLY REFUSED: <why>", the one line every handler writes for a reply it drops.
void LogRefusedReply(std::string_view what, std::string_view why);
// UnreadableReply, logged; true when the reply can be read.
bool ReplyReadable(std::string_view reply, size_t largest, std::string_view what);
// An upper-case word of letters, digits and "_" followed by a colon: "SR_ID:", "R:".
bool IsKeyField(std::string_view field);
// A decimal integer of the int range; white space around it and a sign are allowed.
std::optional<int> ReadInt(std::string_view field);
// The empty record that two separators in a row leave, which matches no key.
bool IsEmptyRecord(const ReplyFields& record);

// Runs `fault` (a record to why it cannot be read, or nothing) over every record but the empty
// ones. The first fault is logged as that record's and ends the reading: false.
template <typename Fault>
bool EveryRecordReads(const std::vector<ReplyFields>& records, std::string_view what, Fault fault) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (IsEmptyRecord(records[i])) continue;
        const std::optional<std::string> why = IsKeyField(records[i][0]) ? fault(records[i]) : "no key";
        if (why) {
            LogRefusedReply(what, "record " + std::to_string(i) + ": " + *why);
            return false;
        }
    }
    return true;
}
