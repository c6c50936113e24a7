// RequestParameters: the query of one server request, "name=value" and then "&name=value" in the
// order the caller adds them. Every value is escaped as form data, numbers and ids from the
// server included, so that no value can end the pair it sits in or add one. Numbers are written
// by the game's locale-free helpers; booleans are "True" or "False". The request signature is made
// over the same texts before they are escaped (RequestHash).
#pragma once

#include <span>
#include <string>
#include <string_view>

class RequestParameters {
public:
    RequestParameters& Text(std::string_view name, std::string_view value);
    RequestParameters& Int(std::string_view name, long long value);
    RequestParameters& Float(std::string_view name, float value);
    RequestParameters& Bool(std::string_view name, bool value);

    // What follows the "?" of the script's address.
    const std::string& Query() const { return query; }

private:
    std::string query;
};

std::string BoolText(bool value);

// "&" + title + "=" + the values' texts joined by ","; each value escaped, the commas kept.
std::string FormatString(std::string_view title, std::span<const float> values);
std::string FormatString(std::string_view title, std::span<const int> values);
std::string FormatString(std::string_view title, std::span<const std::string> values);
