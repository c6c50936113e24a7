/*
 * Carries out the competitors screen's actions as static functions that join the lists store, the
 * ListLoaded and ProfileLoaded state and the grids found in the scene. A change goes to the store
 * first and the affected grids are repopulated afterwards, because their rows show text that was
 * set when they were built. Windows and the profile view finish later, so their follow-up work is
 * handed over as callbacks that carry ids by value.
 */
#include "ui/competitors/functions_testing.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "ui/competitors/competitors_screen.h"
#include "ui/competitors/populate_grid_competitors.h"
#include "ui/competitors/populate_grid_competitors_lists.h"
#include "ui/navigation/navigation.h"
#include "ui/pickers/lists_section_picker.h"
#include "ui/windows/custom_window_empty_manager.h"

namespace {

using Lists = CompetitorsListManager;

// The canvas is looked up by name on each call, so no pointer is kept across scene changes. Both
// refresh functions test for null and then do nothing.
GameObject* OwnCanvas() { return GameObject::Find(FunctionsTesting::ScreenCanvas); }

// The list-name window: the typed name is stored when editing ends, the screen's lists are
// rebuilt when the window closes.
void OpenNameWindow(int listID, bool fresh) {
    GameObject* root = Templates::Instantiate(CustomWindowEmptyManager::TemplatePath);
    auto* window = root ? root->GetComponentInChildren<CustomWindowEmptyManager>(true) : nullptr;
    if (!window) return;
    const CustomWindow::ActionList onClose = {[] { FunctionsTesting::RefreshScreenLists(); }};
    const auto onEndEdit = [listID](const std::string& name) { FunctionsTesting::SetListName(name, listID); };
    if (fresh)
        window->OpenAddNewList(listID, onClose, onEndEdit);
    else
        window->ChangeListName(listID, onClose, onEndEdit);
}

}  // namespace

// The id is recorded before any grid is rebuilt, because it is read elsewhere: listIDcopyTo is the
// destination of a later template copy and also tells the lists picker which row to disable.
void FunctionsTesting::OpenListPass(int listID, bool scrollToTop) {
    ListLoaded::listID(listID);
    ListLoaded::listIDcopyTo = listID;
    for (ListsSectionPicker* picker : GameObject::FindObjectsOfType<ListsSectionPicker>())
        picker->OpenSection(static_cast<int>(ListsSectionPicker::Sections::PLAYERS));
    for (PopulateGridCompetitors* grid : GameObject::FindObjectsOfType<PopulateGridCompetitors>()) {
        // SetListToOpen only stores the id, so it must come before Populate, which reads it.
        grid->SetListToOpen(listID);
        grid->Populate(scrollToTop);
    }
}

void FunctionsTesting::EditListName(int listID) { OpenNameWindow(listID, false); }

void FunctionsTesting::SetListName(const std::string& name, int listID) { Lists::SetCLISTName(listID, name); }

// CreateNewCLIST runs before the window opens and its return value is the id the window names. The
// list therefore exists in the store before a name is typed.
void FunctionsTesting::AddNewList() { OpenNameWindow(Lists::CreateNewCLIST(), true); }

void FunctionsTesting::AddNewCompetitor() {
    const int list = ListLoaded::listID();
    const int slot = SkiJumperProfileManager::CreateNewSJP(list);
    // The new slot gets its default profile before the view opens on it, so the view starts from
    // filled data.
    ProfileLoaded::DefaultSkiJumperProfile(list, slot);
    OpenProfileView(list, slot, {[] { RefreshScreenCompetitors(false); }});
}

void FunctionsTesting::OpenPickerForLoadTemplate(CompetitorsGridType type) {
    GameObject* root = Templates::Instantiate(CustomWindowEmptyManager::TemplatePath);
    auto* window = root ? root->GetComponentInChildren<CustomWindowEmptyManager>(true) : nullptr;
    GameObject* grids = Templates::Instantiate(CompetitorsScreen::PickerTemplate);
    if (!window || !grids) return;
    // The picker lies over the profile view it serves, which stays open beneath it.
    CustomWindow::SetLayer(*root, CustomWindowEmptyManager::ListLayer);
    // Scaling to zero hides both parts while leaving the objects active.
    for (const char* label : {"All/Title", "All/Subtitle"})
        if (GameObject* part = window->GetGameObject().FindChild(label)) part->transform.SetLocalScale(glm::vec3(0));
    window->AddGOToContent(grids);
    if (GameObject* content = window->GetGameObject().FindChild("All/Content"))
        if (auto* rect = content->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 120});
    // Everything except PICKER_PLAYER becomes PICKER_LIST, so even CLASSIC passed here opens a
    // list picker and never an editable grid.
    const CompetitorsGridType kind =
        type == CompetitorsGridType::PICKER_PLAYER ? type : CompetitorsGridType::PICKER_LIST;
    // The title stands inside the frame beside the close button, where the window's own title would.
    if (GameObject* title = window->GetGameObject().FindChild("All/TitleAbove")) {
        // The anchors span the parent's width, so a width of -336 means that much less than the
        // parent: a parent 1000 wide gives a title 664 wide, with 168 free on either side.
        UiNode(title).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -36).Size(-336, 96).Scale(1);
        title->GetComponent<Text>()->SetText(kind == CompetitorsGridType::PICKER_PLAYER ? PickTitlePlayer
                                                                                        : PickTitleList);
        title->GetComponent<Text>()->font = Font::Bold();
    }
    // SetType only stores the mode and rebuilds nothing. It has to be set before a grid's Start
    // calls Populate, which reads it to decide what a row's buttons do.
    for (auto* grid : grids->GetComponentsInChildren<PopulateGridCompetitorsLists>(true)) grid->SetType(kind);
    for (auto* grid : grids->GetComponentsInChildren<PopulateGridCompetitors>(true)) grid->SetType(kind);
}

void FunctionsTesting::OpenProfileView(int listID, int playerID, ActionList runOnClose) {
    if (openProfileView) return openProfileView(listID, playerID, std::move(runOnClose));
    Navigation::ShowNotAvailable();
    // Without an installed opener the close actions still run, so a caller such as
    // AddNewCompetitor gets its new row shown. Empty entries are skipped because calling an empty
    // std::function throws.
    for (const Action& action : runOnClose)
        if (action) action();
}

// There is no scroll choice here: the lists grid's Populate goes back to the top each time.
void FunctionsTesting::RefreshScreenLists() {
    if (GameObject* canvas = OwnCanvas())
        for (auto* grid : canvas->GetComponentsInChildren<PopulateGridCompetitorsLists>(true)) grid->Populate();
}

void FunctionsTesting::RefreshScreenCompetitors(bool scrollToTop) {
    if (GameObject* canvas = OwnCanvas())
        for (auto* grid : canvas->GetComponentsInChildren<PopulateGridCompetitors>(true)) grid->Populate(scrollToTop);
}
