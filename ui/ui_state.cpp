/*
 * Calls the Reset of ten user-interface classes one after another, with no condition and no
 * result. A class that gains static state has to be added here by hand, or its old values outlive
 * the reset.
 */
#include "ui/ui_state.h"

#include "ui/competitors/functions_testing.h"
#include "ui/grid/populate_grid.h"
#include "ui/layout/orientation.h"
#include "ui/navigation/back_key_steps.h"
#include "ui/navigation/navigation.h"
#include "ui/pickers/swipe_fields.h"
#include "ui/tournament/tc_info_manager.h"
#include "ui/widgets/notifications_manager.h"
#include "ui/widgets/utc_clock.h"
#include "ui/windows/custom_tags.h"

void ResetUiState() {
    Navigation::Reset();
    BackKeySteps::Reset();
    FunctionsTesting::Reset();
    PopulateGrid::Reset();
    SwipeFields::Reset();
    Orientation::Reset();
    NotificationsManager::Reset();
    UTCClock::Reset();
    CustomTagsNotifiers::Reset();
    TCInfoManager::Reset();
}
