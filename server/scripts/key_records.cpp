/*
 * Makes the enciphered texts of the handshake from the configured ones. SessionKeyRecord chains
 * the other two: PassPhrase gives the password for the inner CipherText, whose Base64 text is the
 * message of the outer one. A configured text that cannot be decoded gives an empty string.
 */
#include "server/scripts/key_records.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"

namespace LocalServer {

std::string CipherText(std::string_view message, std::string_view password, const ServerConfig& config) {
    if (message.empty()) return "";
    const std::optional<Bytes> iv = Crypto::Base64Decode(config.encIv);
    // AES works in blocks of 16 bytes, and CBC needs an iv of exactly one block.
    if (!iv || iv->size() != 16) return "";
    return Crypto::Base64Encode(Crypto::AesCbcEncrypt(Crypto::Sha256(password), *iv, message));
}

std::string PassPhrase(const ServerConfig& config) {
    const std::optional<Bytes> cipher = Crypto::Base64Decode(config.encPass);
    if (!cipher) return "";
    const std::optional<Bytes> plain = Crypto::TripleDesEcbDecrypt(Crypto::Md5(config.cryptoPhrase), *cipher);
    return plain ? std::string(plain->begin(), plain->end()) : "";
}

std::string SessionKeyRecord(std::string_view key, std::string_view uid, const ServerConfig& config) {
    // If the inner text comes out empty, the outer call gets an empty message and answers an empty
    // record too.
    return CipherText(CipherText(key, PassPhrase(config), config), uid, config);
}

}  // namespace LocalServer
