// AssetsOnlineViewManager: one list section of the asset store: which shelf it shows (the shared
// assets or the custom tournaments), its page and name filter, its title and its paging and filter
// controls. Page and filter live in the settings store per view, so both sections of a view read
// what either stored last, and they start again from page 0 with no filter after a visit home.
// The section's refresh asks for the store's active section, as the tab bar shows it.
#pragma once

#include "engine/core/component.h"
#include "online/assets/asset_types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class AssetsOnlineViewManager : public Component {
public:
    static constexpr int LastPage = 99;
    static constexpr const char* Bpref_str_custom_filter = "CustomFilter";
    static constexpr const char* Bpref_str_iterator_page = "IteratorType";
    static constexpr const char* Bpref_str_iterator_type = "IteratorPage";
    static constexpr const char* WasInHomeSceneKey = "WasInHomeScene";
    // The controls, by their paths below the section.
    static constexpr const char* TitlePath = "Title 1";
    static constexpr const char* PageUpPath = "Title 1/PageValue+";
    static constexpr const char* PageDownPath = "Title 1/PageValue-";
    static constexpr const char* FilterName = "Filter";

    // The view the next store screen opens; ASSETS until a caller chooses.
    static AssetViewType toOpen;

    AssetViewType type = AssetViewType::ASSETS;
    int iteratorPage = 0;
    int iteratorTypeFilter = 0;
    std::string filterCustom{};
    int sectionNr = -1;
    std::string pref_str_custom_filter{};
    std::string pref_str_iterator_page{};
    std::string pref_str_iterator_type{};
    std::function<void()> toCall{};

    static void OpenNext(AssetViewType view) { toOpen = view; }
    // A new run of the game opens the shared assets first.
    static void Reset() { toOpen = AssetViewType::ASSETS; }

    // The view of toOpen with its stored page and filter, reset first after a visit home.
    void Awake() override;
    // Binds the paging buttons and the filter's input below the section.
    void Start() override;

    AssetViewType GetViewType() const { return type; }
    void SetViewType(AssetViewType view);
    void SetFilterCustom(std::string_view text);
    const std::string& GetFilterCustom() const { return filterCustom; }
    int GetOnlineAssetsPage() const { return iteratorPage; }
    void RefreshOnlineAssets();
    // Back to page 0 with no filter, stored, the input emptied; the list stays until a refresh.
    void ClearFilters();
    // Up to LastPage, down to 0; the sound and the refresh either way.
    void SwitchPage(bool up);
    // "TOURN." or "ASSETS", then " [PAGE " + (page + 1) + "]".
    void SetTitle(int page);

    // The sections' managers of the open scene.
    static std::vector<AssetsOnlineViewManager*> All();

private:
    void StoreState() const;
};
