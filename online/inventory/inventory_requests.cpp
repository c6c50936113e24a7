// Synchronization's inventory and user info requests. The own inventory is signed with the
// player's name and score; another user's info and inventory are not. A window closed before its
// reply came drops the reply.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"
#include "online/inventory/inventory_reply.h"
#include "online/replies/reply_records.h"
#include "online/requests/address_table.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"
#include "profile/inventory/populate_inventory.h"
#include "profile/statistics/user_info_manager.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

#include <utility>

namespace {

constexpr glm::vec2 ContentSize{1020, 100};
constexpr glm::vec2 WindowSize{0, 1500};
constexpr glm::vec2 ContentPosition{0, -100};

// Both requests about another user build their query here, so they carry the uid alone, with no
// name, score or hash.
std::string UidQuery(const std::string& uid) { return RequestParameters().Text("uid", uid).Query(); }

// Null both for a window that is gone and for one without the manager, so callers need a single
// check.
CustomWindowEmptyCleanManager* WindowManager(GameObject* window) {
    return window ? window->GetComponentInChildren<CustomWindowEmptyCleanManager>(true) : nullptr;
}

}  // namespace

// Returns before the reply has come; the items reach the store through the callback in
// GetInventoryIE, so a caller can't read the new inventory right after this call.
void Synchronization::GetInventory() { StartCoroutine(GetInventoryIE()); }

// An ordinary function rather than a coroutine: the query is built at the call from the values of
// that moment, and the request's own routine is handed back.
Routine Synchronization::GetInventoryIE() {
    const std::string name = ProfileLoaded::SJP_default.MSP.name;
    // Turned into text once, because the query and the hash must carry the very same characters.
    const std::string score = FloatToText(GlobalVariables::GetPlayerScore());
    const std::string query = RequestParameters()
                                  .Text("name", name)
                                  .Text("score", score)
                                  .Text("uid", GlobalVariables::GetUIDR())
                                  .Text("did", GlobalVariables::GetDeviceUID())
                                  .Int("bi", GlobalVariables::GetBuildIndex())
                                  .Text("hash", RequestHash({name, score}))
                                  .Query();
    return SendScriptRequest(AddressTable::Links().getInventoryURL + query,
                             [](const std::string& reply) { ProcessInventory(reply, true); });
}

// The own inventory comes with `store` true. Another user's comes with false, so that it never
// replaces the player's stored items or lights their dots.
std::vector<KVRInventory::InventoryItem> Synchronization::ProcessInventory(std::string_view reply, bool store) {
    return InventoryReply::Process(reply, store);
}

// Opens the window first and fills it as the replies come: GetUserInfoEnum brings the info, then
// GetUserInfoEnumNext the items. Offline, or when the content or the window can't be made, no
// request is sent and no sound is played.
void Synchronization::GetUserInfoFunction(const std::string& uid) {
    if (GlobalVariables::IsOffline()) return;
    UserInfoManager::RegisterTemplate();
    GameObject* content = Templates::Instantiate(UserInfoManager::TemplatePath);
    if (!content) return;
    if (auto* bar = content->GetComponentInChildren<SectionPickerManager>(true))
        bar->SetPickerType(SectionPickerType::USER_INFO, 3);
    if (auto* rect = content->GetComponent<RectTransform>()) rect->SetSizeDelta(ContentSize);
    Transform* window = CustomWindowEmptyCleanManager::InstantiateWindowWith(content, WindowSize, "", "", {}, {}, false,
                                                                             {0, 0}, ContentPosition);
    if (!window) return;
    // The window is passed as a Ref, since the player may close it while the request runs; each
    // callback asks the Ref again before touching it.
    StartCoroutine(GetUserInfoEnum(uid, Ref<GameObject>(&window->Owner())));
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
}

// Takes its arguments by value because the coroutine outlives the call that starts it. The
// callback captures this frame by reference, which holds as the frame stays suspended at the
// co_await while the request runs.
Routine Synchronization::GetUserInfoEnum(std::string uid, Ref<GameObject> window) {
    bool replied = false;
    Routine request = SendScriptRequest(AddressTable::Links().userInfo + UidQuery(uid), [&](const std::string& reply) {
        GameObject* open = window.Get();
        if (!open) return;
        std::vector<std::string> fields;
        // The records are views into the reply, so they are copied into strings for UpdateData.
        // The first one also serves as the window's title, and an empty list gives an empty title.
        for (std::string_view record : SplitRecords(reply, '\0')) fields.emplace_back(record);
        if (auto* info = open->GetComponentInChildren<UserInfoManager>(true)) info->UpdateData(fields);
        if (CustomWindowEmptyCleanManager* manager = WindowManager(open)) {
            manager->SetTitle(fields.empty() ? "" : fields[0], "NAME");
            manager->SetColors();
        }
        replied = true;
    });
    co_await request;
    // `replied` is true only if the callback ran with the window open. The window is checked once
    // more, as it may have closed between the reply and this point.
    if (replied && window.Get()) StartCoroutine(GetUserInfoEnumNext(std::move(uid), window));
}

// This frame is gone when the reply comes, so the callback holds its own copy of the Ref; uid is
// needed only while the query is built.
Routine Synchronization::GetUserInfoEnumNext(std::string uid, Ref<GameObject> window) {
    return SendScriptRequest(AddressTable::Links().viewInventoryURL + UidQuery(uid),
                             [window](const std::string& reply) {
                                 GameObject* open = window.Get();
                                 if (!open) return;
                                 const std::vector<KVRInventory::InventoryItem> items = ProcessInventory(reply, false);
                                 // The view is set up as OTHER before the items are put into it,
                                 // and both calls are given this window so that they work on it
                                 // and not on the player's own inventory.
                                 PopulateInventory::StartInventory(PopulateInventory::InventoryViewType::OTHER, open);
                                 PopulateInventory::Populate(items, open);
                             });
}
