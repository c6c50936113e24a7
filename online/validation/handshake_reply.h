// The validation handshake's reply and the outcome it gives: record 0 holds the handshake marker
// and the server's result code, enciphered under the user id and the nonce; records 1 and 2 are
// the session key and the optional password that opens it, which the signed-request component
// keeps. ValidationManager judges every reply that came with a body here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HandshakeOutcome {
    int outcome;
    // Seconds before a shown outcome opens; 0 only for a passed handshake.
    float delay;
};

struct HandshakeJudging {
    std::string marker;
    std::string uid;
    std::string nonce;
    bool hasInternetConnection = false;
    // Keeps the key records and answers whether the key is usable; throws when the reply holds
    // no key record.
    std::function<bool(const std::vector<std::string>& records)> saveKey;
};

// The reply's HTML line breaks made line ends, split at every LF, and every CR taken out of every
// record, so that a CR LF line end leaves nothing in a field or a key.
std::vector<std::string> HandshakeRecords(std::string_view body);
HandshakeOutcome JudgeHandshakeReply(std::string_view body, const HandshakeJudging& judging);
