/*
 * Fills the statistics screen's two holders and connects its swipe field to them. Build reads the
 * orientation once and gives it to both sections, so they agree on the layout. The swipe handler
 * keeps no pointers: it looks up the picker and the open section's manager at each swipe.
 */
#include "online/leaderboards/statistics_sections.h"

#include "engine/platform/screen.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/records_top_manager.h"
#include "profile/statistics/statistics_screen.h"
#include "ui/navigation/gestures_detector.h"
#include "ui/pickers/leaderboard_section_picker.h"

namespace StatisticsSections {
namespace {

using Sections = LeaderboardSectionPicker::LeaderboardSections;

// A swipe to the left shows the next page or hill, to the right the previous one, on the open tab.
void TurnOnSwipe(bool left) {
    auto* picker = GameObject::FindObjectOfType<LeaderboardSectionPicker>(true);
    if (!picker) return;
    // Sections other than these two ignore the swipe. The direction is passed on as it is: a swipe
    // to the left is `up` for SwitchHill and moves one hill forward.
    if (picker->GetSectionOpened() == Sections::LEADERS) {
        if (auto* selector = GameObject::FindObjectOfType<LeaderboardManager>()) selector->SwitchLeaderboard(left);
    } else if (picker->GetSectionOpened() == Sections::RECORDS) {
        if (auto* viewer = GameObject::FindObjectOfType<RecordsTopManager>()) viewer->SwitchHill(left);
    }
}

}  // namespace

void Build() {
    const bool landscape = Screen::Width() > Screen::Height();
    BuildLeaderboards(UiNode(GameObject::Find(StatisticsScreen::LeaderboardHolderPath, true)), landscape);
    BuildRecords(UiNode(GameObject::Find(StatisticsScreen::RecordsHolderPath, true)), landscape);
    GameObject* canvas = GameObject::Find(StatisticsScreen::CanvasName, true);
    GameObject* field = canvas ? canvas->FindChild(std::string("Body/") + StatisticsScreen::SwipeFieldName) : nullptr;
    // Assigned rather than added, so a second Build does not make one swipe count twice. Without
    // the canvas, the field or its detector, the sections are still built.
    if (auto* swipes = field ? field->GetComponent<GesturesDetector>() : nullptr) swipes->onSwipe = TurnOnSwipe;
}

}  // namespace StatisticsSections
