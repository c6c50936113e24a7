// RequestHash: the "hash" parameter of the scripts signed with the shared secret: the lower-case
// hex MD5 of the fields' texts joined without separators, then the secret of the server
// configuration. The fields go in as they are before escaping, in the order each script fixes.
// The secret ships inside every client, so this only stops casual tampering; the server's own
// checks and the session signature carry the trust.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

std::string RequestHash(std::initializer_list<std::string_view> fields);
