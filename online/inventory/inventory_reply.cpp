/*
 * Turns an inventory reply into items and, on request, records them. Parse splits the text into
 * records, matches each record's key to a kind and builds an item from its fields, dropping what
 * it cannot use. Process runs Parse first; with store set it also adds each item to the inventory,
 * counts the new ones by kind, saves the item count and updates the notification dots, then
 * repopulates the inventory screen if that scene is open.
 */
#include "online/inventory/inventory_reply.h"

#include "engine/store/store.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"
#include "profile/inventory/populate_inventory.h"
#include "ui/widgets/notifications_manager.h"

#include <array>
#include <optional>
#include <string>

namespace InventoryReply {
namespace {

using Kind = KVRInventory::InventoryItemType;

struct KindRecord {
    // The key fills field 0, so the fields count includes it: a trophy needs 9 because f[8] is the
    // last one read.
    std::string_view key;
    Kind kind;
    size_t fields;
};

constexpr KindRecord Kinds[] = {
    {"TROPHY:", Kind::TROPHY, 9},
    {"BADGE:", Kind::BADGE, 10},
    {"REWARD:", Kind::REWARD, 8},
    {"ITEM:", Kind::ITEM, 8},
};

const KindRecord* KindOf(const ReplyFields& record) {
    for (const KindRecord& kind : Kinds)
        if (HasKey(record, kind.key)) return &kind;
    return nullptr;
}

std::string Text(std::string_view field) { return std::string(field); }

// The item of a record of a known kind with its fields, or nothing when the record cannot make one.
std::optional<Item> ItemOf(const KindRecord& kind, const ReplyFields& f, int localNumber) {
    // This minimum is what makes the fixed indexes below valid; longer records pass and their
    // extra fields are ignored.
    if (f.size() < kind.fields) return std::nullopt;
    switch (kind.kind) {
    case Kind::TROPHY:
        return KVRInventory::CreateII(localNumber, Kind::TROPHY, Text(f[1]), Text(f[2]), Text(f[3]), Text(f[4]),
                                      Text(f[5]), Text(f[6]), Text(f[7]), Text(f[8]), 1, "");
    case Kind::BADGE:
        return KVRInventory::CreateII(localNumber, Kind::BADGE, Text(f[1]), "DEFAULT0", "0", "3", Text(f[5]),
                                      Text(f[6]), Text(f[7]), Text(f[8]), 1, Text(f[9]));
    case Kind::REWARD: {
        const std::optional<int> quantity = ReadInt(f[7]);
        // A reward without a readable quantity is dropped, whereas an item of kind ITEM in the
        // same state is kept with quantity 0.
        if (!quantity) return std::nullopt;
        return KVRInventory::CreateII(localNumber, Kind::REWARD, Text(f[1]), "DEFAULT0", "0", "1", Text(f[3]),
                                      Text(f[4]), Text(f[5]), Text(f[6]), *quantity, "");
    }
    case Kind::ITEM:
        return KVRInventory::CreateII(localNumber, Kind::ITEM, Text(f[1]), "DEFAULT0", "0", "2", Text(f[3]), Text(f[4]),
                                      Text(f[5]), Text(f[6]), ReadInt(f[7]).value_or(0), "");
    }
    return std::nullopt;
}

// Indexed by the numeric value of the item's kind, so the order here must match the enum's.
constexpr std::array<NotificationDot, 4> KindDots = {
    NotificationDot::INVENTORY_TROPHIES, NotificationDot::INVENTORY_BADGES, NotificationDot::INVENTORY_REWARDS,
    NotificationDot::INVENTORY_ITEMS};

// With counts {2, 0, 1, 0} the inventory dot shows 3, trophies 2 and rewards 1, while the badge
// and item dots are switched off.
void ShowNewItems(const std::array<int, 4>& unopened) {
    const int total = unopened[0] + unopened[1] + unopened[2] + unopened[3];
    if (total > 0) NotificationsManager::SetNotification(NotificationDot::INVENTORY, true, total, true);
    for (size_t kind = 0; kind < KindDots.size(); ++kind) {
        if (unopened[kind] > 0)
            NotificationsManager::SetNotification(KindDots[kind], true, unopened[kind], true);
        else
            NotificationsManager::SetNotification(KindDots[kind], false, 1, false);
    }
}

}  // namespace

std::vector<Item> Parse(std::string_view reply) {
    const std::string text = HelperFunctions::ReplaceBRwithNewline(reply);
    std::vector<Item> items;
    for (const ReplyFields& record : ReadRecords(text, '\0')) {
        const KindRecord* kind = KindOf(record);
        if (!kind) continue;
        // The local number is the count of items kept so far, so dropped records leave no gap: if
        // the second of three fails, the third gets 1.
        if (std::optional<Item> item = ItemOf(*kind, record, static_cast<int>(items.size())))
            items.push_back(std::move(*item));
    }
    return items;
}

std::vector<Item> Process(std::string_view reply, bool store) {
    std::vector<Item> items = Parse(reply);
    if (!store) return items;
    std::array<int, 4> unopened{};
    for (Item& item : items) {
        // The result replaces the item's opened state; false counts it as new for the dots.
        item.opened = KVRInventory::AddAndCheckII(item);
        if (!item.opened) ++unopened[static_cast<size_t>(item.type)];
    }
    // Saves how many items the reply held, not how many were new.
    Store::Current().SetInt(KVRInventory::CountKey, static_cast<int>(items.size()));
    ShowNewItems(unopened);
    if (GlobalVariables::CompareScene(ScenesNumeration::InventoryScene)) PopulateInventory::RefeshPopulate();
    return items;
}

}  // namespace InventoryReply
