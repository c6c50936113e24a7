/*
 * Hashes one joined text in which the secret key comes last, even when there are no fields.
 */
#include "online/requests/request_hash.h"

#include "engine/crypto/crypto.h"
#include "foundation/settings/global_variables.h"

std::string RequestHash(std::initializer_list<std::string_view> fields) {
    std::string signedText;
    for (std::string_view field : fields) signedText += field;
    signedText += GlobalVariables::SecretKey();
    return Crypto::Md5Hex(signedText);
}
