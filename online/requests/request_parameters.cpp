/*
 * Turns names and values into query text. The typed adders convert their value and go through
 * Text, the one place that joins and escapes pairs. The FormatString overloads share Listed, whose
 * result starts with "&" and so belongs after an existing query.
 */
#include "online/requests/request_parameters.h"

#include "foundation/helpers/form_encoding.h"
#include "foundation/helpers/invariant_text.h"

namespace {

template <typename T, typename F>
std::string Listed(std::string_view title, std::span<const T> values, F text) {
    // The title "ids" with 1 and 2 gives "&ids=1,2"; an empty list still gives "&ids=".
    std::string out = "&" + std::string(title) + "=";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += FormEscape(text(values[i]));
    }
    return out;
}

}  // namespace

// Int("a", 1).Bool("b", true) gives "a=1&b=True". The name goes in unescaped, so it must hold no
// character with a meaning in a query.
RequestParameters& RequestParameters::Text(std::string_view name, std::string_view value) {
    if (!query.empty()) query += '&';
    query += name;
    query += '=';
    query += FormEscape(value);
    return *this;
}

RequestParameters& RequestParameters::Int(std::string_view name, long long value) {
    return Text(name, IntToText(value));
}

RequestParameters& RequestParameters::Float(std::string_view name, float value) {
    return Text(name, FloatToText(value));
}

RequestParameters& RequestParameters::Bool(std::string_view name, bool value) { return Text(name, BoolText(value)); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string FormatString(std::string_view title, std::span<const float> values) {
    return Listed(title, values, [](float v) { return FloatToText(v); });
}

std::string FormatString(std::string_view title, std::span<const int> values) {
    return Listed(title, values, [](int v) { return IntToText(v); });
}

std::string FormatString(std::string_view title, std::span<const std::string> values) {
    return Listed(title, values, [](const std::string& v) { return v; });
}
