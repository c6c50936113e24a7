// UTF-8 encoding of single code points, for the readers that turn escapes or UTF-16 text into the
// game's UTF-8 strings.
#pragma once

#include <cstdint>
#include <string>

// Appends `code` in one to four bytes. Callers pass code points they have already checked or
// replaced (U+FFFD); nothing here refuses a surrogate or a value past U+10FFFF.
void AppendUtf8(std::string& out, uint32_t code);
