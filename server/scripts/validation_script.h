// "validation.php", the validation handshake: the server's version, ban, proof and clock rules
// give the result code; a passed handshake issues a fresh session key. The reply is two LF
// records: the handshake marker with the code enciphered under the user id and the nonce, and the
// key enciphered for the game's key store. A refused handshake sends "-" for the key, which the
// game cannot keep, so that the key it held stops signing too. An unknown user id passes: the
// account is made by the registration that follows.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer ValidateDevice(const ScriptContext& context);

}  // namespace LocalServer
