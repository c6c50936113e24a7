/*
 * Runs the online hills browser: which page and filters are chosen, and the table that shows the
 * hills. Awake restores the choices from the store and Start wires the step buttons; each step
 * changes the choice in memory, asks Synchronization for the page and stores the choice. The
 * reply's text comes to UpdateTable, which empties the rows and fills them again, and a click on a
 * row's name asks Synchronization for that hill. Lookups of scene objects tolerate missing ones,
 * so an incomplete scene shows less but does not stop the rest.
 */
#include "online/hills/online_hills_manager.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/helpers/number_pattern.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"
#include "online/replies/reply_records.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"
#include "profile/shop/button_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/populate_grid.h"
#include "ui/pickers/hill_creator_all_section_picker.h"

#include <algorithm>

namespace {

// Without a Synchronization object nothing is asked for, but the caller's new choice still stands.
void AskForPage() {
    if (Synchronization* synchronization = Synchronization::Find()) synchronization->GetOnlineHillsFunction();
}

// One step up or down through `count` values, wrapping at both ends.
int Step(int value, bool up, int count) {
    // In C++ -1 % 5 is -1, not 4, so a step below 0 is caught before the remainder. With count 5,
    // a step down from 0 gives 4, and a step up from 4 gives 5 % 5 = 0.
    value += up ? 1 : -1;
    if (value < 0) value = count - 1;
    return value % count;
}

Button* ButtonOf(GameObject* object) { return object ? object->GetComponent<Button>() : nullptr; }

}  // namespace

std::string OnlineHillsManager::RowName(int number) { return "NrHill (" + std::to_string(number) + ")"; }

OnlineHillsManager* OnlineHillsManager::Find() { return GameObject::FindObjectOfType<OnlineHillsManager>(true); }

void OnlineHillsManager::Awake() {
    Store& store = Store::Current();
    // When the flag is 1 the stored choices are wiped before they are read below, so the list
    // opens on the first page without filters. Otherwise the last choices come back. The flag is
    // cleared at the end of Awake, so one visit to the home scene wipes them only once.
    if (store.GetInt(WasInHomeSceneKey) == 1) {
        store.SetInt(PageKey, 0);
        store.SetInt(FilterKey, 0);
        store.SetString(CustomFilterKey, "");
        store.SetInt(FilterHSKey, 0);
    }
    // A tampered store must not index past the filters.
    iteratorPage = std::clamp(store.GetInt(PageKey), 0, LastPage);
    iteratorFilter = std::clamp(store.GetInt(FilterKey), 0, static_cast<int>(filterNames.size()) - 1);
    filterCustom = store.GetString(CustomFilterKey);
    iteratorFilterHS = std::clamp(store.GetInt(FilterHSKey), 0, static_cast<int>(filterHS.size()) - 1);
    SetFilterTitle();
    SetFilterHSTitle(iteratorFilterHS);
    store.SetInt(WasInHomeSceneKey, 0);
}

void OnlineHillsManager::Start() {
    // Wires one up and down pair: the up button calls `act` with true, the down button with false.
    // A missing holder or button is passed over and the others still work.
    const auto wire = [this](const char* holder, const char* up, const char* down,
                             void (OnlineHillsManager::*act)(bool)) {
        GameObject* parent = Control(holder);
        if (!parent) return;
        if (Button* b = ButtonOf(parent->FindChild(up))) b->onClick.AddListener([this, act] { (this->*act)(true); });
        if (Button* b = ButtonOf(parent->FindChild(down))) b->onClick.AddListener([this, act] { (this->*act)(false); });
    };
    wire("Title 1", "OnlineHillPageValue+", "OnlineHillPageValue-", &OnlineHillsManager::SwitchOnlineHillsPage);
    wire("Title 2", "OnlineHillFilterValue+", "OnlineHillFilterValue-", &OnlineHillsManager::SwitchOnlineHillsFilter);
    wire("FilterHS", "Value+", "Value-", &OnlineHillsManager::SwitchOnlineHillsFilterHS);
}

void OnlineHillsManager::RefreshOnlineHills() {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    AskForPage();
}

void OnlineHillsManager::SwitchOnlineHillsPage(bool IsUp) {
    // The page stops at both ends instead of wrapping as the filters do. A step down on page 0
    // stays there, yet the page is asked for again.
    iteratorPage = std::clamp(iteratorPage + (IsUp ? 1 : -1), 0, LastPage);
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    AskForPage();
    Store::Current().SetInt(PageKey, iteratorPage);
}

void OnlineHillsManager::SwitchOnlineHillsFilter(bool isUp) {
    iteratorFilter = Step(iteratorFilter, isUp, static_cast<int>(filterNames.size()));
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    SetFilterTitle();
    AskForPage();
    Store::Current().SetInt(FilterKey, iteratorFilter);
}

void OnlineHillsManager::SwitchOnlineHillsFilterHS(bool isUp) {
    iteratorFilterHS = Step(iteratorFilterHS, isUp, static_cast<int>(filterHS.size()));
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    SetFilterHSTitle(iteratorFilterHS);
    AskForPage();
    Store::Current().SetInt(FilterHSKey, iteratorFilterHS);
}

void OnlineHillsManager::SetFilterCustom(const std::string& txt) {
    // The text is set in memory and in the store before the refresh, so the request finds the new
    // one in either place.
    filterCustom = txt;
    Store::Current().SetString(CustomFilterKey, filterCustom);
    RefreshOnlineHills();
}

// Turns the chosen pair into the request's bounds, where -1 means no limit. A pair {120, 0} gives
// {120, -1}, from 120 upwards, and {0, 0} gives {-1, -1}. The index is not checked here: Awake's
// clamp and Step keep it in range.
std::pair<int, int> OnlineHillsManager::GetHSFilter() const {
    const auto [first, second] = filterHS[static_cast<size_t>(iteratorFilterHS)];
    if (second != 0) return {first, second};
    if (first != 0) return {first, -1};
    return {-1, -1};
}

std::string OnlineHillsManager::GetFilterHSTitle(int iter) {
    // Unlike GetHSFilter, this takes an index from the caller, so one out of range falls back to
    // "ALL". The cases below must match GetHSFilter's, or the title would promise another range
    // than the one asked for: {90, 120} reads "90 - 120" and {120, 0} reads "120+".
    if (iter < 0 || iter >= static_cast<int>(filterHS.size())) return "ALL";
    const auto [first, second] = filterHS[static_cast<size_t>(iter)];
    if (second != 0) return std::to_string(first) + " - " + std::to_string(second);
    if (first != 0) return std::to_string(first) + "+";
    return "ALL";
}

void OnlineHillsManager::SetFilterHSTitle(int iter) { SetText(Control("FilterHS"), "", GetFilterHSTitle(iter)); }

void OnlineHillsManager::SetFilterTitle() {
    SetText(Control("Title 2"), "", filterNames[static_cast<size_t>(iteratorFilter)]);
}

// Resets the choices in memory, in the store and on screen, but does not ask for a page; the
// caller does that.
void OnlineHillsManager::ClearFilters() {
    iteratorPage = 0;
    iteratorFilter = 0;
    iteratorFilterHS = 0;
    filterCustom.clear();
    Store& store = Store::Current();
    store.SetInt(PageKey, 0);
    store.SetInt(FilterKey, 0);
    store.SetInt(FilterHSKey, 0);
    store.SetString(CustomFilterKey, "");
    // The field is emptied without notifying its listeners, so that the reset is not taken for a
    // text the player entered.
    if (GameObject* filter = Control("Filter"))
        if (auto* input = filter->GetComponent<InputField>()) input->SetTextWithoutNotify("");
    SetFilterTitle();
    SetFilterHSTitle(iteratorFilterHS);
}

void OnlineHillsManager::SetOnlineHillViewAfterUpload() {
    ClearFilters();
    iteratorPage = 0;
    // Set after ClearFilters, which would put it back to 0, so the title has to be written again.
    // This choice is kept in memory only; the store holds the 0 from ClearFilters.
    iteratorFilter = 1;
    SetFilterTitle();
    Jukebox::PlaySound(SoundsLibrary::BTN_NEXT);
    AskForPage();
}

void OnlineHillsManager::ClearListeners() {
    for (int i = 1; i <= RowsShown; ++i) {
        GameObject* row = Row(i);
        if (!row) continue;
        SetText(row, "Name", "");
        if (Button* name = ButtonOf(row->FindChild("Name"))) name->onClick.RemoveAllListeners();
    }
}

void OnlineHillsManager::ClearTable() {
    for (int i = 1; i <= RowsShown; ++i) {
        GameObject* row = Row(i);
        if (!row) continue;
        for (const char* label : {"Name", "HS", "Rating", "Creator/Name", "HillUID", "Downloads"})
            SetText(row, label, "");
        // These objects are hidden by a scale of zero, not switched off; FillRow gives the caption
        // its scale back.
        for (const char* hidden : {"DownloadHill", "HSCaption"})
            if (GameObject* object = row->FindChild(hidden)) object->transform.SetLocalScale(glm::vec3(0));
    }
}

void OnlineHillsManager::UpdateTable(const std::string& message) {
    // A reply can arrive after the player has left the view, so it is dropped unless the panel and
    // the scene are still there.
    if (!GameObject::Find(PanelName) || !GlobalVariables::CompareScene(ScenesNumeration::CreatorAllView)) return;
    // The records are views into `message`, good only during this call. The count below subtracts
    // one from the number of pieces, so it relies on there being at least one, even for an empty
    // message.
    const std::vector<std::string_view> records = SplitRecords(message, '\0');
    ClearTable();
    // Pages count from 0 and rows from 1: with 10 rows to a page, page 2 would be numbered from 21
    // to 30. Rows without a record get their number too.
    for (int i = 1; i <= RowsShown; ++i) SetText(Row(i), "", std::to_string(iteratorPage * RowsShown + i) + ".");
    // The text after the last NUL is no row.
    const size_t rows = std::min(records.size() - 1, static_cast<size_t>(RowsShown));
    for (size_t i = 0; i < rows; ++i)
        if (GameObject* row = Row(static_cast<int>(i) + 1)) FillRow(*row, records[i]);
}

// A record with fewer than the six fields of a catalogue row is no venue the player could open or
// buy: its row stays empty but numbered.
void OnlineHillsManager::FillRow(GameObject& row, std::string_view record) {
    // The fields are, in order, the name, the hill's id, the hill size, the creator's name, the
    // rating as a fraction and the number of downloads.
    const ReplyFields fields = SplitFields(record);
    if (fields.size() < 6) return;
    SetText(&row, "HS", std::string(fields[2]));
    if (GameObject* caption = row.FindChild("HSCaption")) caption->transform.SetLocalScale(glm::vec3(1));
    SetText(&row, "HillUID", std::string(fields[1]));
    if (GameObject* name = row.FindChild("Name")) {
        SetFittedText(row, "Name", std::string(fields[0]), NameSize);
        if (Button* button = ButtonOf(name)) {
            // The row's button is reused for every page, so the old listener must go first, or one
            // click would also load the hill shown there before. The id is copied into the new
            // listener because the fields point into a reply that may be gone by the time of the
            // click.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, uid = std::string(fields[1])] { LoadHill(uid); });
        }
    }
    if (GameObject* rating = row.FindChild("Rating")) {
        // A rating of "0.87" is shown as "87%"; one that is not a number is shown as "0%".
        const double fraction = TextToDouble(fields[4]).value_or(0);
        if (auto* text = rating->GetComponent<Text>()) {
            text->SetText(NumberPattern::Format(static_cast<float>(fraction * 100), "0") + "%");
            text->fontSize = 32;
        }
    }
    SetFittedText(row, "Creator/Name", "by " + std::string(fields[3]), CreatorSize);
    if (GameObject* download = row.FindChild("DownloadHill"))
        if (auto* shop = download->GetComponent<ButtonManager>()) shop->RefreshDownloadButton();
    SetText(&row, "Downloads", "x" + std::string(fields[5]));
}

void OnlineHillsManager::LoadHill(const std::string& uid) {
    Jukebox::PlaySound(SoundsLibrary::TICK_ON);
    if (Synchronization* synchronization = Synchronization::Find()) synchronization->LoadOnlineHill(uid, false, "");
}

void OnlineHillsManager::ContinueDownload() {
    // The grids are refilled before the PLAYER section is opened, and the scroll comes last, after
    // a short delay.
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>(true))
        grid->RefeshPopulate(PopulateGrid::PickerType::NONE);
    for (auto* picker : GameObject::FindObjectsOfType<HillCreatorAllSectionPicker>(true))
        picker->OpenSection(HillCreatorAllSectionPicker::HillCreatorSections::PLAYER);
    if (DialogManager* dialogs = GameObject::FindObjectOfType<DialogManager>(true))
        dialogs->ShowSimpleDialog(DownloadedText, true, true);
    // The new venue is last in the list once the grid has laid it out.
    StartCoroutine(Extensions::ActionDelayedEnum([this] { ScrollToBottom(); }, 0.05f));
}

void OnlineHillsManager::ScrollToBottom() {
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>(true)) grid->ScrollToBottom();
}

void OnlineHillsManager::OpenHill() {
    if (ManageLevel* level = ManageLevel::Find()) level->LoadHillOnline(0);
}

// Looks the row up anew on each call and gives null when the panel, its rows or the row itself is
// missing. Callers must check for null or pass the result to SetText, which accepts it.
GameObject* OnlineHillsManager::Row(int number) const {
    GameObject* panel = GameObject::Find(PanelName, true);
    GameObject* rows = panel ? panel->FindChild(RowsName) : nullptr;
    return rows ? rows->FindChild(RowName(number)) : nullptr;
}

GameObject* OnlineHillsManager::Control(std::string_view name) const {
    // Searches under this manager's own object, whereas Row starts from the panel.
    return HelperFunctions::getChildGameObject(GetGameObject(), name);
}

void OnlineHillsManager::SetText(GameObject* holder, std::string_view path, std::string text) const {
    // An empty path means the holder itself, as for the filter titles and row numbers. With a null
    // holder, or no Text on the object, nothing is written.
    GameObject* object = holder && !path.empty() ? holder->FindChild(path) : holder;
    if (Text* label = object ? object->GetComponent<Text>() : nullptr) label->SetText(std::move(text));
}

void OnlineHillsManager::SetFittedText(GameObject& row, std::string_view path, std::string text, float size) const {
    GameObject* object = row.FindChild(path);
    Text* label = object ? object->GetComponent<Text>() : nullptr;
    if (!label) return;
    label->SetText(std::move(text));
    // Rows are reused, so the fit starts from the full size again and not from what the previous
    // text left behind.
    label->fontSize = size;
    label->FitOnOneLine(label->Rect().Size().x, 32);
}
