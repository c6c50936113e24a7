// The handshake's request and the judging of its reply, without a server: the query in the
// server's order, the nonce's range and the proof; and the outcome of each kind of reply.
#include "online/validation/handshake_reply.h"

#include "engine/crypto/crypto.h"
#include "foundation/ciphers/encryption.h"
#include "online/validation/handshake_request.h"
#include "online/validation/validation_manager.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using E = ValidationManager::ERROR;

// Code enciphers under Uid followed directly by Nonce, and Judge hands the same two to the
// judging, so the key is "dev 7_1234564821337" on both sides. Change them only here, or the codes
// no longer decipher.
constexpr const char* Uid = "dev 7_123456";
constexpr const char* Nonce = "4821337";
constexpr const char* Marker = "TSRV1";

// The values are picked to show the escaping: a space becomes "+", "+" becomes "%2B" and ":"
// becomes "%3A", while "-", "." and "_" stay. The nonce travels under the name "hash", and an
// empty proof leaves its parameter out altogether.
TEST(HandshakeRequest, SendsEveryValueInTheServersOrderEscaped) {
    const HandshakeRequest request{.uid = "dev 7_1",
                                   .did = "dev+7",
                                   .ver = "beta-v0.1-7",
                                   .buildIndex = 40,
                                   .skipUpdate = 1,
                                   .system = 3,
                                   .deviceTime = "2026-12-29 10:00:00",
                                   .nonce = "1234567",
                                   .proof = ""};
    EXPECT_EQ(HandshakeQuery(request),
              "uid=dev+7_1&did=dev%2B7&ver=beta-v0.1-7&buildIndex=40&skipUpdate=1&system=3&deviceTime=2026-12-29+10%"
              "3A00%3A00&hash=1234567");
    // The copy differs only in its proof, so its query must be the first one with "&proof=" and
    // the proof appended.
    HandshakeRequest strict = request;
    strict.proof = HandshakeProof("secret", strict.nonce, strict.deviceTime);
    // The proof is keyed with the secret and covers the nonce and the device time joined without a
    // separator, in their unescaped form.
    EXPECT_EQ(strict.proof, Crypto::HmacSha256Hex("secret", "12345672026-12-29 10:00:00"));
    EXPECT_EQ(HandshakeQuery(strict), HandshakeQuery(request) + "&proof=" + strict.proof);
    // The expected start is exactly 20 characters long, 6 each for the two blanked ids and 8 for
    // "ver=beta", so a longer id would shift the rest and fail.
    EXPECT_EQ(LoggedHandshakeQuery(strict).substr(0, 20), "uid=-&did=-&ver=beta") << "no ids in the log";
}

TEST(HandshakeRequest, DrawsSevenDigitNoncesInTheirRange) {
    for (int draw = 0; draw < 2000; ++draw) {
        const std::string nonce = DrawHandshakeNonce();
        // The length is asserted before std::stoi, so a malformed draw ends the test rather than
        // being converted.
        ASSERT_EQ(nonce.size(), 7u);
        const int value = std::stoi(nonce);
        EXPECT_GE(value, 1111111);
        EXPECT_LE(value, 9999998);
    }
}

TEST(HandshakeRecords, SplitsAtLineEndsAndTakesEveryCarriageReturnOut) {
    // The line end after PASS opens one more, empty record; callers that count records must allow
    // for it.
    EXPECT_EQ(HandshakeRecords("A\tB\r\nKEY\r\nPASS\r\n"), (std::vector<std::string>{"A\tB", "KEY", "PASS", ""}));
    // A carriage return goes even from the middle of a record, and "<br />" ends a record just as
    // a line feed does.
    EXPECT_EQ(HandshakeRecords("A\r\tB<br />KEY"), (std::vector<std::string>{"A\tB", "KEY"}));
}

class HandshakeJudgingTest : public StoreTest {
protected:
    std::string Code(const std::string& text) { return Encryption::Cipher(text, std::string(Uid) + Nonce); }
    HandshakeOutcome Judge(const std::string& body, bool internet = true, bool keyUsable = true) {
        // The callback plays the part of saving the key. It throws on fewer than two records,
        // which the "one record" case expects as VERIFICATION_ERROR_INIT_KEY, and it keeps the
        // records only after that check.
        HandshakeJudging judging{Marker, Uid, Nonce, internet, [&](const std::vector<std::string>& records) {
                                     if (records.size() < 2) throw std::out_of_range("the reply holds no key record");
                                     saved = records;
                                     return keyUsable;
                                 }};
        return JudgeHandshakeReply(body, judging);
    }
    std::vector<std::string> saved;
};

// The marker decides how a bad code is read. With the right marker an empty or absent code gives
// -1 and an undecipherable one VERIFICATION_ERROR_FINAL; with a wrong marker they give
// VERIFICATION_ERROR_INIT and SERVER_DOES_NOT_RESPOND. Being offline turns the undecipherable case
// into NO_CONNECTION. An unusable key changes a pass to KEY_NOT_SAVED but leaves the server's code
// 6 as it is.
TEST_F(HandshakeJudgingTest, GivesTheOutcomeOfEachKindOfReply) {
    const struct {
        const char* name;
        std::string body;
        bool internet;
        bool keyUsable;
        // A plain int, since -1 is expected too and has no name in ERROR.
        int outcome;
    } cases[] = {
        {"passed", std::string(Marker) + "\t" + Code("8") + "\nKEY", true, true, E::PASSED},
        {"passed, key unusable", std::string(Marker) + "\t" + Code("8") + "\nKEY", true, false, E::KEY_NOT_SAVED},
        {"a server code", std::string(Marker) + "\t" + Code("6") + "\n-", true, false, E::PLAYER_BANNED},
        {"a wrong marker", std::string("XSRV1\t") + Code("8") + "\nKEY", true, true, E::VERIFICATION_ERROR_INIT},
        {"an empty code", std::string(Marker) + "\t\nKEY", true, true, -1},
        {"an empty code, wrong marker", "XSRV1\t\nKEY", true, true, E::VERIFICATION_ERROR_INIT},
        {"no code field", std::string(Marker) + "\nKEY", true, true, -1},
        {"a code of words", std::string(Marker) + "\t" + Code("eight") + "\nKEY", true, true,
         E::VERIFICATION_ERROR_FINAL},
        {"undecipherable", std::string(Marker) + "\tnot-base64\nKEY", true, true, E::VERIFICATION_ERROR_FINAL},
        {"undecipherable, wrong marker", "XSRV1\tnot-base64\nKEY", true, true, E::SERVER_DOES_NOT_RESPOND},
        {"undecipherable, offline", std::string(Marker) + "\tnot-base64\nKEY", false, true, E::NO_CONNECTION},
        {"one record", std::string(Marker) + "\t" + Code("8"), true, true, E::VERIFICATION_ERROR_INIT_KEY},
        {"CR LF line ends", std::string(Marker) + "\r\t" + Code("8") + "\r\nKEY\r\n", true, true, E::PASSED},
    };
    for (const auto& c : cases) {
        const HandshakeOutcome outcome = Judge(c.body, c.internet, c.keyUsable);
        EXPECT_EQ(outcome.outcome, c.outcome) << c.name;
        // Only a pass is delivered at once; the other outcomes, -1 included, carry a delay of 2.
        EXPECT_EQ(outcome.delay, c.outcome == E::PASSED ? 0.0f : 2.0f) << c.name;
    }
}

TEST_F(HandshakeJudgingTest, HandsTheKeyRecordsOverWithoutCarriageReturns) {
    Judge(std::string(Marker) + "\t" + Code("8") + "\r\nKEY12345\r\nPASS1234\r\n");
    // The callback receives the marker record as well, so the key is at index 1 and the password
    // at index 2.
    EXPECT_EQ(saved, (std::vector<std::string>{std::string(Marker) + "\t" + Code("8"), "KEY12345", "PASS1234", ""}));
}

// The names run from 1 to 14, and a number just outside comes back as its digits. MyEscapeURL
// writes a space as "%20", where HandshakeQuery writes "+".
TEST(ValidationNames, NameEachOutcomeAndEscapeSpacesAsPercentTwenty) {
    EXPECT_EQ(ValidationManager::ErrorName(1), "NO_CONNECTION");
    EXPECT_EQ(ValidationManager::ErrorName(14), "VERIFICATION_ERROR_INIT_KEY");
    EXPECT_EQ(ValidationManager::ErrorName(-1), "-1");
    EXPECT_EQ(ValidationManager::ErrorName(15), "15");
    EXPECT_EQ(ValidationManager::MyEscapeURL("KVR a+b/c\n"), "KVR%20a%2Bb%2Fc%0A");
}

}  // namespace
