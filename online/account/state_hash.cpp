// ServerCommunication's state hash and session signature. The state hash stands for the wallet
// the request was made from, so that the server can tell a request built on a mirror it has since
// changed; it is read from the store, where every reply writes the mirror, and never from a
// screen's copy of it, which may be missing or late.
#include "engine/crypto/crypto.h"
#include "foundation/ciphers/md5_test.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/player_properties.h"
#include "online/account/server_communication.h"

std::string ServerCommunication::CalculateSecurityHash(const std::vector<std::string>* parts) {
    std::string joined;
    if (parts) {
        for (const std::string& part : *parts) joined += part;
        return MD5Test::Md5Sum(joined);
    }
    joined += IntToText(PlayerProperties::GetCoinsQuantity());
    joined += IntToText(PlayerProperties::GetTrainingAttempts());
    for (::Level level : {::Level::SKIS, ::Level::SUIT, ::Level::EQUIPMENT, ::Level::STABILITY, ::Level::OVERALL})
        joined += IntToText(PlayerProperties::GetPlayerLevel(level));
    return MD5Test::Md5Sum(joined);
}

std::vector<uint8_t> ServerCommunication::HmacSHA256(std::string_view data, std::string_view key) {
    return Crypto::HmacSha256(key, data);
}
