#include "online/gamedata/banner_messages_reply.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"
#include "ui/banners/messages_manager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view What = "BANNER MESSAGES";
constexpr size_t LargestReply = 256 * 1024;
// enabled, message, message_PL, showtime, priority, build_min, build_max, banned_platforms
constexpr size_t BannerFields = 8;

// A line that a CR LF line end leaves as a lone CR is as empty as one without.
bool IsBlank(std::string_view line) { return line.empty() || line == "\r"; }

}  // namespace

void StoreBannerMessages(std::string_view reply) {
    if (!ReplyReadable(reply, LargestReply, What)) return;
    std::vector<std::string_view> lines = SplitRecords(reply, '\n');
    std::erase_if(lines, IsBlank);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t fields = SplitFields(lines[i]).size();
        if (fields != BannerFields) {
            LogRefusedReply(What, "banner " + std::to_string(i) + " of " + std::to_string(fields) + " fields");
            return;
        }
    }
    Store& store = Store::Current();
    // A line keeps the CR of a CR LF line end; the banner player reads past it.
    for (size_t i = 0; i < lines.size(); ++i) store.SetString(MessagesManager::RecordKey + std::to_string(i), lines[i]);
    store.SetInt(MessagesManager::QuantityKey, static_cast<int>(lines.size()));
    for (MessagesManager* player : GameObject::FindObjectsOfType<MessagesManager>()) {
        player->RefreshMessages();
        player->Run();
    }
}
