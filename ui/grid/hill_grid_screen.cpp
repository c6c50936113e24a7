/*
 * Builds the training hill list as a canvas of its own, whose name is what keeps a second one from
 * opening. Open lays out the background, the header and the scroll view by the screen's shape, and
 * HillGridLayout adds the grid, which its PopulateGrid fills on Start. HillGridFit, on the same
 * canvas, compares the shape on each update and goes through Open again when it differs.
 */
#include "ui/grid/hill_grid_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "ui/grid/hill_grid_layout.h"
#include "ui/grid/populate_grid.h"

namespace HillGridScreen {
namespace {

constexpr int SortingOrder = 500;
constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float Gap = 24;

glm::vec4 Packed(uint32_t colour) { return ColorsLibrary::FromPacked(colour); }

// A square screen counts as portrait.
bool Landscape() { return Screen::Width() > Screen::Height(); }

// The grid's columns and sizes follow the orientation it was opened in, so a turned screen opens it
// anew in the other.
class HillGridFit : public Component {
public:
    // Open sets this right after adding the component; left at false, a landscape canvas would be
    // replaced on every update.
    bool builtLandscape = false;

    void Update() override {
        if (Landscape() == builtLandscape) return;
        Destroy(&GetGameObject());
        // Open returns any canvas it finds under CanvasName, and the leaving one still exists
        // after Destroy, so without the new name no second canvas would be built.
        GetGameObject().SetName("CanvasHillGridLeaving");
        Open();
    }
};

}  // namespace

GameObject* Open() {
    if (GameObject* open = GameObject::Find(CanvasName)) return open;
    const bool landscape = Landscape();
    const float width = landscape ? 1920 : 1080;
    UiNode canvas = UiNode::Canvas(CanvasName, SortingOrder);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    canvas.Object()->AddComponent<HillGridFit>()->builtLandscape = landscape;
    if (landscape) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    canvas.Image("Background", Packed(ThemeController::GetBackgroundColor())).Stretch();

    const glm::vec4 ink = Packed(ThemeController::GetTextColor());
    UiNode header = canvas.Node("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, HeaderHeight);
    header.Position(0, -Margin);
    const glm::vec4 card =
        Packed(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark : ColorsLibrary::white);
    UiNode back = header.Button("Back", "<b>BACK</b>", card, 40).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(240, 120);
    back.Find("Text").Color(ink);
    back.Get<Button>()->onClick.AddPersistentListener([] {
        Jukebox::PlaySound(SoundsLibrary::BTN_BACK);
        Close();
    });
    UiNode title = header.Label("Title", "TRAINING", 64).Size(600, HeaderHeight).Color(ink);
    title.Get<Text>()->font = Font::Bold();

    // With cells 480 wide and a gap of 24, three columns take 3 * 480 + 2 * 24 = 1488 of 1920 and
    // two take 984 of 1080; one more would fit in neither.
    const int columns = landscape ? 3 : 2;
    // The list starts 48 + 140 + 24 = 212 below the top, clear of the header.
    UiNode hills = canvas.ScrollView("Hills").Stretch(0, Margin, 0, Margin + HeaderHeight + Gap);
    UiNode content = hills.Find("Viewport/Content");
    UiNode grid = HillGridLayout::Build(content, PopulateGrid::PickerType::LEVELS, columns, width, Gap);
    grid.Get<GridLayoutGroup>()->padding.top = Gap;
    return canvas.Object();
}

void Close() {
    if (GameObject* open = GameObject::Find(CanvasName)) Destroy(open);
}

}  // namespace HillGridScreen
