/*
 * Hashes a text in one step and keeps no state.
 */
#include "foundation/ciphers/md5_test.h"

#include "engine/crypto/crypto.h"

std::string MD5Test::Md5Sum(std::string_view strToEncrypt) { return Crypto::Md5Hex(strToEncrypt); }
