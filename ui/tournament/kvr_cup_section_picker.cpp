/*
 * Connects the section tab bar to the results tables: Awake sets up the bar and subscribes to it,
 * and each section change prints the chosen view and then refreshes the tables.
 */
#include "ui/tournament/kvr_cup_section_picker.h"

#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "foundation/games/service_hooks.h"
#include "ui/navigation/gestures_detector.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/results/results_controller.h"
#include "ui/tournament/tc_info_manager.h"

void KvrCupSectionPicker::Awake() {
    auto* bar = GetComponent<SectionPickerManager>();
    // The bar may sit elsewhere on the canvas instead of on this object; if neither place has one,
    // nothing is subscribed.
    if (!bar)
        if (GameObject* canvas = GameObject::Find("CanvasX"))
            bar = canvas->GetComponentInChildren<SectionPickerManager>(true);
    if (!bar) return;
    bar->SetPickerType(SectionPickerType::TC_RESULTS, Sections);
    Ref<KvrCupSectionPicker> self(this);
    bar->SubscribeSectionChanged([self](int section, bool isUserAction) {
        if (KvrCupSectionPicker* picker = self.Get()) picker->SwitchedSection(section, isUserAction);
    });
}

void KvrCupSectionPicker::SwitchedSection(int section, bool isUserAction) {
    for (GesturesDetector* field : GameObject::FindObjectsOfType<GesturesDetector>(true)) field->TurnField(false);
    TCInfoManager::page = 0;
    // The tab index is cast straight to the view type, so the order of the tabs must follow that
    // enum.
    const auto view = static_cast<ResultManager::ResultsViewType>(section);
    const TableRewards* rewards = ResultsPrinter::t ? &*ResultsPrinter::t : nullptr;
    ResultsPrinter::PrintResults(view, ResultsPrinter::CurrentContext(), rewards);
    // Refreshing comes after printing, so the tables pick up the new results.
    for (ResultsController* table : GameObject::FindObjectsOfType<ResultsController>(true)) table->Refresh();
    // Scores are requested only when the user switched the section, not on a change made by code.
    if (isUserAction && ServiceHooks::Current().getKvrCupLeaderboardScores)
        ServiceHooks::Current().getKvrCupLeaderboardScores(false);
}
