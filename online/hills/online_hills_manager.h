// OnlineHillsManager: the online hills browser of the hill creator's overview: the catalogue's
// page, list filter, HS range and custom text (kept in the settings store and reset after a visit
// home), the panel's buttons, and the five rows filled from a page reply.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <string>
#include <utility>

class OnlineHillsManager : public Component {
public:
    static constexpr std::array<const char*, 7> filterNames = {"BEST",    "NEW",     "YOURS",  "LIKE",
                                                               "DISLIKE", "NO VOTE", "M.DOWN."};
    static constexpr std::array<std::pair<int, int>, 8> filterHS = {
        {{0, 0}, {0, 50}, {50, 100}, {100, 150}, {150, 200}, {200, 250}, {250, 300}, {300, 0}}};

    int iteratorPage = 0;
    int iteratorFilter = 0;
    int iteratorFilterHS = 0;
    std::string filterCustom;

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
};
