/*
 * Enciphers and deciphers text with AES by two separate routes. Cipher and Decipher share one key
 * rule and one vector, so a text made by the first needs the same password in the second.
 * SimpleDecrypt derives its own key and vector, so it does not read what Cipher makes. The pass
 * texts, salt and vector are asked of the settings on each call.
 */
#include "foundation/ciphers/encryption.h"

#include "engine/crypto/crypto.h"
#include "engine/serial/utf8.h"
#include "foundation/ciphers/aes256.h"
#include "foundation/settings/secret_settings.h"

#include <algorithm>

namespace {

// Unpaired surrogates and a trailing odd byte become U+FFFD.
std::string Utf16LeToUtf8(const Bytes& bytes) {
    std::string out;
    size_t i = 0;
    auto unit = [&](size_t at) { return static_cast<uint32_t>(bytes[at] | (bytes[at + 1] << 8)); };
    while (i + 1 < bytes.size()) {
        uint32_t c = unit(i);
        i += 2;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < bytes.size() && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
            // Each half of a surrogate pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

Bytes PasswordKey(std::string_view password) { return Crypto::Sha256(password); }

}  // namespace

std::string Encryption::Cipher(std::string_view message, std::string_view password) {
    return AES256::EncryptString(message, PasswordKey(password), SecretSettings::EncryptionIv());
}

std::string Encryption::Decipher(std::string_view encrypted, std::string_view password) {
    if (encrypted.empty()) return "-1";
    return AES256::DecryptString(encrypted, PasswordKey(password), SecretSettings::EncryptionIv());
}

std::string Encryption::GetPass() { return SecretSettings::EncryptionPass(); }

std::string Encryption::SimpleDecrypt(std::string_view cipherText) {
    std::string text(cipherText);
    // Must come before the decoding, because "+" is a Base64 digit and a space is not.
    std::replace(text.begin(), text.end(), ' ', '+');
    std::optional<Bytes> cipher = Crypto::Base64Decode(text);
    if (!cipher) throw InvalidDataError("1:[FormatException : the input is not valid Base64]  Data corrupt");
    Bytes salt = SecretSettings::SimpleDecryptSalt();
    Bytes derived =
        Crypto::Pbkdf2(SecretSettings::SimpleDecryptPassPhrase(),
                       std::string_view(reinterpret_cast<const char*>(salt.data()), salt.size()), 1000, 48, "SHA1");
    // The 48 derived bytes are split in order: the first 32 are the AES-256 key, the last 16 the
    // vector, one AES block long.
    Bytes key(derived.begin(), derived.begin() + 32);
    Bytes iv(derived.begin() + 32, derived.end());
    std::optional<Bytes> plain = Crypto::AesCbcDecrypt(key, iv, *cipher);
    if (!plain)
        throw InvalidDataError("1:[CryptographicException : padding is invalid or the key is wrong]  Data corrupt");
    return Utf16LeToUtf8(*plain);
}
