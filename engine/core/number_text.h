// Locale-free number formatting and parsing: "." is always the decimal separator, whatever the
// machine's locale. Floats are written in their shortest form that reads back to the same value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string FormatFloat(float value);
std::string FormatDouble(double value);
// Fixed number of decimals, rounded half away from zero as printf does.
std::string FormatFixed(double value, int decimals);
std::string FormatInt(int64_t value);

// The whole text must be a number (surrounding spaces allowed); otherwise nothing.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int64_t> ParseInt(std::string_view text);
