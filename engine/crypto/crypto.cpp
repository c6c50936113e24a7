/*
 * Wraps OpenSSL's digests, HMAC, PBKDF2 and ciphers in functions that work on whole buffers, and
 * adds hex and Base64 text forms. Digests and encryption report failure as an empty result, while
 * decryption and Base64Decode return nullopt, since empty output is a valid answer for them. The
 * padded block ciphers share RunCipher. AES-GCM has its own layout of nonce, ciphertext and tag,
 * which AesGcmSeal writes and AesGcmOpener reads, so the two must change together.
 */
#include "engine/crypto/crypto.h"

#include "engine/core/assert.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Sizes are in bytes. The key size belongs to the 256-bit AES ciphers chosen below and has to
// change with them.
constexpr size_t AesKeySize = 32;
constexpr size_t AesIvSize = 16;
// OpenSSL's default nonce length for GCM, which is why no call sets it; another length would need
// one on both sides.
constexpr size_t GcmNonceSize = 12;
constexpr size_t GcmTagSize = 16;

// Lets the early returns below free the context without cleanup code of their own.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Only changes the pointer type for OpenSSL; the bytes still belong to the caller's text.
const unsigned char* Data(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

Bytes Digest(const EVP_MD* md, std::string_view data) {
    // Sized for the longest digest, then cut to the length OpenSSL reports: 32 bytes for SHA-256,
    // 16 for MD5.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1) return {};
    out.resize(length);
    return out;
}

// One pass of a block cipher in padded mode; nothing when the key, padding or length is wrong.
std::optional<Bytes> RunCipher(const EVP_CIPHER* cipher, const uint8_t* key, const uint8_t* iv, bool encrypt,
                               const unsigned char* input, size_t inputSize) {
    CipherContext context(EVP_CIPHER_CTX_new());
    // A null iv is right for ECB, which takes none. Padding is on by default in OpenSSL, so it is
    // not set here.
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds between one byte and a full block, so 16 bytes under AES become 32 and 5 become
    // 16. The extra block leaves room for that.
    Bytes out(inputSize + static_cast<size_t>(EVP_CIPHER_block_size(cipher)));
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input, static_cast<int>(inputSize)) != 1)
        return std::nullopt;
    // Writes the last padded block when encrypting; when decrypting, checks the padding and strips
    // it. That padding is the only check made on the data's content.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) return std::nullopt;
    // Cuts off the unused room. Decrypting one AES block that holds 5 bytes gives 0 from the
    // update and 5 from the final step.
    out.resize(static_cast<size_t>(written + finalWritten));
    return out;
}

// A two-key Triple-DES key K1 K2 is the three-key K1 K2 K1, which the default provider has.
std::optional<std::array<uint8_t, 24>> TripleDesKey(const Bytes& key) {
    SKIJUMP_ASSERT(key.size() == 16 || key.size() == 24);
    if (key.size() != 16 && key.size() != 24) return std::nullopt;
    std::array<uint8_t, 24> full{};
    // For a 16-byte key, positions 16 to 23 wrap round to bytes 0 to 7, which is K1 again.
    for (size_t i = 0; i < 24; ++i) full[i] = key[key.size() == 16 ? i % 16 : i];
    return full;
}

// A character's position is its 6-bit value, and Base64Value has to stay the exact inverse.
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for characters outside the alphabet, including '=' and white space, so Base64Decode
// must handle padding itself.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

namespace Crypto {

Bytes Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }
Bytes Md5(std::string_view data) { return Digest(EVP_md5(), data); }
std::string Md5Hex(std::string_view utf8Text) { return Hex(Md5(utf8Text)); }
std::string Sha256Hex(std::string_view data) { return Hex(Sha256(data)); }

Bytes HmacSha256(std::string_view key, std::string_view data) {
    Bytes out(EVP_MAX_MD_SIZE);
    size_t length = 0;
    // Returns null on failure, otherwise fills length, which is 32 for SHA-256.
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(), Data(data), data.size(),
                   out.data(), out.size(), &length))
        return {};
    out.resize(length);
    return out;
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) { return Hex(HmacSha256(key, data)); }

// The digest is an OpenSSL name such as SHA256. An unknown name gives an empty result, as does a
// count or length that is not positive.
Bytes Pbkdf2(std::string_view password, std::string_view salt, int iterations, int length, std::string_view digest) {
    SKIJUMP_ASSERT(iterations > 0);
    SKIJUMP_ASSERT(length > 0);
    if (iterations <= 0 || length <= 0) return {};
    // The name is copied into a string because a string_view need not end in the null character
    // the lookup relies on.
    const EVP_MD* md = EVP_get_digestbyname(std::string(digest).c_str());
    if (!md) return {};
    Bytes out(static_cast<size_t>(length));
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Data(salt), static_cast<int>(salt.size()),
                          iterations, md, length, out.data()) != 1)
        return {};
    return out;
}

std::string Base64Encode(const Bytes& data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        // Up to three bytes fill 24 bits from the top, and absent ones stay zero. The single byte
        // 0x4D gives the values 19 and 16, then two pads: TQ==.
        uint32_t group = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < data.size()) group |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < data.size()) group |= data[i + 2];
        out += Base64Alphabet[(group >> 18) & 63];
        out += Base64Alphabet[(group >> 12) & 63];
        out += i + 1 < data.size() ? Base64Alphabet[(group >> 6) & 63] : '=';
        out += i + 2 < data.size() ? Base64Alphabet[group & 63] : '=';
    }
    return out;
}

// Strict: the length must be a multiple of four, with no line breaks and with '=' only at the very
// end. Empty text decodes to empty bytes, not to a failure.
std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            // Only the last group may hold pads. With two of them, places 2 and 3 count as zero
            // bits; an '=' anywhere else is refused by Base64Value.
            bool padSlot = last && j >= 4 - padding;
            int value = padSlot ? (c == '=' ? 0 : -1) : Base64Value(c);
            if (value < 0) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // Each cast keeps the low 8 bits. For TQ== the group is 0x4D0000, and with two pads only
        // its first byte, 0x4D, is written.
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (!last || padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (!last || padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

// Writes two lowercase digits per byte, high half first, so 0x4D becomes 4d.
std::string Hex(const Bytes& data) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        out += Digits[b >> 4];
        out += Digits[b & 15];
    }
    return out;
}

// An empty result can only mean failure, as padding turns even empty text into one 16-byte block.
// The iv is not part of the output, so the caller must keep it for decryption.
Bytes AesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain) {
    SKIJUMP_ASSERT(key.size() == AesKeySize);
    SKIJUMP_ASSERT(iv.size() == AesIvSize);
    if (key.size() != AesKeySize || iv.size() != AesIvSize) return {};
    return RunCipher(EVP_aes_256_cbc(), key.data(), iv.data(), true, Data(plain), plain.size()).value_or(Bytes{});
}

std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    SKIJUMP_ASSERT(key.size() == AesKeySize);
    SKIJUMP_ASSERT(iv.size() == AesIvSize);
    // Padded output is at least one whole block, so any other size is refused before the cipher
    // runs.
    if (key.size() != AesKeySize || iv.size() != AesIvSize || cipher.empty() || cipher.size() % 16 != 0)
        return std::nullopt;
    return RunCipher(EVP_aes_256_cbc(), key.data(), iv.data(), false, cipher.data(), cipher.size());
}

Bytes TripleDesEcbEncrypt(const Bytes& key, std::string_view plain) {
    auto full = TripleDesKey(key);
    if (!full) return {};
    return RunCipher(EVP_des_ede3_ecb(), full->data(), nullptr, true, Data(plain), plain.size()).value_or(Bytes{});
}

std::optional<Bytes> TripleDesEcbDecrypt(const Bytes& key, const Bytes& cipher) {
    auto full = TripleDesKey(key);
    // The same test as for AES, with the 8-byte block of Triple-DES.
    if (!full || cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    return RunCipher(EVP_des_ede3_ecb(), full->data(), nullptr, false, cipher.data(), cipher.size());
}

// The result is the 12-byte nonce, the ciphertext at the plain text's length, then the 16-byte
// tag. Five bytes of text give 33: ciphertext from offset 12, tag from offset 17.
Bytes AesGcmSeal(const Bytes& key, std::string_view plain) {
    SKIJUMP_ASSERT(key.size() == AesKeySize);
    if (key.size() != AesKeySize) return {};
    // A fresh nonce for each call, since GCM must not use one twice under the same key. Resizing
    // afterwards leaves it at the front, where the init call reads it.
    Bytes out = RandomBytes(GcmNonceSize);
    out.resize(GcmNonceSize + plain.size() + GcmTagSize);
    CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // The order is fixed: the tag exists only once the final step has run.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data() + GcmNonceSize, &written, Data(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + GcmNonceSize + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(GcmTagSize),
                            out.data() + GcmNonceSize + plain.size()) != 1)
        return {};
    return out;
}

// Sets up the key for this one value; to open many under one key, keep an AesGcmOpener.
std::optional<std::string> AesGcmOpen(const Bytes& key, const Bytes& sealed) { return AesGcmOpener(key).Open(sealed); }

AesGcmOpener::AesGcmOpener(const Bytes& key) {
    SKIJUMP_ASSERT(key.size() == AesKeySize);
    if (key.size() != AesKeySize) return;
    context_ = EVP_CIPHER_CTX_new();
    // Sets the cipher and key only; Open supplies the nonce. If this fails, the null context makes
    // Open refuse and keeps the destructor from freeing twice.
    if (context_ && EVP_DecryptInit_ex(context_, EVP_aes_256_gcm(), nullptr, key.data(), nullptr) != 1) {
        EVP_CIPHER_CTX_free(context_);
        context_ = nullptr;
    }
}

AesGcmOpener::~AesGcmOpener() { EVP_CIPHER_CTX_free(context_); }

// Each call resets the shared context with a new nonce, so one opener must not be used by two
// threads at once.
std::optional<std::string> AesGcmOpener::Open(std::span<const uint8_t> sealed) {
    // Exactly 28 bytes is allowed: that is a sealed empty text.
    if (!context_ || sealed.size() < GcmNonceSize + GcmTagSize) return std::nullopt;
    size_t cipherSize = sealed.size() - GcmNonceSize - GcmTagSize;
    std::string plain(cipherSize, '\0');
    std::array<uint8_t, GcmTagSize> tag;
    // Copied because the control call takes a pointer to non-const data.
    std::copy(sealed.end() - GcmTagSize, sealed.end(), tag.begin());
    int written = 0;
    int finalWritten = 0;
    auto* plainData = reinterpret_cast<unsigned char*>(plain.data());
    // The key stays set from the constructor; only the nonce is new for each value.
    if (EVP_DecryptInit_ex(context_, nullptr, nullptr, nullptr, sealed.data()) != 1 ||
        EVP_DecryptUpdate(context_, plainData, &written, sealed.data() + GcmNonceSize, static_cast<int>(cipherSize)) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(context_, EVP_CTRL_GCM_SET_TAG, static_cast<int>(GcmTagSize), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context_, plainData + written, &finalWritten) != 1)
        return std::nullopt;
    // Reached only after the final step has accepted the tag. Until then the buffer holds
    // unverified text that must not be handed out.
    return plain;
}

Bytes RandomBytes(size_t count) {
    Bytes out(count);
    // Aborts on failure, because callers such as AesGcmSeal use the bytes without a check.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        std::fprintf(stderr, "Crypto: the system's secure random source failed\n");
        std::abort();
    }
    return out;
}

}  // namespace Crypto
