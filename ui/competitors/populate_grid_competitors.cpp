/*
 * Builds one row for each enabled competitor slot of the opened list and connects its buttons to
 * the profile view, the delete or the copy. SetListToOpen and SetType only store values, and
 * Populate turns them into rows. Deleting and copying take two steps: a method that asks the
 * player, then a confirmed method that changes the store and refreshes what shows it. The
 * callbacks hold a Ref and test it, since the grid may be gone when the player answers.
 */
#include "ui/competitors/populate_grid_competitors.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "presentation/themes/theme_controller.h"
#include "ui/competitors/competitors_grid.h"
#include "ui/competitors/competitors_rows.h"
#include "ui/competitors/functions_testing.h"
#include "ui/loading/nation_set.h"
#include "ui/pickers/lists_section_picker.h"
#include "ui/pickers/picker_v2.h"
#include "ui/windows/custom_window.h"

namespace {

using Lists = CompetitorsListManager;
using Slots = SkiJumperProfileManager;
namespace Rows = CompetitorsRows;

// Only PLAYER is told apart; any other value is labelled CPU.
const char* TypeName(MiscSettingsProperties::PlayerTypeEnum type) {
    return type == MiscSettingsProperties::PlayerTypeEnum::PLAYER ? "PLAYER" : "CPU";
}

// The competitors grids of the scene that do not lie in `window` (none: every grid).
std::vector<PopulateGridCompetitors*> GridsOutside(const GameObject* window) {
    std::vector<PopulateGridCompetitors*> grids;
    for (PopulateGridCompetitors* grid : GameObject::FindObjectsOfType<PopulateGridCompetitors>())
        if (!window || CustomWindow::Root(grid->GetGameObject()) != window) grids.push_back(grid);
    return grids;
}

}  // namespace

// The theme colour is unpacked once and used for the labels of each row built later, so it must be
// set before the first AddRow. Until then textColor is its default of 1 in each component.
void PopulateGridCompetitors::Awake() { textColor = ColorsLibrary::FromPacked(ThemeController::GetTextColor()); }

GameObject* PopulateGridCompetitors::ScreenPart(const char* name) const {
    return CompetitorsGrid::ScreenPart(GetGameObject(), name);
}

void PopulateGridCompetitors::Populate(bool scrollToTop) {
    // Rows are cleared before the test for -1, so a grid without an opened list ends up empty
    // instead of keeping old rows. In that case the title and the screen buttons are left
    // untouched.
    CompetitorsGrid::ClearRows(GetGameObject());
    if (listOpenedID == -1) return;
    int shown = 0;
    // The id is the slot number in the store, not the position on screen. With four slots and slot
    // 1 disabled, the rows carry ids 0, 2 and 3, and shown ends at 3.
    for (int id = 0; id < Slots::GetSJPNumber(listOpenedID); ++id)
        if (Slots::GetSJPEnabled(listOpenedID, id)) {
            ++shown;
            AddRow(id);
        }
    // Adding a competitor and loading a template both change the list, so they are offered only in
    // CLASSIC mode and not for the default list.
    const bool editable = type == Type::CLASSIC && listOpenedID != ListLoaded::defaultListID;
    CompetitorsGrid::Show(ScreenPart("AddPlayerButton"), editable);
    CompetitorsGrid::Show(ScreenPart("LoadListTemplateButton"), editable);
    // The section pickers are searched under this grid's own root, so a back button in a picker
    // window switches that window and not the screen behind it.
    CompetitorsGrid::Bind(ScreenPart("BackToListsButton"), [self = Ref<PopulateGridCompetitors>(this)] {
        if (PopulateGridCompetitors* grid = self.Get())
            if (GameObject* window = CustomWindow::Root(grid->GetGameObject()))
                for (ListsSectionPicker* picker : window->GetComponentsInChildren<ListsSectionPicker>(true))
                    picker->OpenSection(static_cast<int>(ListsSectionPicker::Sections::LISTS));
    });
    if (GameObject* title = ScreenPart("Title")) {
        title->GetComponent<Text>()->fontSize = TitleFont;
        // A list named Juniors with three enabled slots reads "LIST: Juniors  [3]".
        title->GetComponent<Text>()->SetText(TitlePrefix + Lists::GetCLISTName(listOpenedID) + "  [" +
                                             std::to_string(shown) + "]");
        CompetitorsGrid::FitOneLine(*title);
    }
    // The refreshes after an edit or a delete pass false, so the player is not sent back to the
    // first row.
    if (scrollToTop) CompetitorsGrid::ScrollToTop(GetGameObject());
}

void PopulateGridCompetitors::AddRow(int id) {
    GameObject* row = Templates::Instantiate(Rows::CompetitorRowTemplate, &GetGameObject());
    if (!row) return;
    row->SetName(Rows::CompetitorRowTemplate + std::to_string(id));
    // The list id is copied because the callbacks below must keep acting on the list this row was
    // built for, even if SetListToOpen changes listOpenedID later.
    const int list = listOpenedID;
    const SkiJumperProfile profile = Slots::ReadSJP(list, id);
    const std::string name = profile.MSP.name;
    for (int part : {Rows::CompetitorName, Rows::CompetitorType}) {
        Text* label = Rows::Child(*row, part)->GetComponent<Text>();
        label->SetText(part == Rows::CompetitorName ? name : TypeName(profile.MSP.player_type));
        label->SetColor(textColor);
    }
    CompetitorsGrid::FitOneLine(GetGameObject(), *Rows::Child(*row, Rows::CompetitorName));
    Rows::Child(*row, Rows::CompetitorFlag)->GetComponent<NationSet>()->SetFlag(profile.MSP.nation);

    const bool classic = type == Type::CLASSIC;
    const bool defaultList = list == ListLoaded::defaultListID;
    GameObject* toggle = Rows::Child(*row, Rows::CompetitorToggle);
    // The callbacks go straight to the store and need no reference to the grid. The last argument
    // is true because several competitors may be selected at once.
    toggle->GetComponent<PickerV2>()->SetItemID([list, id] { Slots::SetSJPSelected(list, id, true); },
                                                [list, id] { Slots::SetSJPSelected(list, id, false); },
                                                [list, id] { return Slots::GetSJPSelected(list, id); }, true);
    if (!classic || defaultList) CompetitorsGrid::Disable(toggle);

    Ref<PopulateGridCompetitors> self(this);
    CompetitorsGrid::Bind(Rows::Child(*row, Rows::CompetitorMain), [self, classic, list, id] {
        PopulateGridCompetitors* grid = self.Get();
        if (!grid) return;
        if (classic) return grid->OpenCompetitorPass(list, id);
        // The copy target is read when the row is tapped, not when it is built, so the pick goes
        // to the profile being edited at that moment.
        const SkiJumperProfile& target = ProfileLoaded::GetCopyTo();
        grid->CopyCompetitorToPass(list, id, target.listID, target.profileID);
    });
    GameObject* remove = Rows::Child(*row, Rows::CompetitorDelete);
    // Three cases: a picker hides the delete button, the default list shows it disabled, and any
    // other list binds it. The name is captured along with the ids so that the question can show
    // it.
    if (!classic)
        CompetitorsGrid::Show(remove, false);
    else if (defaultList)
        CompetitorsGrid::Disable(remove);
    else
        CompetitorsGrid::Bind(remove, [self, list, id, name] {
            if (PopulateGridCompetitors* grid = self.Get()) grid->DeleteCompetitorPass(list, id, name);
        });
}

void PopulateGridCompetitors::OpenCompetitorPass(int listID, int ID) {
    Ref<PopulateGridCompetitors> self(this);
    FunctionsTesting::OpenProfileView(listID, ID, {[self] {
                                          if (PopulateGridCompetitors* grid = self.Get()) grid->Populate(false);
                                      }});
}

// The name serves only the wording of the question; the list and slot ids decide what is deleted.
void PopulateGridCompetitors::DeleteCompetitorPass(int listID, int ID, const std::string& name) {
    Ref<PopulateGridCompetitors> self(this);
    CompetitorsGrid::Ask("DO WANT TO DELETE " + name + "?", [self, listID, ID] {
        if (PopulateGridCompetitors* grid = self.Get()) grid->DeleteConfirmed(listID, ID);
    });
}

void PopulateGridCompetitors::DeleteConfirmed(int listID, int ID) {
    // The store is changed first because Populate reads it. In the reverse order the deleted
    // competitor would still have a row.
    Slots::DeleteSJP(listID, ID);
    Populate(false);
}

void PopulateGridCompetitors::CopyCompetitorToPass(int fromList, int fromID, int toList, int toID) {
    Ref<PopulateGridCompetitors> self(this);
    // The source is read here just for its name. Copy reads the profile again after the player
    // confirms, so the data copied is that of the later moment.
    CompetitorsGrid::Ask("DO WANT TO COPY DATA FROM " + Slots::ReadSJP(fromList, fromID).MSP.name + "?",
                         [self, fromList, fromID, toList, toID] {
                             if (PopulateGridCompetitors* grid = self.Get())
                                 grid->CopyConfirnmed(fromList, fromID, toList, toID);
                         });
}

void PopulateGridCompetitors::CopyConfirnmed(int fromList, int fromID, int toList, int toID) {
    // The copy is written first, so the grids and the profile view opened below show the new data.
    // After CloseOwnWindow only the integer arguments and static functions are used and no member
    // of this grid, which may go away with its window.
    Copy(fromList, fromID, toList, toID);
    CloseOwnWindow();
    FunctionsTesting::OpenListPass(toList, false);
    FunctionsTesting::OpenProfileView(toList, toID, {[] { FunctionsTesting::RefreshScreenCompetitors(false); }});
}

void PopulateGridCompetitors::CopyListToPass(int CLIST_from, int CLIST_to, const std::string& fromName) {
    Ref<PopulateGridCompetitors> self(this);
    CompetitorsGrid::Ask("DO WANT TO COPY DATA FROM LIST " + fromName + "?", [self, CLIST_from, CLIST_to] {
        if (PopulateGridCompetitors* grid = self.Get()) grid->CopyListConfirmed(CLIST_from, CLIST_to);
    });
}

void PopulateGridCompetitors::CopyListConfirmed(int CLIST_from, int CLIST_to) {
    // If the store refuses the copy, no grid is changed and the picker window stays open.
    if (!Lists::CopyList(CLIST_from, CLIST_to)) return;
    GameObject* window = CustomWindow::Root(GetGameObject());
    // The grids inside the picker window are left out, as that window is about to close. The
    // others switch to the target list and show its new competitors from the top.
    for (PopulateGridCompetitors* grid : GridsOutside(window)) {
        grid->SetListToOpen(CLIST_to);
        grid->Populate(true);
    }
    CloseOwnWindow();
}

// This touches the store alone; refreshing the screen is left to the caller, as CopyConfirnmed
// does.
void PopulateGridCompetitors::Copy(int fromList, int fromID, int listIDTo, int profileIDTo) {
    SkiJumpersList::CopyProfile(Slots::ReadSJP(fromList, fromID), listIDTo, profileIDTo);
}

void PopulateGridCompetitors::CloseOwnWindow() {
    GameObject* root = CustomWindow::Root(GetGameObject());
    // A grid with no window root, or a root without a CustomWindow, closes nothing.
    if (CustomWindow* window = root ? root->GetComponentInChildren<CustomWindow>(true) : nullptr) window->CloseWindow();
}
