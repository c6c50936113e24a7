/*
 * Gives a button its sound and its work from one table keyed by the object's name. Start clears
 * the button's listeners, finds the row, then adds the sound and one listener for each action. The
 * table is built once and outlives every screen, so its actions keep no scene objects: they look
 * up what they work on at the click and receive the pressed object as an argument. To wire a new
 * button, add a row under the exact name its object has.
 */
#include "ui/navigation/button_listener.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/i_list_extensions.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/cameras/camera_panel.h"
#include "presentation/cameras/camera_switch.h"
#include "ui/competitors/functions_testing.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/populate_grid.h"
#include "ui/navigation/navigation.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Action = std::function<void(GameObject&)>;

// No sound means a silent button, and an empty action list means one that only sounds, its work
// being wired elsewhere if it has any.
struct Row {
    std::optional<SoundsLibrary> sound;
    std::vector<Action> actions;
    // Work done when the button starts instead of, or beside, its click actions.
    Action atStart;
};

// Wraps a ManageLevel method as an action. The object is looked up at each click, and without one
// the click does nothing.
Action Level(void (ManageLevel::*handler)()) {
    return [handler](GameObject&) {
        if (ManageLevel* level = ManageLevel::Find()) (level->*handler)();
    };
}

// A screen of its own: opened when it is built, otherwise the not-available dialog.
Action Screen(int scene, void (ManageLevel::*handler)()) {
    // The scene number and the method travel together, so a row must name the method that loads
    // that same scene.
    return [scene, handler](GameObject&) { Navigation::Open(scene, [handler](ManageLevel& l) { (l.*handler)(); }); };
}

// Needs a DialogManager in the scene; without one nothing is asked and nothing is erased. Erasing
// stands before quitting in the callback list and must stay there, since work placed after a quit
// may not run.
void DeleteAccount() {
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    // Everything it erases lives on this device, so it is answered offline too.
    dialogs->ShowSimpleInputDialog(ButtonListener::DeleteAccountText, true,
                                   {[] { Store::Current().DeleteAll(); }, [] { Log::Info("DELETE ACCOUNT CONFIRMED"); },
                                    [] { Application::Quit(); }},
                                   ButtonListener::DeleteAccountWord);
}

// The type is captured by value because the action outlives this call.
Action PickTemplate(CompetitorsGridType type) {
    return [type](GameObject&) { FunctionsTesting::OpenPickerForLoadTemplate(type); };
}

// The switch belongs to the HUD's "CameraButton", not to the button pressed, so it is found by
// path and the two buttons drive one and the same component.
void CameraPanelSwitch() {
    GameObject* button = GameObject::Find(std::string(CameraPanel::HudCanvasName) + "/CameraButton");
    if (CameraSwitch* camera = button ? button->GetComponent<CameraSwitch>() : nullptr) camera->CameraPanelSwitch();
}

// The button's own name tells the creator which of its height-sheet tools was pressed.
void TerrainSheetButton(GameObject& self) {
    // The hook is tested because calling an empty std::function throws; while none is installed,
    // the press does nothing.
    if (Navigation::terrainSheetButton) Navigation::terrainSheetButton(self.Name());
}

// A change of the chosen hills, shown at once in every grid of them.
Action SeasonList(std::function<void(GameDataManager&)> change) {
    // The change comes before the refresh, so the grids are redrawn from the new list. They are
    // refreshed even when the change had no effect, such as clearing an empty list.
    return [change](GameObject&) {
        change(GameDataManager::Instance());
        PopulateGrid::RefreshPopulateStatic(PopulateGrid::PickerType::SEASON_VIEW_ONLY);
    };
}

// The transparent std::less<> lets IsNamed search with a string_view without first building a
// string.
const std::map<std::string, Row, std::less<>>& Table() {
    using S = SoundsLibrary;
    using N = ScenesNumeration;
    // Filled on the first call and kept until the program ends, so the reference and the rows
    // found through it stay valid.
    static const std::map<std::string, Row, std::less<>> rows = [] {
        // Rows used under several names are made once here and copied into each entry, so a change
        // here reaches all of those names.
        const Row back{S::BTN_BACK, {[](GameObject&) { Navigation::EscapePressed(); }}, {}};
        const Row inventory{S::BTN_DEF, {Screen(N::InventoryScene, &ManageLevel::LoadInventory)}, {}};
        const Row shop{S::BTN_DEF, {Screen(N::ShopScene, &ManageLevel::LoadShop)}, {}};
        const Row soundOnly{S::BTN_DEF, {}, {}};
        // Names must be unique: of two entries with the same key the map keeps one and reports
        // nothing.
        std::map<std::string, Row, std::less<>> t = {
            {"HomeButton", back},
            {"BackButton", back},
            {"Profile", {S::BTN_DEF, {[](GameObject&) { Navigation::OpenProfile(); }}, {}}},
            {"Stats", {S::BTN_DEF, {Screen(N::StatsScene, &ManageLevel::LoadStats)}, {}}},
            // The chat lives on the server: the online services open it.
            {"Chat", {S::BTN_DEF, {[](GameObject&) { ServiceHooks::Current().openChat(); }}, {}}},
            {"Inventory", inventory},
            {"INVENTORYLINK", inventory},
            {"Settings", {S::BTN_DEF, {Screen(N::SettingsScene, &ManageLevel::LoadSettings)}, {}}},
            {"Instructions", {S::BTN_DEF, {Screen(N::InstructionsScene, &ManageLevel::LoadInstructions)}, {}}},
            {"Shop", shop},
            {"GoToShop", shop},
            {"SeasonConfig", {S::BTN_DEF, {Screen(N::SeasonConfigurationScene, &ManageLevel::LoadSeasonConfig)}, {}}},
            {"SeasonConfigPlayers", {S::BTN_DEF, {Screen(N::CompetitorsScene, &ManageLevel::LoadCompetitorsList)}, {}}},
            {"ReplayTutorial", {S::BTN_DEF, {Level(&ManageLevel::ReplayTutorial)}, {}}},
            {"AddListButton", {S::BTN_DEF, {[](GameObject&) { FunctionsTesting::AddNewList(); }}, {}}},
            {"AddPlayerButton", {S::BTN_DEF, {[](GameObject&) { FunctionsTesting::AddNewCompetitor(); }}, {}}},
            {"LoadListTemplateButton", {S::BTN_DEF, {PickTemplate(CompetitorsGridType::PICKER_LIST)}, {}}},
            {"LoadPlayerTemplateButton", {S::BTN_DEF, {PickTemplate(CompetitorsGridType::PICKER_PLAYER)}, {}}},
            {"PlayChallenge", {S::BTN_DEF, {Level(&ManageLevel::StartNewChallenge)}, {}}},
            {"StartGame", {S::BTN_NEXT, {}, {}}},
            {"Icon", soundOnly},
            // The asset store lives on the server: the online services open it.
            {"OpenAssetStore", {S::BTN_DEF, {[](GameObject&) { ServiceHooks::Current().openAssetStore(); }}, {}}},
            {"MoreSoon", soundOnly},
            {"Experiment", soundOnly},
            {"RateUs", {std::nullopt, {Level(&ManageLevel::LoadPlayStoreLink)}, {}}},
            {"MailUs", {S::BTN_DEF, {Level(&ManageLevel::EmailUs)}, {}}},
            // The scene controller opens the server's community link only as a secure address.
            {"DiscordButton", {S::BTN_DEF, {Level(&ManageLevel::LoadDiscord)}, {}}},
            {"ClearProfile", {S::BTN_DEF, {Level(&ManageLevel::DeleteProfile)}, {}}},
            {"DeleteAccount", {S::BTN_DEF, {[](GameObject&) { DeleteAccount(); }}, {}}},
            // The creator's test jump: the edited venue saved and flown in the wind of the screen's panel.
            {"TestRunButton", {S::BTN_DEF, {Level(&ManageLevel::LoadHillCreated)}, {}}},
            {"TelemetryTrigger", {S::BTN_DEF, {[](GameObject&) { ObjectResource::OpenTelemetryWindow(); }}, {}}},
            {"TURNOFF", {std::nullopt, {[](GameObject&) { CameraPanelSwitch(); }}, {}}},
            {"QuitButton", {std::nullopt, {}, [](GameObject& self) { self.transform.SetLocalScale(glm::vec3(0)); }}},
            {"SaveTerrain", {S::BTN_DEF, {TerrainSheetButton}, {}}},
            {"DeleteTerrain", {S::BTN_DEF, {TerrainSheetButton}, {}}},
            {"ShowHideSheet", {S::BTN_DEF, {TerrainSheetButton}, {}}},
            {"TCDelAll", {S::BTN_DEF, {SeasonList([](GameDataManager& g) { g.tcHillList.clear(); })}, {}}},
            {"TCShuffle",
             {S::BTN_DEF, {SeasonList([](GameDataManager& g) { IListExtensions::Shuffle(g.tcHillList); })}, {}}},
            {"TCAddAll",
             {S::BTN_DEF,
              {SeasonList([](GameDataManager& g) {
                  // This appends and does not replace, so hills already chosen appear again: with
                  // 2 chosen and 5 in all, one press gives 7 and a second gives 12. The copy keeps
                  // the inserted range independent of the list being grown.
                  const auto all = g.tcHillListAll;
                  g.tcHillList.insert(g.tcHillList.end(), all.begin(), all.end());
              })},
              {}}},
        };
        return t;
    }();
    return rows;
}

}  // namespace

// The match is exact, upper and lower case included: "BackButton" is known, "backbutton" is not.
bool ButtonListener::IsNamed(std::string_view name) { return Table().contains(name); }

void ButtonListener::AddSound(SoundsLibrary sound) { AddSound(sound, &GetGameObject()); }

void ButtonListener::AddSound(SoundsLibrary sound, GameObject* toObj) {
    // The search covers children, hidden ones too, and a null object or one without a button is
    // ignored. Start is stricter and wires actions only to a Button on the object itself.
    Button* button = toObj ? toObj->GetComponentInChildren<Button>(true) : nullptr;
    if (button) button->onClick.AddListener([sound] { Jukebox::PlaySound(sound); });
}

void ButtonListener::Start() {
    GameObject* self = &GetGameObject();
    Button* button = self->GetComponent<Button>();
    // The clearing comes before the lookup, so even a button whose name has no row loses the
    // listeners it had. Code that adds its own must do so after this Start has run.
    if (button) button->onClick.RemoveAllListeners();
    const auto row = Table().find(self->Name());
    if (row == Table().end()) return;
    // In the play scene the two back buttons lose only their sound; the click still goes to
    // EscapePressed.
    const bool silentBack = (self->Name() == "HomeButton" || self->Name() == "BackButton") &&
                            SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene;
    if (row->second.sound && !silentBack) AddSound(*row->second.sound);
    // This runs before the check for a Button, so it also works on an object that has none.
    // "QuitButton" uses it to shrink itself out of sight.
    if (row->second.atStart) row->second.atStart(*self);
    if (!button) return;
    for (const Action& action : row->second.actions)
        button->onClick.AddListener([action, object = Ref<GameObject>(self)] {
            if (GameObject* o = object.Get()) action(*o);
        });
}
