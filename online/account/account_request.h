// AccountRequest: one signed request to an account script, as it is built before it is sent: the
// script, its parameters up to the signature, and the text the session key signs. The parameters
// follow the order each script reads them in; the state hash is part of the signed text only and
// never travels. A strict server also wants a transaction id on every wallet request, after the
// signature, so that it can tell a retried request from a new one.
#pragma once

#include "engine/net/http_request.h"
#include "online/requests/script_addresses.h"

#include <span>
#include <string>
#include <string_view>

struct AccountRequest {
    AccountScript script;
    // What follows the "?" of the script's address, without "&hash=".
    std::string query;
    std::string signedText;
    // Whether a strict server wants "&txid=" on it.
    bool changesWallet = true;
    // A coins TAKE: a delivery that follows names its transaction id as the payment it uses.
    bool pays = false;
};

// `stateHash` is ServerCommunication::CalculateSecurityHash() of the moment the request is built.
AccountRequest AttemptsRequest(int operationType, int buyCost, int howMany, int item, std::string_view stateHash);
AccountRequest CoinsRequest(int type, int value, int item, int coinsAcc, std::string_view stateHash);
AccountRequest LevelRequest(int operationType, int levelType, int buyCost, int toSet, std::string_view stateHash);
// Signs the user id's MD5 instead of a state hash. `signAllData`: every value of `data` is signed
// (a strict server's rule), not only the first four.
AccountRequest RegistrationRequest(int type, std::span<const int> data, bool signAllData);

// The whole address: the scripts' base, the script, the query and "&hash=" + the signature of
// the signed text with `key`; then "&txid=" + `transactionId` when that is not empty.
std::string SignedAddress(const AccountRequest& request, std::string_view key, std::string_view transactionId);
// The POST of the request frame to `address`, with the account scripts' time-outs, which end it
// well inside the transaction's confirmation wait; the registration's body is empty.
HttpRequest AccountPost(const AccountRequest& request, std::string address);
// The script's name for a log line, which never holds the query's ids.
std::string_view AccountScriptLogName(AccountScript script);
