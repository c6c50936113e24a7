// FormEscape: a text escaped as HTML form data is (UTF-8 bytes; letters, digits and "*-._" stay,
// a space becomes "+", every other byte "%" and two upper-case hex digits). The server requests
// escape every query value with it, and the query-string helpers their pairs.
#pragma once

#include <string>
#include <string_view>

std::string FormEscape(std::string_view text);
