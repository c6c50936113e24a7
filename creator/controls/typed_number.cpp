/*
 * Reduces typed text to digits, a leading minus and one decimal point, then parses what remains.
 */
#include "creator/controls/typed_number.h"

#include "engine/core/number_text.h"

std::string TypedNumber::Clean(std::string_view text) {
    std::string cleaned;
    bool pointSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] == ',' ? '.' : text[i];
        if (c >= '0' && c <= '9') cleaned += c;
        if (c == '-' && i == 0) cleaned += c;
        if (c == '.' && !pointSeen) cleaned += c;
        // Later points are dropped but their digits stay: "1.234,5" becomes "1.2345".
        if (c == '.') pointSeen = true;
    }
    return cleaned;
}

std::optional<float> TypedNumber::Read(std::string_view text) { return ParseFloat(Clean(text)); }
