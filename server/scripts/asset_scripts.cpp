/*
 * Lists, hands out and accepts the assets players share. Players' lists are handled here, while
 * tournaments and their hills go to the tournament scripts once the checks they share have passed.
 * An uploaded list is stored only if the game's own reader takes all of it, and a payment is used
 * up only when nothing else can refuse the request.
 */
#include "server/scripts/asset_scripts.h"

#include "competition/lists/competitor_lists.h"
#include "engine/crypto/crypto.h"
#include "engine/serial/json.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/script_table.h"
#include "server/scripts/tournament_asset_scripts.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/asset_rows.h"
#include "server/tables/payment_rows.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

// The keys a profile's "playerProps" must all have; HasWholeSkills checks them.
constexpr const char* SkillMembers[] = {"skis", "suit", "equi", "stab"};

ScriptAnswer Accepted() { return {.body = Reply::Lines({{"RES:", "1"}})}; }

ScriptAnswer Refused(std::string_view reason) {
    return {200, Reply::Lines({{"RES:", "0", std::string(reason)}}), Verdict::Refused(reason)};
}

// A name or description as the pages show it: a control character would split the page's rows.
std::string Listed(std::string text) {
    // Each character is replaced by exactly one, so a text within its length limit stays within
    // it.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// The day is in UTC, whatever the server's time zone. The text takes 10 characters and its end, as
// in "2024-03-09", which fits the 16.
std::string DayText(int64_t at) {
    const std::time_t time = static_cast<std::time_t>(at);
    std::tm day{};
    gmtime_r(&time, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// The reader starts a missing skill at the reading player's own level, which the server has not
// got and which would not be the author's jumper anyway.
bool HasWholeSkills(const Json& profile) {
    // Only an incomplete "playerProps" object fails here. A value of another shape is left to the
    // reader, and WholeList notices by the count when the reader drops it.
    if (!profile.is_object()) return true;
    const auto skills = profile.find("playerProps");
    if (skills == profile.end() || !skills->is_object()) return true;
    return std::all_of(std::begin(SkillMembers), std::end(SkillMembers),
                       [&](const char* member) { return skills->contains(member); });
}

// The list as the game reads it, only when every profile sent reads: a list the reader would cut
// or thin is not the list its author shared.
std::optional<SkiJumpersList> WholeList(std::string_view data) {
    // The cheap size check comes before the parse.
    if (data.size() > AssetDataMaxBytes) return std::nullopt;
    const std::optional<Json> json = ParseJson(data);
    if (!json || !json->is_object()) return std::nullopt;
    const auto sent = json->find("SJP_list");
    if (sent == json->end() || !sent->is_array() || sent->empty()) return std::nullopt;
    // A longer list is refused here, since the reader would keep only part of it.
    if (sent->size() > SkiJumpersList::MaximumProfiles) return std::nullopt;
    if (!std::all_of(sent->begin(), sent->end(), HasWholeSkills)) return std::nullopt;
    std::optional<SkiJumpersList> list = SkiJumpersList::FromJsonText(data);
    // Comparing the counts finds profiles the reader dropped without failing: 12 sent and 11 read
    // gives nothing.
    if (!list || list->SJP_list.size() != sent->size()) return std::nullopt;
    return list;
}

}  // namespace

// Answers one page of assets, narrowed by the name filter and, with owned "1", to those of the
// given uid. A bad request gets an empty body, which reads as a page without rows; the reason is
// only in the verdict.
ScriptAnswer ViewAssets(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::optional<int64_t> page = IntParam(request, "page");
    const std::string owned = request.Param("owned");
    if (!page || *page < 0 || (owned != "0" && owned != "1")) return {200, "", Verdict::Refused("bad-request")};
    AssetPageQuery query{.page = *page, .nameText = request.Param("customFilter")};
    if (owned == "1") query.authorUid = request.Param("uid");
    std::vector<Reply::Record> rows;
    for (const AssetRow& asset : AssetPage(context.db, query))
        rows.push_back({std::to_string(asset.id), std::to_string(asset.type), asset.name, asset.descr, asset.authorName,
                        DayText(asset.at), std::to_string(asset.downloads), std::to_string(asset.profiles)});
    // Every row ends with a NUL: the text after the last one is no row.
    if (!rows.empty()) rows.emplace_back();
    return {.body = Reply::Records(Reply::Nul, rows)};
}

// Answers the stored data of a players' list. A tournament request is passed on before asset_id is
// read, so JoinTournament does its own checks.
ScriptAnswer GetAsset(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string isDownload = request.Param("isDownload");
    if (isDownload != "True" && isDownload != "False") return Refused("bad-request");
    if (IntParam(request, "asset_type") == TournamentAssetType) return JoinTournament(context);
    // A missing or non-numeric type is an empty optional, which equals no number, so it is refused
    // here too.
    if (IntParam(request, "asset_type") != PlayersListAssetType) return Refused("bad-type");
    const std::optional<int64_t> id = IntParam(request, "asset_id");
    const std::optional<AssetRow> asset = id ? FindAsset(context.db, *id) : std::nullopt;
    // The stored type is checked as well as the requested one, or the id of another kind of asset
    // would be answered as a players' list.
    if (!asset || asset->type != PlayersListAssetType) return Refused("no-asset");
    if (isDownload == "True") {
        const std::string by = std::string(Scripts::GetAsset) + ":" + std::to_string(asset->id);
        // The payment comes before the count, so a download refused for lack of one is not
        // counted. The text in `by` ties the payment to this asset, ending in ":7" for id 7.
        if (!ConsumePayment(context.db, request.Param("uid"), AssetPrice, by, context.clock.Now()))
            return Refused("no-payment");
        CountAssetDownload(context.db, asset->id);
    }
    return {.body = Reply::Escaped(asset->data)};
}

// Checks what all three types share (hash, type, account and name), then branches by type. The
// tournament branches return before any payment is used here.
ScriptAnswer AddAsset(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string name = request.Param("asset_name");
    const std::string uid = request.Param("creator_id");
    // The hash covers the name and uid as sent, so it must be computed before Listed changes any
    // character.
    if (request.Param("hash") != Crypto::Md5Hex(name + uid + context.config.secretKey)) {
        ScriptAnswer refused = Refused("bad-hash");
        refused.verdict = Verdict::BadHash;
        return refused;
    }
    const std::optional<int64_t> type = IntParam(request, "asset_type");
    if (type != PlayersListAssetType && type != TournamentAssetType && type != TournamentHillAssetType)
        return Refused("bad-type");
    if (!FindAccount(context.db, uid)) return Refused("no-account");
    if (name.empty() || name.size() > AssetNameMaxLength) return Refused("bad-name");
    const AssetUploader uploader{uid, Listed(name), Listed(request.Param("creator_name"))};
    if (type == TournamentAssetType) return AddTournament(context, uploader);
    if (type == TournamentHillAssetType) return AddTournamentHill(context, uploader);
    const std::string description = request.Param("asset_desc");
    if (description.size() > AssetDescriptionMaxLength) return Refused("bad-description");
    // The list is read before the payment is looked for, so a file that is refused costs the
    // player nothing.
    const std::optional<SkiJumpersList> list = WholeList(request.PayloadField("assetData"));
    if (!list) return Refused("not-a-players-list");
    const int64_t now = context.clock.Now();
    if (!ConsumePayment(context.db, uid, AssetPrice, std::string(Scripts::AddAsset) + ":" + name, now))
        return Refused("no-payment");
    // What is stored is the list as the reader understood it, written out again, and not the text
    // that was sent. GetAsset later sends this data without parsing it.
    InsertAsset(context.db, AssetRow{.type = PlayersListAssetType,
                                     .name = Listed(name),
                                     .descr = Listed(description),
                                     .authorUid = uid,
                                     .authorName = uploader.playerName,
                                     .data = list->ToJsonText(),
                                     .at = now});
    return Accepted();
}

}  // namespace LocalServer
