// The validation handshake's request: the nonce drawn for it, its query in the server's order and,
// in strict mode, the proof that the player holds the account's secret. ValidationManager sends
// it; the reply is read in handshake_reply.h with the same nonce.
#pragma once

#include <string>
#include <string_view>

struct HandshakeRequest {
    std::string uid;
    std::string did;
    std::string ver;
    int buildIndex = 0;
    int skipUpdate = 0;
    int system = 0;
    // "yyyy-MM-dd HH:mm:ss", UTC.
    std::string deviceTime;
    std::string nonce;
    // Empty when none is sent.
    std::string proof;

    // The player's own values of this moment; the proof only when the server is strict and the
    // account holds a secret.
    static HandshakeRequest ForThisDevice(std::string uid, std::string ver, std::string deviceTime);
};

// A whole number from 1111111 up to 9999998, in decimal.
std::string DrawHandshakeNonce();
// Lower-hex HMAC-SHA256 under the account secret of the nonce followed by the device time.
std::string HandshakeProof(std::string_view secret, std::string_view nonce, std::string_view deviceTime);
// "uid=..&did=..&ver=..&buildIndex=..&skipUpdate=..&system=..&deviceTime=..&hash=.." and "&proof=.."
// when there is one, every value escaped as form data.
std::string HandshakeQuery(const HandshakeRequest& request);
// The same query with the player's ids left out, for the log.
std::string LoggedHandshakeQuery(HandshakeRequest request);
