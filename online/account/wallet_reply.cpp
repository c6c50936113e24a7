/*
 * Turns reply text into a WalletReply in stages: a check of the whole text, line breaks made
 * uniform, a split into records, then each record read by its key and field count. Results gather
 * in a local value that is returned only if no record failed, so a caller never sees a partly read
 * reply.
 */
#include "online/account/wallet_reply.h"

#include "foundation/helpers/helper_functions.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"

#include <charconv>

namespace {

constexpr std::string_view What = "ACCOUNT";
// A wallet reply is a few short lines; anything near this is no reply of an account script.
constexpr size_t LargestReply = 16 * 1024;
// The key is field 0 and the version field 13; field 7 is not read. The count is the same without
// strict mode, where field 13 is ignored.
constexpr size_t WalletFields = 14;
constexpr size_t ShortRecordFields = 3;

// "1500.00": the server writes two decimals, which the mirror leaves out.
std::optional<int> ReadRating(std::string_view field) {
    // The shortest rating that passes is like "7.00"; the length test also keeps the index from
    // wrapping below zero. In "1500.00" the point is found at index 4 and "1500" is read. The two
    // decimals themselves are not checked.
    if (field.size() < 4 || field[field.size() - 3] != '.') return std::nullopt;
    return ReadInt(field.substr(0, field.size() - 3));
}

std::optional<long long> ReadVersion(std::string_view field) {
    long long version = 0;
    // The end must be reached, or "12a" would read as 12. Empty and overflowing text give an
    // error, and a minus sign parses, hence the separate test for negatives.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), version);
    if (error != std::errc() || end != field.data() + field.size() || version < 0) return std::nullopt;
    return version;
}

std::optional<WalletState> ReadWallet(const ReplyFields& record, bool strict) {
    WalletState wallet;
    struct Field {
        size_t index;
        int WalletState::*member;
    };
    // Field 9 is left out because the rating has decimals and needs its own reader.
    static constexpr Field IntFields[] = {{1, &WalletState::coins},
                                          {2, &WalletState::trainingAttempts},
                                          {3, &WalletState::skis},
                                          {4, &WalletState::suit},
                                          {5, &WalletState::equipment},
                                          {6, &WalletState::stability},
                                          {8, &WalletState::coinsAccumulated},
                                          {10, &WalletState::rank},
                                          {11, &WalletState::allPlayers},
                                          {12, &WalletState::lastTransaction}};
    for (const Field& field : IntFields) {
        const std::optional<int> value = ReadInt(record[field.index]);
        if (!value) return std::nullopt;
        wallet.*field.member = *value;
    }
    const std::optional<int> rating = ReadRating(record[9]);
    if (!rating) return std::nullopt;
    wallet.rating = *rating;
    if (strict) {
        wallet.version = ReadVersion(record[13]);
        // A strict wallet without a version would skip the mirror's age check, so the whole record
        // is refused.
        if (!wallet.version) return std::nullopt;
    }
    return wallet;
}

// Reads one record into `reply`; why it cannot be read, or nothing when it can (or says nothing).
std::optional<std::string> ReadRecord(const ReplyFields& record, bool strict, WalletReply& reply) {
    // The exact count is tested first because ReadWallet indexes up to field 13 without checking.
    if (HasKey(record, "PRP:") && record.size() == WalletFields) {
        reply.wallet = ReadWallet(record, strict);
        if (!reply.wallet) return "a PRP: number does not read";
    } else if (HasKey(record, "RES:") && record.size() == ShortRecordFields) {
        reply.result = ReadInt(record[1]);
        if (!reply.result) return "the RES: number does not read";
    } else if (HasKey(record, "REG:") && record.size() == ShortRecordFields) {
        const std::optional<int> registered = ReadInt(record[1]);
        if (!registered) return "the REG: number does not read";
        // Any number other than 1 reads as not registered.
        reply.registered = *registered == 1;
    } else if (strict && HasKey(record, "ACC:") && record.size() == ShortRecordFields) {
        // Saving an empty secret would overwrite the stored one with nothing, so the reply is
        // refused instead.
        if (record[1].empty()) return "the ACC: secret is empty";
        reply.accountSecret = std::string(record[1]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<WalletReply> ReadWalletReply(std::string_view reply, bool strict) {
    if (!ReplyReadable(reply, LargestReply, What)) return std::nullopt;
    const std::string text = HelperFunctions::ReplaceBRwithNewline(reply);
    WalletReply read;
    const std::vector<ReplyFields> records = ReadRecords(text, '\n');
    for (size_t i = 0; i < records.size(); ++i) {
        if (const std::optional<std::string> why = ReadRecord(records[i], strict, read)) {
            LogRefusedReply(What, "record " + std::to_string(i) + ": " + *why);
            return std::nullopt;
        }
    }
    // A reply with no known record still returns a value, with all its members empty, which
    // differs from the nullopt of an unreadable one.
    return read;
}
