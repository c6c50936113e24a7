/*
 * Turns the body of a handshake reply into an outcome code and the delay before it is shown. The
 * body is cut into records, the key records go to the caller's saveKey, and the result code is
 * deciphered and read as a number. The checks have a fixed order, and the first that fails decides
 * the outcome.
 */
#include "online/validation/handshake_reply.h"

#include "engine/core/log.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/helpers/helper_functions.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"
#include "online/validation/validation_manager.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

using E = ValidationManager::ERROR;
constexpr float ShownDelay = ValidationManager::OutcomeDelaySeconds;

// A missing record or field gives empty text, so short replies need no check of their own in the
// caller.
std::string Field(const std::vector<std::string>& records, size_t index) {
    if (records.empty()) return "";
    const ReplyFields fields = SplitFields(records[0]);
    return index < fields.size() ? std::string(fields[index]) : "";
}

// The result code in clear; nothing when its field does not decipher.
std::optional<std::string> DecipheredCode(const std::string& field, const HandshakeJudging& judging) {
    try {
        // The key is the user id followed directly by the nonce; the order matters.
        return Encryption::Decipher(field, judging.uid + judging.nonce);
    } catch (const std::exception& e) {
        Log::Warning(std::string("VALIDATION CODE UNREADABLE: ") + e.what());
        return std::nullopt;
    }
}

// Whether the key is usable; nothing when the reply carried no key record at all.
std::optional<bool> SavedKey(const std::vector<std::string>& records, const HandshakeJudging& judging) {
    try {
        return judging.saveKey(records);
    } catch (const std::exception& e) {
        Log::Error(std::string("EEE KEY???1 ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> HandshakeRecords(std::string_view body) {
    const std::string normalised = HelperFunctions::ReplaceBRwithNewline(body);
    std::vector<std::string> records;
    // Records left empty are kept, since they are found by index and dropping one would shift the
    // rest.
    for (std::string_view part : SplitRecords(normalised, '\n')) {
        std::string record(part);
        record.erase(std::remove(record.begin(), record.end(), '\r'), record.end());
        records.push_back(std::move(record));
    }
    return records;
}

HandshakeOutcome JudgeHandshakeReply(std::string_view body, const HandshakeJudging& judging) {
    const std::vector<std::string> records = HandshakeRecords(body);
    const bool rightMarker = Field(records, 0) == judging.marker;
    // Three answers are told apart: usable, not usable, and nothing after an exception, which ends
    // the judging whatever the marker says.
    const std::optional<bool> keyUsable = SavedKey(records, judging);
    if (!keyUsable) return {E::VERIFICATION_ERROR_INIT_KEY, ShownDelay};
    const std::optional<std::string> code = DecipheredCode(Field(records, 1), judging);
    const std::optional<int> value = code ? ReadInt(*code) : std::nullopt;
    // A code that fails to decipher and one that is no number end alike; the connection is
    // considered first, then the marker.
    if (!value) {
        if (!judging.hasInternetConnection) return {E::NO_CONNECTION, ShownDelay};
        return {rightMarker ? E::VERIFICATION_ERROR_FINAL : E::SERVER_DOES_NOT_RESPOND, ShownDelay};
    }
    if (!rightMarker) return {E::VERIFICATION_ERROR_INIT, ShownDelay};
    // A pass also needs a usable key; other codes are handed on unchanged.
    if (*value == E::PASSED)
        return *keyUsable ? HandshakeOutcome{E::PASSED, 0} : HandshakeOutcome{E::KEY_NOT_SAVED, ShownDelay};
    return {*value, ShownDelay};
}
