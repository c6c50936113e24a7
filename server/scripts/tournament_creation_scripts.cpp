/*
 * Creates custom tournaments from uploaded forms and stores the hill files of their competitions.
 * AddTournament has to come first: its answer carries the tid that the hill uploads name, and its
 * row holds the creator and the competition count that AddTournamentHill checks them against. Both
 * run their checks before they write.
 */
#include "competition/tournament/custom_tournament_json.h"
#include "engine/crypto/crypto.h"
#include "hill/file/hill_serialization.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/hill_scripts.h"
#include "server/scripts/script_table.h"
#include "server/scripts/tournament_asset_scripts.h"
#include "server/server_clock.h"
#include "server/tables/game_data_rows.h"
#include "server/tables/payment_rows.h"
#include "server/tables/tournament_rows.h"
#include "server/tournaments/tournament_form_row.h"

#include <algorithm>
#include <optional>
#include <string>

namespace LocalServer {

namespace {

// Sent as the refusal's reason, in the same way as the messages of the form's own validation.
constexpr const char* NoHillMessage = "ERROR - YOU NEED TO PICK AT LEAST 1 HILL";

// The reason goes out twice, as the third field of the reply line and in the verdict.
ScriptAnswer Refused(std::string_view reason) {
    return {200, Reply::Lines({{"RES:", "0", std::string(reason)}}), Verdict::Refused(reason)};
}

ScriptAnswer Accepted() { return {.body = Reply::Lines({{"RES:", "1"}})}; }

// Creation counts as off when the entry is missing or holds anything but exactly "1".
bool CreationIsOn(Connection& db) {
    const std::vector<GameDataEntry> entries = GameDataEntries(db);
    return std::any_of(entries.begin(), entries.end(),
                       [](const GameDataEntry& entry) { return entry.key == "CT_A" && entry.value == "1"; });
}

// Unique per upload, so that a device holding the hill uploaded before knows it was replaced.
std::string FreshHillUid(int64_t tid, int64_t hid) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string uid = "tc" + std::to_string(tid) + "-" + std::to_string(hid) + "-";
    // Eight random bytes become sixteen hex digits, high half first, so the byte 0x3A adds "3a".
    // Hill 0 of tournament 12 gets "tc12-0-" and sixteen digits.
    for (uint8_t byte : Crypto::RandomBytes(8)) {
        uid += Digits[byte >> 4];
        uid += Digits[byte & 0xF];
    }
    return uid;
}

}  // namespace

ScriptAnswer AddTournament(const ScriptContext& context, const AssetUploader& uploader) {
    if (!CreationIsOn(context.db)) return Refused("creation-off");
    std::optional<CustomTournamentConfig> form = ReadTournamentUpload(context.request.PayloadField("assetData"));
    if (!form) return Refused("not-a-tournament");
    // One reading of the clock serves the validation, the payment and the creation time, so they
    // cannot disagree about the moment.
    const int64_t now = context.clock.Now();
    // An empty message means that the form passed; any other text is itself the reason.
    if (const std::string message = form->Validation(true, now); !message.empty()) return Refused(message);
    // With no competition there would be no hid that AddTournamentHill accepts.
    if (form->cCount < 1) return Refused(NoHillMessage);
    // The form offers four options; any other would buy a tournament without places.
    if (TicketsForPlayersLimit(form->playersLimit) == 0) return Refused("bad-players-limit");
    const int64_t price = form->GetTotalTCCost();
    // This is the last step that can refuse, since a payment consumed earlier would be spent on a
    // form that fails. The returned id is kept in the row and ties the tournament to its payment.
    const std::optional<int64_t> payment =
        ConsumePayment(context.db, uploader.uid, price, std::string(Scripts::AddAsset) + ":" + uploader.name, now);
    if (!payment) return Refused("no-payment");

    TournamentRow row = TournamentRowFromForm(*form);
    row.creatorUid = uploader.uid;
    row.creatorName = uploader.playerName;
    row.paymentId = *payment;
    row.createdAt = now;
    const int64_t tid = InsertTournament(context.db, row);
    return {.body = Reply::Records(Reply::Nul, {{"TID:", std::to_string(tid)}, {"RES:", "1"}})};
}

ScriptAnswer AddTournamentHill(const ScriptContext& context, const AssetUploader& uploader) {
    const ScriptRequest& request = context.request;
    const std::optional<int64_t> tid = IntParam(request, "tid");
    const std::optional<TournamentRow> tournament = tid ? FindTournament(context.db, *tid) : std::nullopt;
    if (!tournament) return Refused("no-tournament");
    if (tournament->creatorUid != uploader.uid) return Refused("not-creator");
    const std::optional<int64_t> hid = IntParam(request, "hid");
    // Competitions count from 0: with a cCount of 3, the hids 0, 1 and 2 pass and 3 is refused.
    if (!hid || *hid < 0 || *hid >= tournament->cCount) return Refused("bad-hid");
    const std::string file = request.PayloadField("assetData");
    // The size is checked before the parse, so an oversized text never reaches the hill reader.
    if (file.size() > HillFileMaxBytes) return Refused("too-large");
    // The parse proves that the text is a hill file and yields the hill size; what gets stored is
    // the text as it was uploaded.
    const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(file, false);
    // An empty hill list must be refused here because front() is read below.
    if (!read.venue || read.venue->hills.empty()) return Refused("not-a-hill-file");

    // The size shown is the file's own, whatever the name says.
    PutTournamentHill(context.db, {.tid = *tid,
                                   .hid = *hid,
                                   .hillUid = FreshHillUid(*tid, *hid),
                                   .name = uploader.name,
                                   .hs = read.venue->hills.front().construction.hill_size,
                                   .creatorName = uploader.playerName,
                                   .creatorUid = uploader.uid,
                                   .xml = file});
    return Accepted();
}

}  // namespace LocalServer
