#include "ui/ui_state.h"

#include "ui/layout/orientation.h"
#include "ui/widgets/notifications_manager.h"
#include "ui/widgets/utc_clock.h"
#include "ui/windows/custom_tags.h"

void ResetUiState() {
    Orientation::Reset();
    NotificationsManager::Reset();
    UTCClock::Reset();
    CustomTagsNotifiers::Reset();
}
