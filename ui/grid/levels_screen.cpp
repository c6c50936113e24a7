/*
 * Builds the training canvas from the top down: the header, the wind card, then the hill grid,
 * each placed by the heights above it, so a change to WindHeight moves the list too. The card's
 * "WindPanel" carries the GameSettings that the direction steppers call, while the grid is filled
 * by its own PopulateGrid. RebuildOnTurn is handed Build itself, so a new canvas takes the same
 * path as the first.
 */
#include "ui/grid/levels_screen.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_settings.h"
#include "presentation/themes/screen_palette.h"
#include "ui/grid/hill_grid_layout.h"
#include "ui/grid/populate_grid.h"
#include "ui/layout/rebuild_on_turn.h"
#include "ui/widgets/screen_header.h"

#include <string>
#include <tuple>

namespace LevelsScreen {
namespace {

constexpr float Margin = ScreenHeader::Margin;
constexpr float HeaderHeight = ScreenHeader::Height;
constexpr float Gap = ScreenHeader::Gap;
constexpr float WindHeight = 240;
constexpr float StepperSize = 120;
constexpr float StrengthWidth = 200;

using Palette = ScreenPalette;

UiNode Stepper(UiNode parent, const char* name, const char* label, const Palette& colors) {
    UiNode button = parent.Button(name, Bold(label), colors.background, 56).Size(StepperSize, StepperSize);
    button.Find("Text").Color(colors.text);
    return button;
}

// One row under its heading, centred on the card: the direction steppers either side of the arrow
// that points the way the wind blows, then the strength steppers either side of the strength.
void WindCard(UiNode canvas, const Palette& colors) {
    // On anchors that span the canvas, a width of -2 * Margin leaves one margin free on either
    // side.
    UiNode card = canvas.Image("Wind", colors.card)
                      .Anchors({0, 1}, {1, 1})
                      .Pivot({0.5f, 1})
                      .Size(-2 * Margin, WindHeight)
                      .Position(0, -(Margin + HeaderHeight + Gap));
    card.Label("Title", Bold("WIND"), 44).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 72).Position(0, -Gap);
    card.Find("Title").Color(colors.text);
    // Left to right: a stepper, the arrow, a stepper, then the same around the strength; every
    // element is placed by its centre from the row's centre.
    const float row = 5 * StepperSize + StrengthWidth + 5 * Gap;
    // Turns a distance from the row's left end into an offset from its centre. The row is 5 * 120
    // + 200 = 800 plus five gaps, so, gaps aside, the first stepper's centre lies at -400 + 0 + 60
    // = -340.
    const auto centre = [row](float fromLeft, float width) { return -row / 2 + fromLeft + width / 2; };
    // Puts the row's lower edge one gap above the bottom of the card.
    const float y = Gap + StepperSize / 2;
    const float strengthX = centre(4 * StepperSize + 4 * Gap, StrengthWidth);
    const auto place = [y](UiNode node, float x) { node.Anchor({0.5f, 0}).Pivot({0.5f, 0.5f}).Position(x, y); };

    UiNode panel = card.Label("WindPanel", "", 48).Size(StrengthWidth, StepperSize).Color(colors.text);
    place(panel, strengthX);
    // These nodes are children of the panel, whose centre is at strengthX, so that much is taken
    // off to keep them on the card's row. Gaps aside, the arrow belongs at -220 and the panel at
    // 180, which gives -400.
    const auto onPanel = [strengthX](UiNode node, float x) {
        node.Anchor({0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Position(x - strengthX, 0);
    };
    onPanel(Stepper(panel, "WindValue-", "\u2212", colors), centre(3 * StepperSize + 3 * Gap, StepperSize));
    onPanel(Stepper(panel, "WindValue+", "+", colors), centre(4 * StepperSize + StrengthWidth + 5 * Gap, StepperSize));
    onPanel(panel.Label("WindArrow", Bold("\u2192"), 72).Size(StepperSize, StepperSize).Color(colors.text),
            centre(StepperSize + Gap, StepperSize));
    GameSettings* settings = panel.Object()->AddComponent<GameSettings>();

    // The listeners look the component up through the Ref on each tap, so a tap does nothing once
    // it is gone.
    Ref<GameSettings> wind(settings);
    for (auto [name, up, x] : {std::tuple{"WindDirection-", false, centre(0, StepperSize)},
                               std::tuple{"WindDirection+", true, centre(2 * StepperSize + 2 * Gap, StepperSize)}}) {
        UiNode button = Stepper(card, name, up ? "\u203a" : "\u2039", colors);
        // The direction steppers are children of the card itself, so they take the row's offsets
        // unchanged.
        place(button, x);
        // A structured binding cannot be captured by its plain name before C++20, hence the
        // capture with an initialiser.
        button.Get<Button>()->onClick.AddPersistentListener([wind, up = up] {
            if (GameSettings* found = wind.Get()) found->SwitchWindDirection(up);
        });
    }
}

}  // namespace

GameObject* Build() {
    const Palette colors;
    const bool landscape = RebuildOnTurn::Landscape();
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    RebuildOnTurn::Watch(*canvas.Object(), "CanvasLevelsLeaving", [] { Build(); });
    ScreenHeader::Build(canvas, "TRAINING");
    WindCard(canvas, colors);

    // Before the gaps, three cells of 480 take 1440 of 1920 and two take 960 of 1080.
    const int columns = landscape ? 3 : 2;
    const float width = landscape ? 1920 : 1080;
    const float top = Margin + HeaderHeight + Gap + WindHeight + Gap;
    UiNode hills = canvas.ScrollView("Hills").Stretch(0, Margin, 0, top);
    UiNode grid =
        HillGridLayout::Build(hills.Find("Viewport/Content"), PopulateGrid::PickerType::LEVELS, columns, width, Gap);
    grid.Get<GridLayoutGroup>()->padding.top = Gap;
    return canvas.Object();
}

}  // namespace LevelsScreen
