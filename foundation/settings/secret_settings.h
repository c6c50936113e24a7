// SecretSettings: the key material of the ciphers and the request signing (the shared 16-character
// secret, the pass texts, the initialisation vector, the salt), in this one place. What the server
// shares comes from the server configuration (GlobalVariables::GetServerConfig), never from the
// settings store, which a server reply can write; the inputs of SimpleDecrypt are the build's own.
// Their values are never logged or shown.
#pragma once

#include "engine/crypto/crypto.h"

#include <string>

class SecretSettings {
public:
    // Appended to every MD5 request hash and to the hill hash; shared with the server.
    static std::string SecretKey();
    // The 16 bytes of the initialisation vector of Encryption.Cipher and Decipher.
    static Bytes EncryptionIv();
    // Encryption.GetPass: the Triple-DES encipherment (under CryptoHelperPassPhrase) of the pass
    // phrase of the second layer of the request-signing key.
    static std::string EncryptionPass();
    // The pass phrase whose MD5 is CryptoHelper's Triple-DES key.
    static std::string CryptoHelperPassPhrase();
    // The key-derivation inputs of Encryption.SimpleDecrypt.
    static std::string SimpleDecryptPassPhrase();
    static Bytes SimpleDecryptSalt();
};
