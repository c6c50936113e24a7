/*
 * Joins strings with the separators between them and turns markup characters into entities.
 * Nothing here checks a field for a separator.
 */
#include "server/http/reply.h"

namespace LocalServer::Reply {

std::string Records(char separator, const std::vector<Record>& records) {
    std::string text;
    for (size_t r = 0; r < records.size(); ++r) {
        // Records {"A","1"} and {"B"} under LF give "A", TAB, "1", LF, "B"; no records at all give
        // an empty text.
        if (r > 0) text += separator;
        for (size_t f = 0; f < records[r].size(); ++f) {
            if (f > 0) text += Tab;
            text += records[r][f];
        }
    }
    return text;
}

std::string Lines(const std::vector<Record>& lines) { return Records(Lf, lines); }

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        // Each source character is looked at once, so the "&" of an entity just written is not
        // escaped again.
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace LocalServer::Reply
