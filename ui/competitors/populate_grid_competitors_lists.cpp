/*
 * Builds one row for each enabled list of the store and lets the mode decide whether tapping it
 * opens the list or copies from it. A template pick is handed to the competitors grids of the same
 * window, which ask the player and do the copying. Deleting asks first and then changes the store
 * and repopulates, while renaming goes through FunctionsTesting. A row keeps the name it was built
 * with, so a created, renamed or deleted list shows up only after another Populate.
 */
#include "ui/competitors/populate_grid_competitors_lists.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/list_loaded.h"
#include "presentation/themes/theme_controller.h"
#include "ui/competitors/competitors_grid.h"
#include "ui/competitors/competitors_rows.h"
#include "ui/competitors/functions_testing.h"
#include "ui/competitors/populate_grid_competitors.h"
#include "ui/pickers/picker_v2.h"
#include "ui/windows/custom_window.h"

namespace {

using Lists = CompetitorsListManager;
namespace Rows = CompetitorsRows;

}  // namespace

void PopulateGridCompetitorsLists::Awake() { textColor = ColorsLibrary::FromPacked(ThemeController::GetTextColor()); }

GameObject* PopulateGridCompetitorsLists::ScreenPart(const char* name) const {
    return CompetitorsGrid::ScreenPart(GetGameObject(), name);
}

void PopulateGridCompetitorsLists::Populate() {
    CompetitorsGrid::ClearRows(GetGameObject());
    // The loop index is the list's id in the store. With three lists and list 1 disabled, the rows
    // stand for lists 0 and 2.
    for (int list = 0; list < Lists::GetCLISTNumber(); ++list)
        if (Lists::GetCLISTEnabled(list)) AddRow(list);
    CompetitorsGrid::Show(ScreenPart("AddListButton"), type == Type::CLASSIC);
    // The grid returns to the top on each rebuild, also after a delete or a rename.
    CompetitorsGrid::ScrollToTop(GetGameObject());
}

void PopulateGridCompetitorsLists::AddRow(int listID) {
    GameObject* row = Templates::Instantiate(Rows::ListRowTemplate, &GetGameObject());
    if (!row) return;
    row->SetName(Rows::ListRowTemplate + std::to_string(listID));
    const std::string name = Lists::GetCLISTName(listID);
    GameObject* label = Rows::Child(*row, Rows::ListName);
    label->GetComponent<Text>()->SetText(name);
    label->GetComponent<Text>()->SetColor(textColor);
    CompetitorsGrid::FitOneLine(GetGameObject(), *label);
    GameObject* input = Rows::Child(*row, Rows::ListInput);
    // The field is filled without notifying its listeners, because showing the stored name is not
    // an edit.
    if (auto* field = input->GetComponentInChildren<InputField>(true)) field->SetTextWithoutNotify(name);
    // Names are edited in the list-name window; the row's own field would only lie over the name.
    CompetitorsGrid::Show(input, false);
    Rows::Child(*row, Rows::ListRename)->GetComponent<Graphic>()->SetColor(textColor);

    const bool classic = type == Type::CLASSIC;
    GameObject* toggle = Rows::Child(*row, Rows::ListToggle);
    auto* picker = toggle->GetComponent<PickerV2>();
    // The last argument is false where the competitors grid passes true: one list is selected at a
    // time.
    picker->SetItemID([listID] { Lists::SetCLISTSelected(listID, true); },
                      [listID] { Lists::SetCLISTSelected(listID, false); },
                      [listID] { return Lists::GetCLISTSelected(listID); }, false);
    if (!classic) CompetitorsGrid::Disable(toggle);

    GameObject* main = Rows::Child(*row, Rows::ListMain);
    if (type == Type::PICKER_LIST) {
        Ref<PopulateGridCompetitorsLists> self(this);
        // A list is no template of itself: the copy would delete what it reads.
        if (listID == ListLoaded::listIDcopyTo)
            CompetitorsGrid::Disable(main);
        else
            CompetitorsGrid::Bind(main, [self, listID, name] {
                // The grid or its window may be gone by the time of the tap; the empty vector then
                // makes the loop run zero times. The copy target is read at the tap, whereas the
                // check that disables the list's own row is made when the row is built.
                PopulateGridCompetitorsLists* grid = self.Get();
                GameObject* window = grid ? CustomWindow::Root(grid->GetGameObject()) : nullptr;
                for (auto* competitors : window ? window->GetComponentsInChildren<PopulateGridCompetitors>(true)
                                                : std::vector<PopulateGridCompetitors*>())
                    competitors->CopyListToPass(listID, ListLoaded::listIDcopyTo, name);
            });
    } else {
        // CLASSIC and PICKER_PLAYER share this branch: a tap opens the list's competitors, and in
        // the player picker one of them can then be chosen.
        CompetitorsGrid::Bind(main, [listID] { FunctionsTesting::OpenListPass(listID, true); });
    }

    GameObject* remove = Rows::Child(*row, Rows::ListDelete);
    GameObject* rename = Rows::Child(*row, Rows::ListRename);
    // Delete and rename go together: hidden in a picker, disabled for the default list, and bound
    // for the rest.
    if (!classic) {
        CompetitorsGrid::Show(remove, false);
        CompetitorsGrid::Show(rename, false);
    } else if (listID == ListLoaded::defaultListID) {
        CompetitorsGrid::Disable(remove);
        CompetitorsGrid::Disable(rename);
    } else {
        Ref<PopulateGridCompetitorsLists> self(this);
        // Deleting needs the grid, since it repopulates it, and so holds a Ref. Renaming below
        // needs only the id, because the screen's grids are looked up when the name window closes.
        CompetitorsGrid::Bind(remove, [self, listID, name] {
            if (PopulateGridCompetitorsLists* grid = self.Get()) grid->DeleteListPass(listID, name);
        });
        CompetitorsGrid::Bind(rename, [listID] { FunctionsTesting::EditListName(listID); });
    }
}

// The id is what gets deleted; the name only appears in the question.
void PopulateGridCompetitorsLists::DeleteListPass(int listID, const std::string& name) {
    Ref<PopulateGridCompetitorsLists> self(this);
    CompetitorsGrid::Ask("DO WANT TO DELETE LIST " + name + "?", [self, listID] {
        if (PopulateGridCompetitorsLists* grid = self.Get()) grid->DeleteConfirmed(listID);
    });
}

void PopulateGridCompetitorsLists::DeleteConfirmed(int listID) {
    // Populate reads the store, so the delete has to come before it for the row to disappear.
    Lists::DeleteCLIST(listID);
    Populate();
}
