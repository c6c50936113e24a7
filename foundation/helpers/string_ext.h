// StringExt: cutting texts to a length limit (names, chat lines, server texts).
#pragma once

#include <string>
#include <string_view>

class StringExt {
public:
    // An empty text unchanged; else its first min(length, maxLength) characters (code points).
    // Throws std::invalid_argument for a negative limit on a non-empty text.
    static std::string Truncate(std::string_view value, int maxLength);
};
