// CryptoHelper: Triple-DES (ECB, PKCS7) under the MD5 of a stored pass phrase, Base64 text. The
// online services use Decrypt to recover the second layer's pass phrase from Encryption.GetPass.
#pragma once

#include <string>
#include <string_view>

class CryptoHelper {
public:
    // Enciphers the UTF-8 bytes of the text.
    static std::string Encrypt(std::string_view plainString);
    // Throws InvalidDataError (aes256.h) for bad Base64, a wrong key or bad padding.
    static std::string Decrypt(std::string_view encryptedString);
};
