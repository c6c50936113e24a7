/*
 * Gathers the values of one validation handshake, writes them out as a query string and, on a
 * strict server, signs the nonce and the device time with the account secret. ForThisDevice fills
 * the request and draws its nonce, HandshakeQuery writes it out, and LoggedHandshakeQuery sends a
 * masked copy through that same function. The nonce stays in the request because
 * ValidationManager::Validation passes it on for judging the reply.
 */
#include "online/validation/handshake_request.h"

#include "engine/crypto/crypto.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings_type.h"
#include "online/account/server_communication.h"
#include "online/requests/request_parameters.h"

#include <cstring>
#include <utility>

namespace {

constexpr uint32_t LowestNonce = 1111111;
// 8888888 values: the largest remainder, 8888887, gives 9999998, so 9999999 is never drawn.
constexpr uint32_t NonceCount = 9999999 - LowestNonce;

uint32_t RandomWord() {
    const Bytes bytes = Crypto::RandomBytes(sizeof(uint32_t));
    uint32_t word = 0;
    std::memcpy(&word, bytes.data(), sizeof word);
    return word;
}

}  // namespace

HandshakeRequest HandshakeRequest::ForThisDevice(std::string uid, std::string ver, std::string deviceTime) {
    HandshakeRequest request;
    request.uid = std::move(uid);
    request.did = GlobalVariables::GetDeviceUID();
    request.ver = std::move(ver);
    request.buildIndex = GlobalVariables::GetBuildIndex();
    // Any stored value other than 1 goes out as 0.
    request.skipUpdate = GlobalVariables::GetSettings(SettingsType::SKIP_UPDATE_DURING_RUNTIME) == 1 ? 1 : 0;
    request.system = GlobalVariables::GetCurrentPlatformIndex();
    request.deviceTime = std::move(deviceTime);
    request.nonce = DrawHandshakeNonce();
    if (GlobalVariables::GetServerConfig().strictMode) {
        const std::string secret = ServerCommunication::AccountSecret();
        // Needs the nonce and time already in the request; the deviceTime parameter has been moved
        // from by now. Without a secret the proof stays empty and HandshakeQuery leaves the
        // parameter out.
        if (!secret.empty()) request.proof = HandshakeProof(secret, request.nonce, request.deviceTime);
    }
    return request;
}

std::string DrawHandshakeNonce() {
    // Drawn again above the last whole multiple of the range, so that every nonce is as likely.
    constexpr uint32_t Limit = UINT32_MAX - UINT32_MAX % NonceCount;
    // Limit is 483 * 8888888 = 4293332904. The word 4293332903 still counts and gives 9999998; a
    // word from 4293332904 up is dropped, less than once in 2600 draws.
    uint32_t word = RandomWord();
    while (word >= Limit) word = RandomWord();
    return IntToText(LowestNonce + word % NonceCount);
}

std::string HandshakeProof(std::string_view secret, std::string_view nonce, std::string_view deviceTime) {
    // No separator is needed to tell the two apart: a drawn nonce is always seven digits long.
    return Crypto::HmacSha256Hex(secret, std::string(nonce) + std::string(deviceTime));
}

std::string HandshakeQuery(const HandshakeRequest& request) {
    RequestParameters query;
    query.Text("uid", request.uid)
        .Text("did", request.did)
        .Text("ver", request.ver)
        .Int("buildIndex", request.buildIndex)
        .Int("skipUpdate", request.skipUpdate)
        .Int("system", request.system)
        .Text("deviceTime", request.deviceTime)
        .Text("hash", request.nonce);
    if (!request.proof.empty()) query.Text("proof", request.proof);
    return query.Query();
}

// Takes the request by value, so masking never touches the one being sent. A masked proof still
// shows in the log that one was there.
std::string LoggedHandshakeQuery(HandshakeRequest request) {
    request.uid = "-";
    request.did = "-";
    if (!request.proof.empty()) request.proof = "-";
    return HandshakeQuery(request);
}
