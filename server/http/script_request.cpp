/*
 * Splits form text at "&" and then at the first "=", and decodes names and values only after the
 * split, so an encoded "%26" or "%3D" stays part of its value. The constructor decodes the whole
 * query once into an ordered list, which Param and DecodedQuery read. The body is kept raw, and
 * PayloadField scans it anew on each call.
 */
#include "server/http/script_request.h"

#include <optional>
#include <utility>

namespace LocalServer {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The pairs of a form text "a=1&b=2", decoded; a pair without "=" has an empty value.
std::vector<std::pair<std::string, std::string>> FormPairs(std::string_view form) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!form.empty()) {
        const size_t end = form.find('&');
        const std::string_view pair = form.substr(0, end);
        // The last pair has no "&" after it, so the rest becomes empty and the loop ends.
        form = end == std::string_view::npos ? std::string_view() : form.substr(end + 1);
        // Skips the empty pairs of "a=1&&b=2" or a trailing "&".
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            pairs.emplace_back(DecodeFormText(pair), std::string());
        else
            pairs.emplace_back(DecodeFormText(pair.substr(0, equals)), DecodeFormText(pair.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace

std::string DecodeFormText(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
            continue;
        }
        // Both digits must lie inside the text: "%41" passes with i = 0 and size 3, while a final
        // "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::optional<int> high = HexDigit(text[i + 1]);
            const std::optional<int> low = HexDigit(text[i + 2]);
            if (high && low) {
                // "%4A" gives 4 * 16 + 10 = 74, the letter J. Skipping both digits means a "+"
                // decoded from "%2B" is not read again as a space.
                decoded += static_cast<char>(*high * 16 + *low);
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

ScriptRequest::ScriptRequest(std::string_view target, std::string body) : body_(std::move(body)) {
    const size_t mark = target.find('?');
    if (mark != std::string_view::npos) params_ = FormPairs(target.substr(mark + 1));
}

std::string ScriptRequest::Param(std::string_view name) const {
    // A linear search in query order, so of "a=1&a=2" the first value wins.
    for (const auto& [key, value] : params_)
        if (key == name) return value;
    return {};
}

std::string ScriptRequest::PayloadField(std::string_view name) const {
    // Only the field asked for is decoded, since a payload runs to hundreds of kilobytes.
    std::string_view form = body_;
    while (!form.empty()) {
        const size_t end = form.find('&');
        const std::string_view pair = form.substr(0, end);
        form = end == std::string_view::npos ? std::string_view() : form.substr(end + 1);
        const size_t equals = pair.find('=');
        // Unlike in the query, a pair without "=" is passed over here, and a later pair of the
        // same name can still match.
        if (equals != std::string_view::npos && DecodeFormText(pair.substr(0, equals)) == name)
            return DecodeFormText(pair.substr(equals + 1));
    }
    return {};
}

std::string ScriptRequest::DecodedQuery() const {
    std::string query;
    for (const auto& [key, value] : params_) {
        if (!query.empty()) query += '&';
        // Values are not encoded again, so one that holds "&" or "=" looks like more parameters in
        // this text.
        query += key + "=" + value;
    }
    return query;
}

}  // namespace LocalServer
