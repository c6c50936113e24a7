// Crypto: the ciphers, digests and encodings the game needs, over OpenSSL. The cipher helpers,
// the request signing of the online services, the hill hash and the settings store use them.
// Every function is total: bad input gives an empty or absent result, never an exception. Keys,
// ivs and counts come from the game's code, never from outside, so one of the wrong size is a
// programmer's mistake: an assertion stops at it (engine/core/assert.h) before that result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct evp_cipher_ctx_st;

namespace Crypto {

Bytes Sha256(std::string_view data);
Bytes Md5(std::string_view data);
// 32 lower-case hex digits of the MD5 of the text's bytes.
std::string Md5Hex(std::string_view utf8Text);
std::string Sha256Hex(std::string_view data);
Bytes HmacSha256(std::string_view key, std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);
// PBKDF2 with HMAC over the named digest ("SHA1", "SHA256", ...); empty for an unknown digest.
// The iteration count and the length are above 0.
Bytes Pbkdf2(std::string_view password, std::string_view salt, int iterations, int length,
             std::string_view digest = "SHA1");

// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(const Bytes& data);
// Strict: a length that is not a multiple of 4, a character outside the alphabet (spaces
// included) or misplaced padding gives nothing.
std::optional<Bytes> Base64Decode(std::string_view text);
// Lower-case hex digits, two per byte.
std::string Hex(const Bytes& data);

// AES-256-CBC with PKCS7 padding; key 32 bytes, iv 16. Encrypt gives empty bytes for a key or iv of
// another size; decrypt gives nothing on a wrong key, padding or length.
Bytes AesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain);
std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

// Triple-DES ECB with PKCS7 padding; key 16 bytes (two-key, K1 K2 K1) or 24. Encrypt gives empty
// bytes for a key of another size; decrypt gives nothing on a wrong key, padding or length.
Bytes TripleDesEcbEncrypt(const Bytes& key, std::string_view plain);
std::optional<Bytes> TripleDesEcbDecrypt(const Bytes& key, const Bytes& cipher);

// AES-256-GCM under a fresh random 12-byte nonce; the result is nonce | cipher | 16-byte tag.
// Seal gives empty bytes for a key that is not 32 bytes; open gives nothing unless the key is the
// sealing one and not a bit of the sealed bytes was changed.
Bytes AesGcmSeal(const Bytes& key, std::string_view plain);
std::optional<std::string> AesGcmOpen(const Bytes& key, const Bytes& sealed);

// AesGcmOpen for many values sealed under one key: the key is set up once, which is most of the
// cost of opening a short value (the settings store opens every setting when it starts).
class AesGcmOpener {
public:
    explicit AesGcmOpener(const Bytes& key);
    ~AesGcmOpener();
    AesGcmOpener(const AesGcmOpener&) = delete;
    AesGcmOpener& operator=(const AesGcmOpener&) = delete;

    std::optional<std::string> Open(std::span<const uint8_t> sealed);

private:
    evp_cipher_ctx_st* context_ = nullptr;
};

// Bytes from the system's secure random source. Aborts if that source fails: no caller could go
// on safely with predictable keys or nonces.
Bytes RandomBytes(size_t count);

}  // namespace Crypto
