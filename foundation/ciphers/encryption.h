// Encryption: AES-256 keyed from a password text (key = SHA-256 of the password, a fixed vector
// from the settings). The online services keep the request-signing key enciphered with the user
// id in memory; the support report is enciphered with the user id.
#pragma once

#include <string>
#include <string_view>

class Encryption {
public:
    // Base64 text; errors as AES256::EncryptString (an empty message throws naming "plainText").
    static std::string Cipher(std::string_view message, std::string_view password);
    // "-1" for an empty text; otherwise as AES256::DecryptString.
    static std::string Decipher(std::string_view encrypted, std::string_view password);
    // The built-in pass text (the Triple-DES encipherment of the second layer's pass phrase).
    static std::string GetPass();
    // A decipher with a key and vector derived by PBKDF2 (HMAC-SHA1, 1000 rounds) from the
    // built-in pass phrase and salt; the plain bytes are UTF-16 little-endian text. Spaces in the
    // input stand for "+" lost on the way. Throws InvalidDataError when it does not decipher.
    static std::string SimpleDecrypt(std::string_view cipherText);
};
