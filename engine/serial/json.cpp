#include "engine/serial/json.h"

#include "engine/core/number_text.h"

#include <cmath>

namespace {

void WriteNumber(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    auto single = static_cast<float>(value);
    std::string text = static_cast<double>(single) == value ? FormatFloat(single) : FormatDouble(value);
    // Keep the number a float when it is read back: "3" would come back as an integer.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    out += text;
}

// A text of printable ASCII without quote or backslash is written as it is, the same as the
// library's writer would, without making one of its writers for every key and text.
bool WritesAsItIs(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

void WriteText(const std::string& text, std::string& out) {
    if (!WritesAsItIs(text)) {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void WriteValue(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            WriteText(key, out);
            out += ':';
            WriteValue(member, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            WriteValue(item, out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float: WriteNumber(value.get<double>(), out); break;
    case Json::value_t::number_integer: out += FormatInt(value.get<int64_t>()); break;
    case Json::value_t::string: WriteText(value.get_ref<const std::string&>(), out); break;
    default: out += value.dump(-1, ' ', false, Json::error_handler_t::replace); break;
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string WriteJson(const Json& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}
