// ServerCommunication's session key and account secret: how a handshake's key records are kept
// and opened again. The key layering only hides the key from a casual look at memory or the
// store; what protects it on the way is the transport.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/ciphers/crypto_helper.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/sync/synchronization.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

std::string WithoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The application pass phrase, made when needed and never stored.
std::string PassPhrase() { return CryptoHelper::Decrypt(Encryption::GetPass()); }

}  // namespace

ServerCommunication* ServerCommunication::Find() {
    GameObject* object = GameObject::Find(Synchronization::ObjectName);
    return object ? object->GetComponent<ServerCommunication>() : nullptr;
}

bool ServerCommunication::SaveKeyv2(const std::vector<std::string>& records) {
    if (records.size() < 2) throw std::out_of_range("the reply holds no key record");
    const std::string key = WithoutCarriageReturns(records[1]);
    // A record ending the reply with its line break is no password.
    const std::string password = records.size() > 2 ? WithoutCarriageReturns(records[2]) : "";
    const bool hasPassword = !password.empty();
    if (key.size() < MinimumKeyLength || (records.size() > 2 && hasPassword && password.size() < MinimumKeyLength)) {
        KeyIsProper = false;
        return false;
    }
    // Stored as the no-password path delivers it: the key under the pass phrase, under the user id.
    try {
        HMACKey =
            hasPassword ? Encryption::Cipher(Encryption::Decipher(key, password), GlobalVariables::GetUIDR()) : key;
    } catch (const std::exception& e) {
        Log::Error(std::string("SESSION KEY NOT SAVED: ") + e.what());
        KeyIsProper = false;
        return false;
    }
    KeyIsProper = true;
    return true;
}

std::string ServerCommunication::LoadRawKey() const {
    if (!KeyIsProper) return "-1";
    try {
        return Encryption::Decipher(Encryption::Decipher(HMACKey, GlobalVariables::GetUIDR()), PassPhrase());
    } catch (const std::exception& e) {
        Log::Error(std::string("SESSION KEY UNREADABLE: ") + e.what());
        return "-1";
    }
}

std::string ServerCommunication::AccountSecret() {
    const std::string stored = Store::Current().GetString(AccountSecretKey);
    if (stored.empty()) return "";
    try {
        return Encryption::Decipher(stored, GlobalVariables::GetUIDR() + PassPhrase());
    } catch (const std::exception& e) {
        Log::Error(std::string("ACCOUNT SECRET UNREADABLE: ") + e.what());
        return "";
    }
}

void ServerCommunication::SaveAccountSecret(std::string_view secret) {
    Store::Current().SetString(
        AccountSecretKey, secret.empty() ? "" : Encryption::Cipher(secret, GlobalVariables::GetUIDR() + PassPhrase()));
}
