/*
 * Checks the arguments, then chains AES-CBC and Base64, in opposite order for the two directions,
 * and turns a failed step into an InvalidDataError.
 */
#include "foundation/ciphers/aes256.h"

namespace {

// Returns the first 32 bytes of the key and ignores the rest. Both directions use it, so an empty
// cipher text is reported as "plainText" too.
Bytes CheckArguments(std::string_view text, const Bytes& key, const Bytes& iv) {
    if (text.empty()) throw std::invalid_argument("plainText");
    if (key.size() < 32) throw std::invalid_argument("Key");
    if (iv.empty()) throw std::invalid_argument("IV");
    return Bytes(key.begin(), key.begin() + 32);
}

// The prefix "1:", cause "FormatException" and message "m" give "1:[FormatException : m]  Data
// corrupt", with two spaces after the bracket.
std::string Corrupt(std::string_view prefix, std::string_view cause, std::string_view message) {
    return std::string(prefix) + "[" + std::string(cause) + " : " + std::string(message) + "]  Data corrupt";
}

}  // namespace

std::string AES256::EncryptString(std::string_view plainText, const Bytes& key, const Bytes& iv) {
    Bytes aesKey = CheckArguments(plainText, key, iv);
    Bytes cipher = Crypto::AesCbcEncrypt(aesKey, iv, plainText);
    if (cipher.empty())
        throw InvalidDataError(Corrupt("1X:", "CryptographicException", "the final block could not be produced"));
    return Crypto::Base64Encode(cipher);
}

std::string AES256::DecryptString(std::string_view cipherText, const Bytes& key, const Bytes& iv) {
    Bytes aesKey = CheckArguments(cipherText, key, iv);
    std::optional<Bytes> cipher = Crypto::Base64Decode(cipherText);
    if (!cipher) throw InvalidDataError(Corrupt("1:", "FormatException", "the input is not valid Base64"));
    std::optional<Bytes> plain = Crypto::AesCbcDecrypt(aesKey, iv, *cipher);
    if (!plain)
        throw InvalidDataError(Corrupt("1:", "CryptographicException", "padding is invalid or the key is wrong"));
    return std::string(plain->begin(), plain->end());
}
