/*
 * Cuts a reply into records and these into fields with the same splitter, SplitRecords, at both
 * levels. Nothing is copied but views, so the reply has to outlive the results.
 */
#include "online/replies/reply_records.h"

#include <algorithm>

std::vector<std::string_view> SplitRecords(std::string_view reply, char separator) {
    std::vector<std::string_view> records;
    // One more than the separators: "a,b," split on the comma gives "a", "b" and an empty last
    // piece.
    records.reserve(static_cast<size_t>(std::count(reply.begin(), reply.end(), separator)) + 1);
    size_t start = 0;
    for (size_t at; (at = reply.find(separator, start)) != std::string_view::npos; start = at + 1)
        records.push_back(reply.substr(start, at - start));
    records.push_back(reply.substr(start));
    return records;
}

ReplyFields SplitFields(std::string_view record, char fieldSeparator) {
    ReplyFields fields = SplitRecords(record, fieldSeparator);
    // back() is valid because SplitRecords gives at least one piece. Only one CR is dropped.
    if (fields.back().ends_with('\r')) fields.back().remove_suffix(1);
    return fields;
}

std::vector<ReplyFields> ReadRecords(std::string_view reply, char separator) {
    const std::vector<std::string_view> texts = SplitRecords(reply, separator);
    std::vector<ReplyFields> records;
    records.reserve(texts.size());
    for (std::string_view record : texts) records.push_back(SplitFields(record));
    return records;
}

bool HasKey(const ReplyFields& record, std::string_view key) { return !record.empty() && record[0] == key; }
