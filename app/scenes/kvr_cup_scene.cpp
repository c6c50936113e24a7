#include "app/scenes/scene_builders.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/screen_palette.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/tab_look.h"
#include "ui/results/results_controller.h"
#include "ui/results/results_lines.h"
#include "ui/tournament/kvr_cup_section_picker.h"
#include "ui/tournament/tc_info_manager.h"
#include "ui/tournament/tc_info_panel.h"
#include "ui/tournament/tc_info_pop_up_template.h"
#include "ui/widgets/screen_header.h"

namespace {

using namespace ScreenHeader;

constexpr float TabHeight = 120;
constexpr float LandscapePanelWidth = 712;

float Below(float top) { return top + Gap; }

// Under the header, the panel above the tabs in portrait; lying down, the panel fills the left
// column and the tabs head the table's column on the right.
void PanelAndTabs(UiNode canvas, bool landscape) {
    const float top = Below(Margin + Height);
    const ScreenPalette colours;
    if (landscape) {
        TCInfoManager* panel = TCInfoPanel::Build(canvas, {LandscapePanelWidth, 1080 - top - Margin});
        UiNode(&panel->GetGameObject()).Anchor({0, 1}).Pivot({0, 1}).Position(Margin, -top);
    } else {
        TCInfoManager* panel = TCInfoPanel::Build(canvas, {1080 - 2 * Margin, TCInfoPanel::PortraitHeight});
        UiNode(&panel->GetGameObject()).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Position(0, -top);
    }
    const float width = landscape ? 1920 - 2 * Margin - LandscapePanelWidth - Gap : 1080 - 2 * Margin;
    const float tabWidth = (width - Gap) / 2;
    UiNode bar =
        TabLook::BuildBar(canvas, {"COMPETITION", "STANDINGS"}, {tabWidth, TabHeight}, Gap, colours.card, colours.text);
    const float barTop = landscape ? top : Below(top + TCInfoPanel::PortraitHeight);
    bar.Anchor({landscape ? 1.0f : 0.5f, 1}).Pivot({landscape ? 1.0f : 0.5f, 1}).Size(width, TabHeight);
    bar.Position(landscape ? -Margin : 0, -barTop);
    bar.Object()->AddComponent<SectionPickerManager>();
    bar.Object()->AddComponent<KvrCupSectionPicker>();
}

}  // namespace

// The cup scene: the current custom tournament's panel with its results table under the tabs of
// the competition's results and the standings. The online services fill the panel once its data
// arrives, and the table with each results reply.
void BuildKvrCupScene(Scene& scene) {
    BuildManagers(scene);
    TCInfoPopUpTemplate::Register();
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = ScreenHeader::Canvas("CanvasX", landscape);
    UiNode header = ScreenHeader::Build(canvas, "CUP");
    UiNode home = header.Button("HomeButton", "<b>HOME</b>", CardColour(), 40).Anchor({1, 0.5f}).Pivot({1, 0.5f});
    home.Size(240, 120).Find("Text").Color(TextColour());
    home.Object()->AddComponent<ButtonListener>();
    PanelAndTabs(canvas, landscape);
    GameObject* results = ResultsController::Build();
    results->GetComponent<ResultsController>()->Show(false);
}
