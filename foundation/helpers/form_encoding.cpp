/*
 * Escapes text one byte at a time, using a lookup string for the hex digits.
 */
#include "foundation/helpers/form_encoding.h"

namespace {

bool StaysAsItIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

std::string FormEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the unsigned cast, a byte above 127 could be negative and index outside Hex.
        const auto c = static_cast<unsigned char>(ch);
        if (StaysAsItIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // Byte 0xC3 gives "%C3".
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}
