// A fresh transaction id for a strict server's wallet request: 16 random bytes as 32 lower-case
// hex digits. The server applies a transaction id once, so a request that is sent again after a
// lost reply is answered without being applied twice.
#pragma once

#include <string>

std::string FreshTransactionId();
