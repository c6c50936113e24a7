// MD5Test: the MD5 of a text's UTF-8 bytes as 32 lower-case hex digits; every request hash and
// the hill hash are made with it.
#pragma once

#include <string>
#include <string_view>

class MD5Test {
public:
    static std::string Md5Sum(std::string_view strToEncrypt);
};
