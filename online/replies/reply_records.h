// Area online/replies: reading the server's replies: records, fields, key lookups and the outcome
// passed to a request's callback.
// Reply records: a reply is records split on one character (NUL or LF, as each script says), each
// record fields split on TAB, field 0 its key ("SR_ID:"). Empty records keep their place and match
// no key. A CR left at the end of a record's last field by a CR LF line end is dropped. Replies
// that carry HTML line breaks go through HelperFunctions::ReplaceBRwithNewline before splitting.
// The views point into the reply text, which the caller keeps while it reads them.
#pragma once

#include <string_view>
#include <vector>

using ReplyFields = std::vector<std::string_view>;

// Never empty: a reply without the separator is one record.
std::vector<std::string_view> SplitRecords(std::string_view reply, char separator);
ReplyFields SplitFields(std::string_view record, char fieldSeparator = '\t');
std::vector<ReplyFields> ReadRecords(std::string_view reply, char separator);
// Field 0 is the whole key, colon included: "SR_ID:" is not "XSR_ID:" nor "SR_ID: ".
bool HasKey(const ReplyFields& record, std::string_view key);
