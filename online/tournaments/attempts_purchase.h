// The attempt purchase's query and answer: the server is told of attempts the wallet has just
// paid for (a strict server also names the payment), and agrees only with "RES:" exactly "OK".
#pragma once

#include <string>
#include <string_view>

// What follows the "?" of the script's address; `payment` is "" unless the server is strict.
std::string AttemptsPurchaseQuery(int tid, const std::string& uid, const std::string& payment);
bool AttemptsPurchaseAgreed(std::string_view reply);
