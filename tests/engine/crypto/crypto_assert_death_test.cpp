// The crypto module's assertions: keys, ivs and counts come from the game's own code, so one of
// the wrong size is a programmer's mistake that stops the Checked build.
#include "engine/crypto/crypto.h"

#include "tests/support/assert_death_test.h"

namespace {

class CryptoAssertDeathTest : public AssertDeathTest {};

// Each entry holds a label, a call that breaks one condition, and the message expected from it.
// The message is a regular expression, so the parentheses and the bars of the asserted condition
// are escaped to match literally.
TEST_F(CryptoAssertDeathTest, KeysIvsAndCountsHaveTheSizeTheirCipherTakes) {
    // These have the right sizes, 32 bytes for the key and 16 for the iv, so an entry that uses
    // them breaks just the one condition it names.
    const Bytes aesKey(32, 1), iv(16, 2), cipher(16, 3);
    const Mistake mistakes[] = {
        {"an AES key of 16 bytes", [&] { Crypto::AesCbcEncrypt(Bytes(16, 1), iv, "x"); },
         "assertion failed: key.size\\(\\) == AesKeySize"},
        {"an AES iv of 8 bytes", [&] { Crypto::AesCbcEncrypt(aesKey, Bytes(8, 1), "x"); },
         "assertion failed: iv.size\\(\\) == AesIvSize"},
        {"a deciphering AES key of 16 bytes", [&] { Crypto::AesCbcDecrypt(Bytes(16, 1), iv, cipher); },
         "assertion failed: key.size\\(\\) == AesKeySize"},
        {"a Triple-DES key of 8 bytes", [] { Crypto::TripleDesEcbEncrypt(Bytes(8, 1), "x"); },
         "assertion failed: key.size\\(\\) == 16 \\|\\| key.size\\(\\) == 24"},
        {"a sealing key of 16 bytes", [] { Crypto::AesGcmSeal(Bytes(16, 1), "x"); },
         "assertion failed: key.size\\(\\) == AesKeySize"},
        {"an opening key of 16 bytes", [] { Crypto::AesGcmOpener opener(Bytes(16, 1)); },
         "assertion failed: key.size\\(\\) == AesKeySize"},
        {"no iteration", [] { Crypto::Pbkdf2("password", "salt", 0, 20); }, "assertion failed: iterations > 0"},
        {"a key of no length", [] { Crypto::Pbkdf2("password", "salt", 1, 0); }, "assertion failed: length > 0"},
    };
    // EXPECT_DEATH runs the call in a child process, so the abort ends the child and the loop goes
    // on to the next entry.
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
