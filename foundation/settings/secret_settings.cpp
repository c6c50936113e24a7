#include "foundation/settings/secret_settings.h"

#include "engine/store/store.h"

#include <string_view>

namespace {

// Store keys and the built-in values used while the store holds none.
constexpr std::string_view SecretKeyKey = "CFG_SECRET_KEY";
constexpr std::string_view SecretKeyDefault = "k7Qp2Vx9LmR4tZ8w";
constexpr std::string_view IvKey = "CFG_ENC_IV";
constexpr std::string_view IvDefault = "OpFcB+JL2BZ/oCnEY74FnQ==";
constexpr std::string_view PassKey = "CFG_ENC_PASS";
constexpr std::string_view PassDefault = "KOPQogyGTZIM/6Dl01UWhO6dw+lPwvyD";
constexpr std::string_view PhraseKey = "CFG_CRYPTO_PHRASE";
constexpr std::string_view PhraseDefault = "Sj4Hw9Tq2Lp7Xv3Kd8";
constexpr std::string_view SimplePassKey = "CFG_SIMPLE_PASS";
constexpr std::string_view SimplePassDefault = "Hk3Zr8Pq5Wx2Nv7Lt4Ym9Bc6Fd1Gs0Ja";
constexpr std::string_view SaltKey = "CFG_SIMPLE_SALT";
constexpr std::string_view SaltDefault = "Umsf6TSIxw2WLqNxWg==";

std::string Text(std::string_view key, std::string_view fallback) {
    std::string value = Store::Current().GetString(std::string(key), std::string(fallback));
    return value.empty() ? std::string(fallback) : value;
}

// A stored value that is not Base64 of the right length falls back to the built-in one.
Bytes Binary(std::string_view key, std::string_view fallback, size_t length) {
    if (auto stored = Crypto::Base64Decode(Text(key, fallback)); stored && stored->size() == length) return *stored;
    return *Crypto::Base64Decode(fallback);
}

}  // namespace

std::string SecretSettings::SecretKey() { return Text(SecretKeyKey, SecretKeyDefault); }
Bytes SecretSettings::EncryptionIv() { return Binary(IvKey, IvDefault, 16); }
std::string SecretSettings::EncryptionPass() { return Text(PassKey, PassDefault); }
std::string SecretSettings::CryptoHelperPassPhrase() { return Text(PhraseKey, PhraseDefault); }
std::string SecretSettings::SimpleDecryptPassPhrase() { return Text(SimplePassKey, SimplePassDefault); }
Bytes SecretSettings::SimpleDecryptSalt() { return Binary(SaltKey, SaltDefault, 13); }
