/*
 * Answers inventories, user cards and the redemption of rewards. The two inventory scripts share
 * InventoryReply and differ only in the hash that GetInventory asks for first. CheckCoins is the
 * one script here that writes: after the hash it looks the item up, lets RedemptionRefusal judge
 * it, marks it redeemed and adds a grant of its quantity with the same time. The inventory replies
 * are built from unredeemed items, so a redeemed reward drops out of them.
 */
#include "server/scripts/inventory_scripts.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/inventory_rows.h"
#include "server/tables/user_info_rows.h"

#include <string>
#include <vector>

namespace LocalServer {

namespace {

// The kind chooses the layout. Trophies and badges carry a place and a trophy id, and a badge ends
// with its colour; any other kind leaves these out and ends with its quantity. There the kind
// itself becomes the label, so "REWARD" goes out as "REWARD:".
Reply::Record RecordOf(const InventoryRow& item) {
    const std::string dbid = std::to_string(item.dbid);
    const std::string place = std::to_string(item.place);
    const std::string trophyId = std::to_string(item.trophyId);
    const std::string qty = std::to_string(item.qty);
    if (item.kind == "TROPHY")
        return {"TROPHY:", dbid, item.ctc, place, trophyId, item.title, item.subtitle, item.descr, item.date};
    if (item.kind == "BADGE")
        return {"BADGE:",   dbid,          item.ctc,   place,     trophyId,
                item.title, item.subtitle, item.descr, item.date, item.colour};
    return {item.kind + ":", dbid, item.ctc, item.title, item.subtitle, item.descr, item.date, qty};
}

std::string InventoryReply(Connection& db, std::string_view uid) {
    std::vector<Reply::Record> records;
    for (const InventoryRow& item : UnredeemedItems(db, uid)) records.push_back(RecordOf(item));
    return Reply::Records(Reply::Nul, records);
}

// The caller joins the fields without a separator in the order they are signed: for the name "Ann"
// and the score 12 the hash covers "Ann12" and then the secret.
bool Signed(const ScriptContext& context, const std::string& fields) {
    return context.request.Param("hash") == Crypto::Md5Hex(fields + context.config.secretKey);
}

// A refusal has the same two fields as a redemption, with 0 where the amount would stand and the
// reason where the description would.
ScriptAnswer NotRedeemed(std::string_view reason) {
    return {200, Reply::Records(Reply::Nul, {{"0", std::string(reason)}}), Verdict::Refused(reason)};
}

// Why the uid may not redeem the item, or nothing when it may.
std::optional<std::string_view> RedemptionRefusal(const ScriptContext& context,
                                                  const std::optional<InventoryRow>& item) {
    const std::string uid = context.request.Param("uid");
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    // A uid without an account and a request from another device get the same reason.
    if (!account || account->did != context.request.Param("did")) return "unknown-player";
    // An item that does not exist and one that belongs to another player are refused alike, so the
    // answer does not tell which ids are taken. The test for a missing item must also stay ahead
    // of the lines below, which read its fields.
    if (!item || item->uid != uid) return "not-the-players";
    if (item->kind != "REWARD") return "not-a-reward";
    if (item->redeemedAt) return "redeemed";
    // An amount of 0 would look like a refusal in the answer, whose first field is then 0 as well.
    if (item->qty <= 0) return "amount";
    return std::nullopt;
}

}  // namespace

ScriptAnswer GetInventory(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    if (!Signed(context, request.Param("name") + request.Param("score")))
        return {200, "", std::string(Verdict::BadHash)};
    return {.body = InventoryReply(context.db, request.Param("uid"))};
}

ScriptAnswer ViewInventory(const ScriptContext& context) {
    return {.body = InventoryReply(context.db, context.request.Param("uid"))};
}

ScriptAnswer GetUserInfo(const ScriptContext& context) {
    const std::optional<UserInfoRow> info = FindUserInfo(context.db, context.request.Param("uid"));
    // The empty body has none of the card's fields; the reason goes into the verdict alone.
    if (!info) return {200, "", Verdict::Refused("unknown-user")};
    // Each field is a record of its own: the statistics hold TABs and line ends of their own.
    const std::vector<Reply::Record> fields = {
        {info->name},   {info->line1},       {info->line2},  {info->coins},   {info->statistics}, {info->platform},
        {info->nation}, {info->description}, {info->online}, {info->version}, {info->mode}};
    return {.body = Reply::Records(Reply::Nul, fields)};
}

ScriptAnswer CheckCoins(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    if (!Signed(context, request.Param("name") + request.Param("score") + request.Param("packid")))
        return {200, Reply::Records(Reply::Nul, {{"0", "bad-hash"}}), std::string(Verdict::BadHash)};
    const std::optional<int64_t> packid = IntParam(request, "packid");
    // A packid that is missing or not a number leaves the item empty, which RedemptionRefusal
    // answers with "not-the-players".
    const std::optional<InventoryRow> item = packid ? FindInventoryItem(context.db, *packid) : std::nullopt;
    if (const std::optional<std::string_view> refusal = RedemptionRefusal(context, item)) return NotRedeemed(*refusal);
    const int64_t now = context.clock.Now();
    MarkRedeemed(context.db, item->dbid, now);
    // The item is the row as read before it was marked, so the grant and the answer name the same
    // quantity. They have to agree, because the later coin credit must match the grant exactly.
    AddGrant(context.db, {.uid = item->uid, .kind = std::string(GrantKind::Redeem), .amount = item->qty, .at = now});
    return {.body = Reply::Records(Reply::Nul, {{std::to_string(item->qty), item->descr}})};
}

}  // namespace LocalServer
