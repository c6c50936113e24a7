/*
 * The getters for shared values look them up in the server configuration on every call and keep no
 * copy, so text fetched before a SetServerConfig call is the old one; the two SimpleDecrypt inputs
 * are constants compiled in here.
 */
#include "foundation/settings/secret_settings.h"

#include "engine/core/assert.h"
#include "foundation/settings/global_variables.h"

#include <string_view>

namespace {

constexpr std::string_view SimplePass = "Hk3Zr8Pq5Wx2Nv7Lt4Ym9Bc6Fd1Gs0Ja";
constexpr std::string_view SimpleSalt = "Umsf6TSIxw2WLqNxWg==";

const ServerConfig& Config() { return GlobalVariables::GetServerConfig(); }

}  // namespace

std::string SecretSettings::SecretKey() { return Config().secretKey; }

// The configuration's reader admits only a vector of 16 bytes.
Bytes SecretSettings::EncryptionIv() {
    std::optional<Bytes> iv = Crypto::Base64Decode(Config().encIv);
    SKIJUMP_ASSERT(iv && iv->size() == 16);
    return iv.value_or(Bytes(16, 0));
}

std::string SecretSettings::EncryptionPass() { return Config().encPass; }
std::string SecretSettings::CryptoHelperPassPhrase() { return Config().cryptoPhrase; }
std::string SecretSettings::SimpleDecryptPassPhrase() { return std::string(SimplePass); }
// The decoded optional is dereferenced without a test, so SimpleSalt must stay valid Base64.
Bytes SecretSettings::SimpleDecryptSalt() { return *Crypto::Base64Decode(SimpleSalt); }
