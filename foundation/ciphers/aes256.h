// Area foundation/ciphers: the ciphers and hashes of stored values and server requests.
// AES256: AES-256-CBC with PKCS7 padding over texts, the result in Base64. Encryption keys it
// from a password; the online services decipher the request-signing key with it.
#pragma once

#include "engine/crypto/crypto.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A cipher text that does not decipher (bad Base64, bad padding, wrong key).
class InvalidDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AES256 {
public:
    // The text is enciphered as UTF-8. Throws std::invalid_argument naming "plainText", "Key" or
    // "IV" for an empty text, an empty or short key (32 bytes are used) or an empty vector.
    static std::string EncryptString(std::string_view plainText, const Bytes& key, const Bytes& iv);
    // The reverse, read as UTF-8; the same argument checks, and InvalidDataError ("1:[...]  Data
    // corrupt") when the text does not decipher.
    static std::string DecryptString(std::string_view cipherText, const Bytes& key, const Bytes& iv);
};
