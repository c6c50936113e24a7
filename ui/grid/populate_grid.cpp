/*
 * Fills a grid with hill items and acts on their taps. RefeshPopulate empties the grid and calls
 * Populate, which settles the kind of list, reads the hills and adds the items, with a title and
 * fillers where the kind needs them. FillPicker writes a hill into its item and wires the buttons
 * by that kind. A tap ends in OnClick, which knows the kind but not the grid, and so looks the
 * grids up by pick_type. Two lists in GameDataManager are shared state: tcHillListAll holds the
 * hills offered for a season and tcHillList the chosen ones.
 */
#include "ui/grid/populate_grid.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/i_list_extensions.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/records/hill_complex_data.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/hill_item_template.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/loading/nation_set.h"

#include <cmath>
#include <string>

using PickerType = PopulateGrid::PickerType;

namespace {

GameObject* Child(GameObject& item, const char* path) { return item.FindChild(path); }

// Hides by scale and not by SetActive, so a hidden part stays active. Null is let through, so
// callers can pass the result of Child unchecked.
void Show(GameObject* part, bool shown) {
    if (part) part->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void SetLabel(GameObject& item, const char* path, const std::string& text) {
    GameObject* part = Child(item, path);
    if (Text* label = part ? part->GetComponent<Text>() : nullptr) label->SetText(text);
}

// Hands back the item's own button with its earlier listeners dropped, so that an item filled
// twice does not act twice on one tap. The template puts no button on the item itself, so the
// first call adds one, with the background as its target graphic.
Button& MakeButton(GameObject& item) {
    Button* button = item.GetComponent<Button>();
    if (!button) {
        button = item.AddComponent<Button>();
        if (GameObject* background = Child(item, "Background"))
            button->SetTargetGraphic(background->GetComponent<UiImage>());
    }
    button->onClick.RemoveAllListeners();
    return *button;
}

void Recolour(GameObject& item) {
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    for (Text* label : item.GetComponentsInChildren<Text>(true)) label->SetColor(ink);
    if (GameObject* background = Child(item, "Background"))
        if (auto* image = background->GetComponent<UiImage>())
            image->SetColor(ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()));
    // The own venues' and the chosen list's buttons stand out from the item as the screen's tabs do.
    const glm::vec4 fill = ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                                     : ThemeController::white);
    for (const char* path :
         {"Additional/CreatorOnly/UploadHill", "Additional/CreatorOnly/DeleteHill", "Additional/ConfigOnly/DeleteHill",
          "Additional/ConfigOnly/MoveUp", "Additional/ConfigOnly/MoveDown"})
        if (GameObject* button = Child(item, path))
            if (auto* image = button->GetComponent<UiImage>()) image->SetColor(fill);
}

// Every part at scale 0, so that the item keeps its cell but shows nothing.
void HideAll(Transform& part) {
    part.SetLocalScale(glm::vec3(0));
    for (Transform* child : part.Children()) HideAll(*child);
}

// Only the parts go to scale 0; "Additional" keeps its own scale, so each kind can bring back just
// the part it needs.
void HideAdditional(GameObject& item) {
    if (GameObject* additional = Child(item, "Additional"))
        for (Transform* part : additional->transform.Children()) Show(&part->Owner(), false);
}

// The season's chosen list after an edit by one of the item's buttons; every view of it is
// filled again, changed or not.
void EditChosenList(void (*edit)(std::vector<HillMiniData>&, int), int index) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    edit(GameDataManager::Instance().tcHillList, index);
    // The refill replaces the items and gives the new ones fresh indices; without it, a button
    // wired before the edit would go on to change the wrong entry.
    PopulateGrid::RefreshPopulateStatic(PickerType::SEASON_VIEW_ONLY);
}

void WireChosenListButtons(GameObject& item, int index) {
    struct Edit {
        const char* path;
        void (*edit)(std::vector<HillMiniData>&, int);
    };
    const Edit edits[] = {
        {"Additional/ConfigOnly/DeleteHill",
         [](std::vector<HillMiniData>& list, int i) {
             // The index dates from when the item was filled, so it is checked against the list as
             // it is at the tap.
             if (i >= 0 && i < static_cast<int>(list.size())) list.erase(list.begin() + i);
         }},
        {"Additional/ConfigOnly/MoveUp",
         [](std::vector<HillMiniData>& list, int i) { IListExtensions::Swap(list, i, i - 1); }},
        {"Additional/ConfigOnly/MoveDown",
         [](std::vector<HillMiniData>& list, int i) { IListExtensions::Swap(list, i, i + 1); }},
    };
    for (const Edit& edit : edits) {
        GameObject* part = Child(item, edit.path);
        Button* button = part ? part->GetComponent<Button>() : nullptr;
        if (!button) continue;
        // Both sorts of listener go first, so wiring an item again still leaves one edit for each
        // tap.
        button->onClick.RemoveAllListeners();
        button->onClick.RemovePersistentListeners();
        // The function pointer and the index are copied, because the table of edits is gone by the
        // time of a tap.
        button->onClick.AddListener([edit = edit.edit, index] { EditChosenList(edit, index); });
    }
}

// Switches the whole "Additional" node off unless the hill names a creator by more than one
// character, so that an empty name and a lone "-" both count as none. Otherwise it shows the name
// and wires its button, after clearing what the button held before.
void ShowCreator(GameObject& item, const HillMiniData& hill, PickerType type) {
    GameObject* additional = Child(item, "Additional");
    if (additional) additional->SetActive(false);
    if (hill.cName.size() <= 1 || !additional) return;
    additional->SetActive(true);
    Show(Child(item, "Additional/Creator"), true);
    SetLabel(item, "Additional/Creator/Name/Text", hill.cName);
    GameObject* name = Child(item, "Additional/Creator/Name");
    Button* button = name ? name->GetComponent<Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.RemovePersistentListeners();
    // The creator's user page belongs to the online services; offline the tap only sounds.
    if (type != PickerType::INFO_VIEW)
        button->onClick.AddListener([uid = hill.cUID] {
            Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            ServiceHooks::Current().getUserInfo(uid);
        });
}

HillMiniData MiniData(const HillData& hill) {
    HillMiniData data;
    data.SetData(hill.hill_type, hill.CID, hill.HID, hill.construction.hill_name, hill.construction.complex_name,
                 hill.construction.k_point, hill.construction.hill_size, hill.construction.location,
                 hill.meta_data.cName, hill.meta_data.cUID);
    data.enabled = hill.enabled;
    return data;
}

// Starts the picked kind's game; false, with the game ended and the player told, when the hill
// is not stored (any more) and so no jump could be made on it.
bool StartPicked(const HillMiniData& hmd, GameMode mode) {
    // A record without a pick and a NoHillsPicked both return false without a dialog; the second
    // is logged.
    if (!hmd.pick) return false;
    try {
        GameModeManager::StartGame(mode, hmd.pick->type, hmd.pick->CID, hmd.pick->HID);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return false;
    }
    // StartGame can return without a usable hill, so the model is asked which one it holds. No
    // model, no hill and a negative CID are treated alike.
    const HillData* hill = GameModeManager::GameModel ? GameModeManager::GameModel->GetCurrentHill() : nullptr;
    if (hill && hill->CID >= 0) return true;
    // The game has already been started here, so it is ended before the player is told; otherwise
    // it would stay current with no hill to jump on.
    GameModeManager::EndGame();
    Dialogs::ShowSimpleDialog(PopulateGrid::MissingHill, false);
    return false;
}

}  // namespace

// Passing NONE leaves the kind to pick_type and the active scene.
void PopulateGrid::Start() {
    allowInput = true;
    RefeshPopulate(PickerType::NONE);
}

// Counts the empty cells added after count items. With 3 in a row, 19 items leave 1 over and give
// 3 - 1 = 2, and 20 give 1, but 21 give 3 - 0 = 3, a whole empty row. A row length of 0 or less
// gives none, which also keeps a zero divisor away from fmod.
int PopulateGrid::FillerCount(int count, float itemsInSingleRow) {
    if (itemsInSingleRow <= 0) return 0;
    const float d = itemsInSingleRow - std::fmod(static_cast<float>(count), itemsInSingleRow);
    return static_cast<int>(std::ceil(d));
}

// Empties the grid and fills it again. A kind other than NONE is kept in pick_type, so it also
// holds for code that looks the grid up by kind afterwards.
void PopulateGrid::RefeshPopulate(PickerType overr) {
    for (Transform* child : GetTransform().Children()) Destroy(&child->Owner());
    // FillPicker appends each offered season hill to this list, so a refill without the clear
    // would list every hill twice.
    if (pick_type == PickerType::SEASON) GameDataManager::Instance().tcHillListAll.clear();
    Populate(overr);
}

// Reaches grids by their kind alone, so a tap in the season's picking grid can refresh the view of
// the chosen list without knowing it. Nothing happens when no grid of that kind exists.
void PopulateGrid::RefreshPopulateStatic(PickerType type) {
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>())
        if (grid->pick_type == type) grid->RefeshPopulate(PickerType::NONE);
}

// In normalised scroll positions a y of 0 is the bottom and 1 the top.
void PopulateGrid::ScrollToBottom() {
    if (auto* scroll = GetGameObject().GetComponentInParent<ScrollRect>()) scroll->SetNormalizedPosition({0, 0});
}

void PopulateGrid::Populate(PickerType overr) {
    const int scene = GlobalVariables::GetActiveSceneBuildIndex();
    // The later line wins: NONE becomes LEVELS, the two creator scenes put their own kind over
    // that, and an explicit overr beats them all. A grid in CreatorScene that was filled once with
    // CREATOR_TEMPLATE therefore turns to CREATOR_TEMPLATE_COMPLEX when it is refilled with NONE.
    if (pick_type == PickerType::NONE) pick_type = PickerType::LEVELS;
    if (scene == ScenesNumeration::CreatorAllView) pick_type = PickerType::CREATOR_ALL;
    if (scene == ScenesNumeration::CreatorScene) pick_type = PickerType::CREATOR_TEMPLATE_COMPLEX;
    if (overr != PickerType::NONE) pick_type = overr;

    switch (pick_type) {
    case PickerType::LEVELS:
    case PickerType::SEASON:
    case PickerType::CREATOR_TEMPLATE:
    case PickerType::CREATOR_TEMPLATE_COMPLEX:
        AddBuiltInHills();
        AddPlayerHills(scene != ScenesNumeration::CreatorAllView);
        break;
    // In the CreatorAllView scene the player's venues have a tab of their own, so the title is
    // left out there.
    case PickerType::CREATOR_ALL: AddPlayerHills(scene != ScenesNumeration::CreatorAllView); break;
    case PickerType::SEASON_VIEW_ONLY: {
        // Runs over a copy of the shared list and gives each item its place in it, which the
        // item's delete and move buttons use as their index.
        const std::vector<HillMiniData> chosen = GameDataManager::Instance().tcHillList;
        for (int i = 0; i < static_cast<int>(chosen.size()); ++i) AddItem(chosen[static_cast<std::size_t>(i)], i);
        break;
    }
    // INFO_VIEW ends up here, so a grid of that kind gets no items from Populate.
    default: break;
    }
}

void PopulateGrid::AddBuiltInHills() {
    const int count = GameMetaData::GetHillsCount();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        const HillData hill = HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, pick.CID, pick.HID, false);
        // A pick whose hill cannot be loaded comes back with a negative CID and is left out. The
        // fillers are therefore counted from added and not from count: of 20 picks with one
        // missing, 19 items in rows of 3 get 2 fillers.
        if (hill.CID < 0) {
            Log::Warning("HILL GRID: NO HILL " + std::to_string(pick.CID) + ":" + std::to_string(pick.HID));
            continue;
        }
        AddItem(MiniData(hill), -1);
        ++added;
    }
    // The fillers close the last row of built-in hills, so that the title of the player's hills
    // starts on a new one.
    for (int i = FillerCount(added, ItemsInSingleRow); i > 0; --i) AddFiller();
}

void PopulateGrid::AddPlayerHills(bool withTitle) {
    // The title is an item like the others and takes a single cell, so the first hill follows in
    // the next cell and not on a row of its own.
    if (withTitle) AddTitle(PlayerHillsTitle);
    const int venues = HillLoaderXml::GetComplexesNumber(DataModel::HillType::CREATOR);
    for (int cid = 0; cid < venues; ++cid) {
        const HillComplexData venue = HillLoaderXml::LoadComplex(cid, DataModel::HillType::CREATOR, false);
        // A disabled venue still takes up a number, so it is passed over and the count goes on to
        // the venues after it.
        if (!venue.enabled) continue;
        for (const HillData& hill : venue.hills) AddItem(MiniData(hill), -1);
    }
}

void PopulateGrid::AddItem(const HillMiniData& hill, int index) {
    GameObject* item = HillItem::Build(&GetGameObject());
    // The binder runs before FillPicker has stored the hill, so it can attach listeners here but
    // must not read the item's HillPickerData until the tap.
    if (bindOwnHillButton)
        for (const char* path : {"Additional/CreatorOnly/UploadHill", "Additional/CreatorOnly/DeleteHill"})
            if (GameObject* button = Child(*item, path)) bindOwnHillButton(*button);
    FillPicker(*item, hill, pick_type, index);
}

// Turns a hill item into a heading. Everything is scaled to 0 and then "Additional" and its text
// are brought back; the second loop is needed because showing "Additional" would bring its other
// parts back with it.
void PopulateGrid::AddTitle(const char* title) {
    GameObject* item = HillItem::Build(&GetGameObject());
    item->SetName("Title");
    for (Transform* part : item->transform.Children()) Show(&part->Owner(), false);
    GameObject* additional = Child(*item, "Additional");
    Show(additional, true);
    additional->SetActive(true);
    for (Transform* part : additional->transform.Children()) Show(&part->Owner(), false);
    Show(Child(*item, "Additional/AdditionalText"), true);
    if (GameObject* text = Child(*item, "Additional/AdditionalText"))
        if (Text* label = text->GetComponent<Text>()) {
            label->SetText(title);
            label->fontSize = 56;
            // A title does not pass through FillPicker and so misses Recolour, which is why its
            // colour is set here.
            label->SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
        }
}

void PopulateGrid::AddFiller() {
    GameObject* item = HillItem::Build(&GetGameObject());
    item->SetName("Filler");
    HideAll(item->transform);
}

void PopulateGrid::FillPicker(GameObject& item, const HillData& hill, PickerType type, int index) {
    FillPicker(item, MiniData(hill), type, index);
}

// Writes the texts, colours and flag that every kind shares, hides the optional parts, and then
// lets the kind show its own parts and wire its buttons. index matters only to SEASON_VIEW_ONLY,
// as the place in the chosen list; callers with no such place pass -1.
void PopulateGrid::FillPicker(GameObject& item, const HillMiniData& hill, PickerType type, int index) {
    if (auto* data = item.GetComponent<HillPickerData>()) data->data = hill;
    SetLabel(item, "Content/HS", "HS" + std::to_string(hill.hs));
    SetLabel(item, "Content/KP", 'K' + std::to_string(hill.kp));
    SetLabel(item, "Content/ComplexName", hill.complex_name.value_or(""));
    SetLabel(item, "Content/HillName", hill.name.value_or(""));
    Recolour(item);
    if (GameObject* nation = Child(item, "Content/NationView"))
        if (auto* flag = nation->GetComponent<NationSet>()) flag->SetFlag(hill.location);
    Show(Child(item, "Picker"), false);
    HideAdditional(item);

    switch (type) {
    case PickerType::SEASON:
        // With multiclick true the tap does not lock the grid, so several hills can be picked in a
        // row, the same one more than once too.
        MakeButton(item).onClick.AddListener([hill, type] { OnClick(hill, type, true, 0); });
        break;
    case PickerType::SEASON_VIEW_ONLY:
        Show(Child(item, "Additional"), true);
        Show(Child(item, "Additional/ConfigOnly"), true);
        // The item's own button is left without a listener, so a tap on a chosen hill does nothing
        // and only its small buttons act.
        MakeButton(item);
        WireChosenListButtons(item, index);
        break;
    case PickerType::CREATOR_ALL:
        MakeButton(item).onClick.AddListener([hill, type] { OnClick(hill, type, false, 0); });
        // Upload and delete concern the venue as a whole, so they appear once, on its first hill,
        // the one with HID 0.
        if (hill.pick && hill.pick->HID == 0)
            if (GameObject* additional = Child(item, "Additional")) {
                additional->SetActive(true);
                Show(additional, true);
                Show(Child(item, "Additional/CreatorOnly"), true);
            }
        break;
    case PickerType::LEVELS:
    case PickerType::CREATOR_TEMPLATE:
        MakeButton(item).onClick.AddListener([hill, type] { OnClick(hill, type, false, 0); });
        break;
    case PickerType::CREATOR_TEMPLATE_COMPLEX:
        // This tap only asks a question and does not lock the grid. The answer comes back through
        // OnClick, with addData 1 for the whole venue and 2 for the single hill, in the same order
        // as the two labels.
        MakeButton(item).onClick.AddListener([hill, type] {
            DialogManager* dialogs = DialogManager::Find();
            if (!dialogs) return;
            dialogs->ShowSelectionDialog(CopyQuestion, {[hill, type] { OnClick(hill, type, false, 1); }},
                                         {[hill, type] { OnClick(hill, type, false, 2); }}, true, 0);
            if (ConfirmationDialog* panel = dialogs->PendingPanel()) panel->LabelSelections(CopyWhole, CopySingle);
        });
        break;
    default: break;
    }
    switch (type) {
    case PickerType::LEVELS:
    case PickerType::CREATOR_TEMPLATE:
    case PickerType::INFO_VIEW:
    case PickerType::CREATOR_TEMPLATE_COMPLEX: ShowCreator(item, hill, type); break;
    default: break;
    }
    if (type == PickerType::SEASON) GameDataManager::Instance().tcHillListAll.push_back(hill);
    // This must stay after the wiring above: ShowCreator may just have given the name button a
    // listener, and an info view is to show the hill without reacting to taps.
    if (type == PickerType::INFO_VIEW)
        for (Button* button : item.GetComponentsInChildren<Button>(true)) {
            button->onClick.RemoveAllListeners();
            button->onClick.RemovePersistentListeners();
        }
}

// Takes back the lock set in OnClick. A tap that leads nowhere must end here, or the grid would
// ignore the taps that follow.
void PopulateGrid::ReleaseInput(PickerType type) {
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>())
        if (grid->pick_type == type) grid->allowInput = true;
}

// Drops both callbacks. Until they are set again, new items get no binding for their upload and
// delete buttons, and a tap on a template ends in a warning.
void PopulateGrid::Reset() {
    templatePicked = nullptr;
    bindOwnHillButton = nullptr;
}

// Carries out a tap on a hill. If a grid of this kind is still locked by an earlier tap, the new
// one is ignored; otherwise a tap without multiclick locks it, so that a double tap cannot start
// two games. Paths that fail unlock it through ReleaseInput, while a successful one leaves it
// locked. addData matters only to templates.
void PopulateGrid::OnClick(const HillMiniData& hmd, PickerType type, bool multiclick, int addData) {
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>()) {
        if (grid->pick_type != type) continue;
        if (!grid->allowInput) return;
        if (!multiclick) grid->allowInput = false;
    }
    Jukebox::PlaySound(SoundsLibrary::TICK_ON);
    ManageLevel* level = ManageLevel::Find();
    switch (type) {
    case PickerType::LEVELS:
        // level is checked first, so no game is started when there is no ManageLevel to load its
        // scene.
        if (!level || !StartPicked(hmd, GameMode::TRAINING)) return ReleaseInput(type);
        level->LoadGameSceneProperties();
        break;
    case PickerType::SEASON:
        GameDataManager::Instance().tcHillList.push_back(hmd);
        RefreshPopulateStatic(PickerType::SEASON_VIEW_ONLY);
        break;
    case PickerType::CREATOR_ALL:
        if (!level || !StartPicked(hmd, GameMode::CREATOR_MODE)) return ReleaseInput(type);
        level->LoadHillCreator();
        break;
    case PickerType::CREATOR_TEMPLATE:
    case PickerType::CREATOR_TEMPLATE_COMPLEX: {
        if (!templatePicked || !hmd.pick) {
            Log::Warning("HILL GRID: NO HILL CREATOR FOR A TEMPLATE (" + std::to_string(addData) + ")");
            return ReleaseInput(type);
        }
        const HillPick& pick = *hmd.pick;
        // Only the answer 1 copies the whole venue; any other value falls through to the single
        // hill below.
        if (type == PickerType::CREATOR_TEMPLATE_COMPLEX && addData == 1) {
            HillComplexData venue = HillLoaderXml::LoadComplex(pick.CID, pick.type, true);
            if (venue.hills.empty()) {
                Dialogs::ShowSimpleDialog(MissingHill, false);
                return ReleaseInput(type);
            }
            // The copy is stored as a new venue among the player's own and handed on with 0, its
            // first hill.
            templatePicked(HillLoaderXml::AddComplex(venue, DataModel::HillType::CREATOR), 0);
            break;
        }
        // A new venue takes the hill as its first; an open one has its edited hill replaced.
        const HillData* current = GameModeManager::GameModel ? GameModeManager::GameModel->GetCurrentHill() : nullptr;
        // Points at the value inside the optional, so SetHillTemplate is given the open venue
        // itself and not a copy.
        HillComplexData* open = HillOpened::current_complex ? &*HillOpened::current_complex : nullptr;
        // No current hill, a current hill with CID -1 and no open venue all count as nothing being
        // edited, and the template then goes into a new venue.
        if (!current || current->CID == -1 || !open)
            templatePicked(HillLoaderXml::SetHillTemplate(pick.CID, pick.HID, pick.type), 0);
        else
            templatePicked(HillLoaderXml::SetHillTemplate(pick.CID, pick.HID, pick.type, current->CID, open),
                           current->HID);
        break;
    }
    default: break;
    }
}
