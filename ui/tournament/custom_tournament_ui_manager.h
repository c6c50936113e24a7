// CustomTournamentUIManager: the form on which a player sets up a custom tournament, on the form's
// root object of the tournament configuration scene. It shows one record on four pages (the event,
// the prizes and trophies, the entry rules, the costs), keeps the unfinished form and the picked
// hills in the settings store after every edit, shows the creation's price as the player types,
// and on the run button checks the form, takes the coins through a server-confirmed payment and
// uploads the tournament and then each of its hills, one request at a time.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/store/hill_mini_data.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

class CustomTournamentUIManager : public Component {
public:
    static constexpr const char* strKey = "CUSTOMTOURNAMENTSTRSAVED_V1";
    // The page roots, under the form's root.
    static constexpr const char* PagePaths[4] = {
        "Sections/SECTION (0)/config0/config0", "Sections/SECTION (1)/config1/config1",
        "Sections/SECTION (2)/Scroll View/Viewport/Content/config2/config2", "Sections/SECTION (3)/config3/config3"};
    static constexpr const char* CoinSprite = "<sprite=0> ";
    // Seconds between the steps of an upload, so the player can follow them.
    static constexpr double UploadPause = 1;

    Ref<GameObject> s0, s1, s2, s3;
    std::optional<CustomTournamentConfig> ct_saved;
    std::optional<std::vector<HillMiniData>> hd_saved;
    // The total the run button offers to pay.
    int offeredCost = 0;

    void Awake() override;
    void Start() override;

    void LoadData();
    void LoadToForm(const CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc);
    CustomTournamentConfig CreateCTFromForm();
    void SaveData();
    void SetAsCurrentObjects(const CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc);
    void UpdateSummary(CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc);
    void LoadCTs(const CustomTournamentConfig& ct);
    void UpdateCostsIfExists();
    void UpdateCostsIfExistsPass(int foo, bool bar);
    void UpdateAllFromForm() {}

    void UploadTournamentPayment(CustomTournamentConfig ct, std::vector<HillMiniData> hc, int totalCost);
    void UploadTournament(const CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc);
    void UploadCT(const CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc);

    // In a reply split into records at NUL and into fields at TAB, the second field of the first
    // record whose first field is `key`; empty when none is.
    static std::string Find(std::string_view key, std::string_view text);

private:
    // The control at `path` under page `page`'s root, or null.
    GameObject* Control(int page, std::string_view path) const;
    std::string TextOf(int page, std::string_view path) const;
    void SetTextOf(int page, std::string_view path, const std::string& text);
    void SetLabel(int page, std::string_view path, const std::string& text);
    int SelectedOption(std::string_view menu) const;
    void WireControls();
    void SetRunAction(std::function<void()> action);
    static Routine UploadRoutine(CustomTournamentConfig ct, std::vector<HillMiniData> hc);
};
