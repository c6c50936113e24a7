/*
 * Each call draws anew, so a resend must keep its id.
 */
#include "online/account/transaction_id.h"

#include "engine/crypto/crypto.h"

std::string FreshTransactionId() { return Crypto::Hex(Crypto::RandomBytes(16)); }
