/*
 * Takes a hill file from a player and either stores it as a report or lists it as an upload. The
 * request passes the hash, account, name and file checks in that order, and both outcomes need all
 * of them. Only an upload goes on to the daily limit and the payment, which is used up last, just
 * before the hill is inserted.
 */
#include "engine/crypto/crypto.h"
#include "hill/file/hill_serialization.h"
#include "server/config/server_config.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/hill_answers.h"
#include "server/scripts/hill_scripts.h"
#include "server/scripts/script_table.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/hill_rows.h"
#include "server/tables/payment_rows.h"

#include <algorithm>
#include <optional>
#include <string>

namespace LocalServer {

namespace {

constexpr size_t NameMaxLength = 32;

// The length is counted in bytes, and only ASCII letters, digits, space, dot and hyphen pass:
// "K-120 v1.2" is accepted, "K_120" is not. As no control character gets through, AddHill lists
// the name unchanged.
bool IsCleanName(std::string_view name) {
    if (name.empty() || name.size() > NameMaxLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
               c == '-';
    });
}

// The creator's name as the pages show it: a control character would split the page's rows.
std::string ListedName(std::string name) {
    // The cast keeps the bytes of UTF-8 letters: where char is signed they are negative and would
    // count as below 0x20.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return name;
}

}  // namespace

ScriptAnswer AddHill(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string name = request.Param("hill_name");
    const std::string uid = request.Param("creator_id");
    if (request.Param("hash") != Crypto::Md5Hex(name + uid + context.config.secretKey)) {
        ScriptAnswer refused = HillRefused("bad-hash");
        refused.verdict = Verdict::BadHash;
        return refused;
    }
    if (!FindAccount(context.db, uid)) return HillRefused("no-account");
    if (!IsCleanName(name)) return HillRefused("bad-name");
    const std::string file = request.PayloadField("hillData");
    // The size is checked before the file is parsed, so an oversized one costs no parsing.
    if (file.size() > HillFileMaxBytes) return HillRefused("too-large");
    const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(file, false);
    // At least one hill is needed, as the listed sizes are read from the first one below.
    if (!read.venue || read.venue->hills.empty()) return HillRefused("not-a-hill-file");

    const int64_t now = context.clock.Now();
    // A report returns before the limit and the payment, so it needs neither.
    if (request.Param("report") == "1") {
        AddHillReport(context.db, {uid, name, file, now});
        return HillAccepted();
    }
    if (UploadsSince(context.db, uid, DayStart(now)) >= UploadsPerDay) return HillRefused("daily-limit");
    // This stays after every other check, so that a refused upload leaves the payment unused for
    // the next try.
    if (!ConsumePayment(context.db, uid, HillPrice, std::string(Scripts::AddHill) + ":" + name, now))
        return HillRefused("no-payment");
    // The sizes listed are the file's own, whatever the query says.
    const HillConstruction& first = read.venue->hills.front().construction;
    InsertHill(context.db, HillRow{.name = name,
                                   .creatorUid = uid,
                                   .creatorName = ListedName(request.Param("creator_name")),
                                   .kPoint = first.k_point,
                                   .hs = first.hill_size,
                                   .version = read.venue->complex_version,
                                   .xml = file,
                                   .createdAt = now});
    return HillAccepted();
}

}  // namespace LocalServer
