#include "server/http/script_request.h"

#include <optional>

namespace LocalServer {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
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
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::optional<int> high = HexDigit(text[i + 1]);
            const std::optional<int> low = HexDigit(text[i + 2]);
            if (high && low) {
                decoded += static_cast<char>(*high * 16 + *low);
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

ScriptRequest::ScriptRequest(std::string_view target) {
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos) return;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            params_.emplace_back(DecodeFormText(pair), std::string());
        else
            params_.emplace_back(DecodeFormText(pair.substr(0, equals)), DecodeFormText(pair.substr(equals + 1)));
    }
}

std::string ScriptRequest::Param(std::string_view name) const {
    for (const auto& [key, value] : params_)
        if (key == name) return value;
    return {};
}

std::string ScriptRequest::DecodedQuery() const {
    std::string query;
    for (const auto& [key, value] : params_) {
        if (!query.empty()) query += '&';
        query += key + "=" + value;
    }
    return query;
}

}  // namespace LocalServer
