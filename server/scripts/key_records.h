// The ciphers of the validation reply as the game reads them: AES-256-CBC under the SHA-256 of a
// password text with the configured iv, Base64 text; and the application pass phrase, the
// Triple-DES decipherment of the configured pass text under the MD5 of the crypto phrase. The
// handshake enciphers its result code and the session key with them.
#pragma once

#include <string>
#include <string_view>

namespace LocalServer {

struct ServerConfig;

// Empty for an empty message, which has no cipher text.
std::string CipherText(std::string_view message, std::string_view password, const ServerConfig& config);
// Empty when the pass text does not decipher.
std::string PassPhrase(const ServerConfig& config);
// Record 1 of a passed handshake: the key under the pass phrase, then under the user id, so that
// the game takes off the user id and then the pass phrase.
std::string SessionKeyRecord(std::string_view key, std::string_view uid, const ServerConfig& config);

}  // namespace LocalServer
