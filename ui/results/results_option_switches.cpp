/*
 * Ends each change of either option in the ApplyRowOptions of the controller on the same object.
 * Without a controller the option still changes and nothing is laid out.
 */
#include "engine/core/game_object.h"
#include "ui/results/results_controller.h"
#include "ui/results/results_items_size_manager.h"
#include "ui/results/results_items_view_type_manager.h"

namespace {

ResultsController* TableOf(Component& option) { return option.GetComponent<ResultsController>(); }

}  // namespace

void ResultsItemsSizeManager::OnClickGesture() {
    ResultsIteratorSwitch::OnClickGesture();
    SetFunc();
}

void ResultsItemsSizeManager::SceneChangedCall() {
    Load();
    SetFunc();
}

void ResultsItemsSizeManager::SetFunc() {
    if (ResultsController* table = TableOf(*this)) table->ApplyRowOptions();
}

void ResultsItemsViewTypeManager::OnClickGesture() {
    ResultsIteratorSwitch::OnClickGesture();
    // Set before SetFunc, so that a single layout pass meets both options; being unsaved, it lasts
    // until the size switch loads again.
    if (auto* size = GetComponent<ResultsItemsSizeManager>()) size->SetIter(1, false);
    SetFunc(iterator);
}

void ResultsItemsViewTypeManager::SceneChangedCall() {
    Load();
    SetFunc(iterator);
}

void ResultsItemsViewTypeManager::SetFunc(int) {
    if (ResultsController* table = TableOf(*this)) table->ApplyRowOptions();
}
