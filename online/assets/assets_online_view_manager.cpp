/*
 * Keeps a list section's page, type filter and name filter in step with the settings store, under
 * keys that start with the view's number. Awake takes the view from the static toOpen and loads
 * its state; Start then binds the controls below the section and writes the title. After that, a
 * page switch or an edited filter is stored and the list is asked for through toCall.
 */
#include "online/assets/assets_online_view_manager.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"

#include <algorithm>

AssetViewType AssetsOnlineViewManager::toOpen = AssetViewType::ASSETS;

std::vector<AssetsOnlineViewManager*> AssetsOnlineViewManager::All() {
    return GameObject::FindObjectsOfType<AssetsOnlineViewManager>(true);
}

void AssetsOnlineViewManager::Awake() {
    // This comes first because it builds the keys that the rest of the method reads and writes.
    // For TOURNAMENTS the prefix is "TYPE1", so the name filter is kept under "TYPE1CustomFilter".
    SetViewType(toOpen);
    Store& store = Store::Current();
    if (store.GetInt(WasInHomeSceneKey) == 1) {
        iteratorPage = 0;
        iteratorTypeFilter = 0;
        filterCustom.clear();
        // The reset values must reach the store here, since the reads below load the members from
        // it again and would bring the old page and filter back.
        StoreState();
    }
    // A damaged store must not page past the shelf's end.
    iteratorPage = std::clamp(store.GetInt(pref_str_iterator_page), 0, LastPage);
    iteratorTypeFilter = store.GetInt(pref_str_iterator_type);
    filterCustom = store.GetString(pref_str_custom_filter);
    // Cleared after the check, so the reset happens once per visit home. A second section that
    // wakes later skips the reset but loads the values the first one has just stored, as both use
    // the view in toOpen.
    store.SetInt(WasInHomeSceneKey, 0);
}

void AssetsOnlineViewManager::Start() {
    GameObject& section = GetGameObject();
    if (GameObject* up = section.FindChild(PageUpPath))
        if (auto* button = up->GetComponent<Button>()) button->onClick.AddListener([this] { SwitchPage(true); });
    if (GameObject* down = section.FindChild(PageDownPath))
        if (auto* button = down->GetComponent<Button>()) button->onClick.AddListener([this] { SwitchPage(false); });
    if (GameObject* filter = section.FindChild(FilterName))
        if (auto* input = filter->GetComponent<InputField>()) {
            // The stored filter is put in before the listener is bound and without a notification,
            // so restoring it does not count as an edit and starts no refresh.
            input->SetTextWithoutNotify(filterCustom);
            input->onEndEdit.AddListener([this](const std::string& text) { SetFilterCustom(text); });
        }
    SetTitle(iteratorPage);
}

void AssetsOnlineViewManager::SetViewType(AssetViewType view) {
    type = view;
    const std::string prefix = "TYPE" + std::to_string(static_cast<int>(view));
    pref_str_custom_filter = prefix + Bpref_str_custom_filter;
    pref_str_iterator_page = prefix + Bpref_str_iterator_page;
    pref_str_iterator_type = prefix + Bpref_str_iterator_type;
    // Captures nothing and looks Synchronization up at each call, so it holds no pointer that
    // could go stale and does nothing when there is none.
    toCall = [] {
        if (Synchronization* sync = Synchronization::Find()) sync->GetOnlineAssetsFunction();
    };
}

void AssetsOnlineViewManager::SetFilterCustom(std::string_view text) {
    filterCustom = text;
    StoreState();
    RefreshOnlineAssets();
}

void AssetsOnlineViewManager::RefreshOnlineAssets() {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    if (toCall) toCall();
}

void AssetsOnlineViewManager::ClearFilters() {
    iteratorPage = 0;
    iteratorTypeFilter = 0;
    filterCustom.clear();
    StoreState();
    if (GameObject* filter = GetGameObject().FindChild(FilterName))
        if (auto* input = filter->GetComponent<InputField>()) input->SetTextWithoutNotify("");
}

void AssetsOnlineViewManager::SwitchPage(bool up) {
    // The page moves before toCall runs, so GetOnlineAssetsPage() already gives the new page
    // during the request. On page 99, up changes nothing.
    if (up && iteratorPage < LastPage) ++iteratorPage;
    if (!up && iteratorPage > 0) --iteratorPage;
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    if (toCall) toCall();
    StoreState();
}

void AssetsOnlineViewManager::SetTitle(int page) {
    GameObject* title = GetGameObject().FindChild(TitlePath);
    Text* text = title ? title->GetComponent<Text>() : nullptr;
    if (!text) return;
    // Pages count from 0 in the code and from 1 on the screen: page 0 of the tournaments reads
    // "TOURN. [PAGE 1]".
    text->SetText(std::string(type == AssetViewType::TOURNAMENTS ? "TOURN." : "ASSETS") + " [PAGE " +
                  std::to_string(page + 1) + "]");
}

void AssetsOnlineViewManager::StoreState() const {
    Store& store = Store::Current();
    store.SetInt(pref_str_iterator_page, iteratorPage);
    store.SetInt(pref_str_iterator_type, iteratorTypeFilter);
    store.SetString(pref_str_custom_filter, filterCustom);
}
