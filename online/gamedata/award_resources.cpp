/*
 * Checks a whole award reply before saving any of it: Fault must accept every record, and only
 * then does Save write them one by one. Save relies on that pass for its fixed field positions.
 */
#include "online/gamedata/award_resources.h"

#include "engine/store/store.h"
#include "foundation/helpers/helper_functions.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"
#include "profile/inventory/awards_loader.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view What = "AWARD RESOURCES";
// The trophy pictures travel as Base64 PNG, a few tens of kB each.
constexpr size_t LargestReply = 8 * 1024 * 1024;
constexpr std::string_view AwardRecord = "R:";
constexpr std::string_view OwnerKind = "CTC";
constexpr std::string_view PictureKind = "CTD";
constexpr size_t OwnerFields = 4;
constexpr size_t PictureFields = 6;

// Why a keyed record cannot be read, or nothing when it is one to save or pass over.
std::optional<std::string> Fault(const ReplyFields& record) {
    // Records under other keys are no fault; Save skips them as well.
    if (record[0] != AwardRecord) return std::nullopt;
    if (record.size() < 2) return "an award without its kind";
    // A needed count of 0 stands for a kind not known here, which is accepted and then ignored by
    // Save. A CTD record with 5 fields is refused as "CTD of 5 fields".
    const size_t needed = record[1] == OwnerKind ? OwnerFields : record[1] == PictureKind ? PictureFields : 0;
    if (needed != 0 && record.size() != needed)
        return std::string(record[1]) + " of " + std::to_string(record.size()) + " fields";
    return std::nullopt;
}

void Save(const ReplyFields& record) {
    if (!HasKey(record, AwardRecord)) return;
    if (record[1] == OwnerKind) AwardsLoader::Save(record[2], record[3]);
    // Fault looks at the field count, not at the numbers, so one that does not read is saved as 0.
    if (record[1] == PictureKind)
        AwardsLoader::Save(record[5], record[2], ReadInt(record[3]).value_or(0), ReadInt(record[4]).value_or(0));
}

}  // namespace

void HandleAwardResources(std::string_view reply) {
    if (!ReplyReadable(reply, LargestReply, What)) return;
    const std::string text = HelperFunctions::ReplaceBRwithNewline(reply);
    const std::vector<ReplyFields> records = ReadRecords(text, '\0');
    if (!EveryRecordReads(records, What, Fault)) return;
    for (const ReplyFields& record : records) Save(record);
    Store& store = Store::Current();
    // Comes last: the early returns above must leave DR_ID as it was.
    store.SetInt("DR_ID", store.GetInt("SR_ID"));
}
