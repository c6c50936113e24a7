/*
 * Turns inventory items into JSON text and back, and keeps them in the settings store under two
 * sorts of key. A record is stored by the item's number, while its opened flag is stored by kind
 * and dbid, so the flag remains when the record is removed or overwritten. AddAndCheckII joins the
 * two: it reads the old record, looks up that record's flag and writes it into the new one.
 */
#include "profile/inventory/kvr_inventory.h"

#include "engine/core/log.h"
#include "engine/serial/json.h"
#include "engine/store/store.h"
#include "engine/text/rich_text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

namespace {

// A member that is absent or of another type reads as empty, so an incomplete record still loads.
std::string Member(const Json& json, const char* name) {
    const auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Number(const Json& json, const char* name) {
    const auto it = json.find(name);
    return it != json.end() && it->is_number() ? it->get<int>() : 0;
}

}  // namespace

glm::vec4 KVRInventory::InventoryItem::GetColor() const {
    const glm::vec4 fallback = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    // An empty or one-character colour counts as none and is not logged.
    if (color.size() <= 1) return fallback;
    // The text must come without "#", which is added here: "f80" is read as "#f80", while
    // "#ff8800" has seven characters and ends in the logged fallback.
    const bool digitsOnly = color.size() == 3 || color.size() == 6;
    const std::optional<glm::vec4> read = digitsOnly ? ParseHexColor("#" + color) : std::nullopt;
    if (!read) {
        Log::Error("COLOR EXCEPTION " + color + " : not an RGB or RRGGBB colour");
        return fallback;
    }
    return *read;
}

std::string KVRInventory::InventoryItem::ToJson() const {
    Json json;
    json["type"] = type;
    json["dbid"] = dbid;
    json["ctc"] = ctc;
    json["forPlace"] = forPlace;
    json["trophy_id"] = trophy_id;
    json["title"] = title;
    json["subtitle"] = subtitle;
    json["desc"] = desc;
    json["date"] = date;
    json["localNumber"] = localNumber;
    json["quantity"] = quantity;
    json["opened"] = opened;
    json["color"] = color;
    return WriteJson(json);
}

// Fails only when the text is not a JSON object. Missing members take their defaults, so "{}"
// gives an unopened item of type 0 with number 0.
std::optional<KVRInventory::InventoryItem> KVRInventory::InventoryItem::FromJson(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    InventoryItem item;
    item.type = Number(*json, "type");
    item.dbid = Member(*json, "dbid");
    item.ctc = Member(*json, "ctc");
    item.forPlace = Member(*json, "forPlace");
    item.trophy_id = Member(*json, "trophy_id");
    item.title = Member(*json, "title");
    item.subtitle = Member(*json, "subtitle");
    item.desc = Member(*json, "desc");
    item.date = Member(*json, "date");
    item.localNumber = Number(*json, "localNumber");
    item.quantity = Number(*json, "quantity");
    // Only a JSON true counts as opened; a missing member or the number 1 reads as unopened.
    const auto opened = json->find("opened");
    item.opened = opened != json->end() && opened->is_boolean() && opened->get<bool>();
    item.color = Member(*json, "color");
    return item;
}

KVRInventory::InventoryItem KVRInventory::CreateII(int localNumber, InventoryItemType kind, std::string dbid,
                                                   std::string code, std::string place, std::string pictureId,
                                                   std::string title, std::string subtitle, std::string desc,
                                                   std::string date, int quantity, std::string colour) {
    InventoryItem item;
    item.type = static_cast<int>(kind);
    item.dbid = std::move(dbid);
    item.ctc = std::move(code);
    item.forPlace = std::move(place);
    item.trophy_id = std::move(pictureId);
    item.title = std::move(title);
    item.subtitle = std::move(subtitle);
    item.desc = std::move(desc);
    item.date = std::move(date);
    item.localNumber = localNumber;
    item.quantity = quantity;
    // AddAndCheckII replaces this value before storing; an item passed straight to AddII keeps it
    // and is stored as opened.
    item.opened = true;
    item.color = std::move(colour);
    return item;
}

// The closing underscore keeps the key of item 1 from being the beginning of the key of item 12.
// Stored records are found by this exact text, so changing it orphans them.
std::string KVRInventory::GetItemString(int localNumber) { return "iasdnvittraw" + std::to_string(localNumber) + "_"; }

// The names are part of the stored flag keys. Kinds outside 0 to 3 give an empty name and so share
// one key per dbid.
const char* KVRInventory::KindName(int kind) {
    switch (kind) {
    case 0: return "TROPHY";
    case 1: return "BADGE";
    case 2: return "REWARD";
    case 3: return "ITEM";
    default: return "";
    }
}

// Kind 2 with dbid "17" gives "iasdnvittraw_wasopenedREWARD_17_".
std::string KVRInventory::GetItemOpenedString(int kind, std::string_view dbid) {
    return std::string("iasdnvittraw_wasopened") + KindName(kind) + "_" + std::string(dbid) + "_";
}

std::string KVRInventory::GetItemOpenedString(const InventoryItem& item) {
    return GetItemOpenedString(item.type, item.dbid);
}

void KVRInventory::AddII(const InventoryItem& item) {
    Store::Current().SetString(GetItemString(item.localNumber), item.ToJson());
}

// Empty stored text means no record; text that does not parse gives nullopt too, so callers see
// both as a missing item.
std::optional<KVRInventory::InventoryItem> KVRInventory::GetII(int localNumber) {
    const std::string text = Store::Current().GetString(GetItemString(localNumber));
    if (text.empty()) return std::nullopt;
    return InventoryItem::FromJson(text);
}

// Leaves the stored count and the opened flag alone, so readers that go by the count must expect a
// gap at this number.
void KVRInventory::RemoveII(int localNumber) { Store::Current().DeleteKey(GetItemString(localNumber)); }

bool KVRInventory::WasOpened(const InventoryItem& item) { return Store::Current().GetBool(GetItemOpenedString(item)); }

void KVRInventory::SetOpened(const InventoryItem& item, bool value) {
    Store::Current().SetBool(GetItemOpenedString(item), value);
}

bool KVRInventory::AddAndCheckII(InventoryItem item) {
    // Has to be read before AddII, which writes over the same key. With no earlier record the item
    // is stored as unopened and false is returned.
    const std::optional<InventoryItem> before = GetII(item.localNumber);
    const bool opened = before && WasOpened(*before);
    item.opened = opened;
    AddII(item);
    return opened;
}
