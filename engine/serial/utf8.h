// UTF-8 encoding of single code points, for the readers that turn escapes or UTF-16 text into the
// game's UTF-8 strings, and the check of one encoded sequence, for the readers of outside text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Appends `code` in one to four bytes. Callers pass code points they have already checked or
// replaced (U+FFFD); nothing here refuses a surrogate or a value past U+10FFFF.
void AppendUtf8(std::string& out, uint32_t code);

// The length of the UTF-8 sequence at `at` (which lies inside `text`), or 0 when it is not a
// well-formed one: overlong forms, surrogates and code points past U+10FFFF are refused.
size_t Utf8SequenceAt(std::string_view text, size_t at);
