/*
 * Turns text into Base64 Triple-DES cipher text and back, both ways under one key that is derived
 * again on each call, so no state is kept here. Decrypt undoes the two steps of Encrypt in reverse
 * order and throws at the first that fails.
 */
#include "foundation/ciphers/crypto_helper.h"

#include "engine/crypto/crypto.h"
#include "foundation/ciphers/aes256.h"
#include "foundation/settings/secret_settings.h"

namespace {

Bytes Key() { return Crypto::Md5(SecretSettings::CryptoHelperPassPhrase()); }

}  // namespace

std::string CryptoHelper::Encrypt(std::string_view plainString) {
    return Crypto::Base64Encode(Crypto::TripleDesEcbEncrypt(Key(), plainString));
}

std::string CryptoHelper::Decrypt(std::string_view encryptedString) {
    std::optional<Bytes> cipher = Crypto::Base64Decode(encryptedString);
    if (!cipher) throw InvalidDataError("1:[FormatException : the input is not valid Base64]  Data corrupt");
    std::optional<Bytes> plain = Crypto::TripleDesEcbDecrypt(Key(), *cipher);
    if (!plain)
        throw InvalidDataError("1:[CryptographicException : padding is invalid or the key is wrong]  Data corrupt");
    return std::string(plain->begin(), plain->end());
}
