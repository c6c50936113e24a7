// OnlineHillsManager: the online hills browser of the hill creator's overview: the catalogue's
// page, list filter, HS range and custom text (kept in the settings store and reset after a visit
// home), the panel's buttons, and the five rows filled from a page reply. It sits on the panel
// "ONLINE", whose child "OnlineHills" holds the rows "NrHill (1)" .. "NrHill (5)"; the panel's
// controls are found by name anywhere under it.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

class GameObject;

class OnlineHillsManager : public Component {
public:
    static constexpr std::array<const char*, 7> filterNames = {"BEST",    "NEW",     "YOURS",  "LIKE",
                                                               "DISLIKE", "NO VOTE", "M.DOWN."};
    static constexpr std::array<std::pair<int, int>, 8> filterHS = {
        {{0, 0}, {0, 50}, {50, 100}, {100, 150}, {150, 200}, {200, 250}, {250, 300}, {300, 0}}};
    static constexpr int LastPage = 1000;
    static constexpr int RowsShown = 5;
    // A row's venue and creator names start at these sizes and shrink to stay on one line.
    static constexpr float NameSize = 40;
    static constexpr float CreatorSize = 34;

    static constexpr const char* PanelName = "ONLINE";
    static constexpr const char* RowsName = "OnlineHills";
    static constexpr const char* PageKey = "OnlineHillsIteratorPage";
    static constexpr const char* FilterKey = "OnlineHillsIteratorFilter";
    static constexpr const char* CustomFilterKey = "OnlineHillsCustomFilter";
    static constexpr const char* FilterHSKey = "OnlineHillsIteratorFilterHS";
    static constexpr const char* WasInHomeSceneKey = "WasInHomeScene";
    static constexpr const char* DownloadedText = "HILL/COMPLEX DOWNLOADED!";

    int iteratorPage = 0;
    int iteratorFilter = 0;
    int iteratorFilterHS = 0;
    std::string filterCustom;

    // "NrHill (" + number + ")".
    static std::string RowName(int number);

    // The stored values, reset first when the player comes from the home scene; the titles.
    void Awake() override;
    // Wires the page, filter and HS buttons.
    void Start() override;

    void RefreshOnlineHills();
    void SwitchOnlineHillsPage(bool IsUp);
    void SwitchOnlineHillsFilter(bool isUp);
    void SwitchOnlineHillsFilterHS(bool isUp);
    void SetFilterCustom(const std::string& txt);
    const std::string& GetFilterCustom() const { return filterCustom; }
    int GetOnlineHillsPage() const { return iteratorPage; }
    int GetOnlineHillsFilter() const { return iteratorFilter; }
    // The HS bounds to send; -1 leaves that side open.
    std::pair<int, int> GetHSFilter() const;
    static std::string GetFilterHSTitle(int iter);
    void SetFilterHSTitle(int iter);
    void ClearFilters();
    void SetOnlineHillViewAfterUpload();
    void ClearListeners();
    void ClearTable();
    void UpdateTable(const std::string& message);
    void LoadHill(const std::string& uid);
    void ContinueDownload();
    void ScrollToBottom();
    void OpenHill();

    // The first browser of the scene, or null.
    static OnlineHillsManager* Find();

private:
    GameObject* Row(int number) const;
    // A control of the panel, found by name at any depth.
    GameObject* Control(std::string_view name) const;
    void SetText(GameObject* holder, std::string_view path, std::string text) const;
    void SetFittedText(GameObject& row, std::string_view path, std::string text, float size) const;
    void SetFilterTitle();
    void FillRow(GameObject& row, std::string_view record);
};
