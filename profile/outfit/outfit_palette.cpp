/*
 * Builds the object trees of the swatch rows and the palette, and attaches the components that
 * bring them to life. Names are the contract here: ColorPickerManager finds the sections, their
 * \"Colors\" and their \"Lock\" by path, and ColorPickerButton knows the chromatic button by its
 * name. Where a component reads a field as it wakes, its object is switched off, given the
 * component and the value, and switched on again. Sizes are derived from the constants below, so
 * the card grows with its contents.
 */
#include "profile/outfit/outfit_palette.h"

#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "profile/outfit/color_manager.h"
#include "profile/outfit/color_picker_button.h"
#include "profile/outfit/color_picker_manager.h"

#include <string>

namespace OutfitPalette {
namespace {

glm::vec4 Rgb(int r, int g, int b) { return ColorsLibrary::Channels(r, g, b, 255); }

// The shared measures of both builders. The card's width and height are sums of these, so changing
// one moves everything that depends on it.
constexpr float Margin = 48;
constexpr float Gap = 24;
constexpr float Swatch = 120;
constexpr float RowHeight = 140;
constexpr float TitleHeight = 110;
constexpr float ButtonHeight = 130;

glm::vec4 Text() { return ScreenPalette{}.text; }
glm::vec4 Card() { return ScreenPalette{}.card; }

// A colour tile with a thin frame, so that a white or a black colour still shows its edge.
UiNode Tile(UiNode parent, const char* name, glm::vec4 colour) {
    // The text colour at 35% of its alpha makes the frame. The tile is inset by 4 on each side, so
    // 112 of the 120 units show the colour itself.
    UiNode frame = parent.Image(std::string(name) + " Frame", Text() * glm::vec4(1, 1, 1, 0.35f)).Size(Swatch, Swatch);
    UiNode tile = frame.Image(name, colour).Stretch(4, 4, 4, 4);
    tile.Object()->AddComponent<Button>()->SetTargetGraphic(tile.Get<UiImage>());
    return tile;
}

// Colours and lock share the same place, 100 units from the left, because only one of them is to
// show at a time; Block switches between them. Their names, and \"Section n\", must match the
// paths it searches.
void Section(UiNode list, int n, float width) {
    UiNode section = list.Node("Section " + std::to_string(n)).Size(width, RowHeight);
    section.Label("Level", Bold(std::to_string(n)), 44)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Size(80, RowHeight)
        .Color(Text());
    // Five tiles of 120 and four gaps of 24 make 696.
    const float rowWidth = ColorsPerSection * Swatch + (ColorsPerSection - 1) * Gap;
    UiNode colors = section.HorizontalList("Colors", Gap).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(rowWidth, Swatch);
    colors.Position(100, 0);
    // Numbered from 1, so section 0 holds \"ColorPicker (1)\", and all five tiles of a section
    // share the name. It must differ from ChromaticName, or the tiles would open the picker window
    // instead of setting their colour.
    const std::string name = "ColorPicker (" + std::to_string(n + 1) + ")";
    for (int i = 0; i < ColorsPerSection; ++i) {
        UiNode tile = Tile(colors, name.c_str(), SectionColors[size_t(n)][size_t(i)]);
        // The button colours its image from this when it wakes.
        tile.Object()->SetActive(false);
        tile.Object()->AddComponent<ColorPickerButton>()->picker_color = SectionColors[size_t(n)][size_t(i)];
        // Switched on only once picker_color is set; waking earlier, the tile would paint itself
        // in the field's default white.
        tile.Object()->SetActive(true);
    }
    UiNode lock = section.Image("Lock", Text(), "Sprites/Lock").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(96, 96);
    lock.Position(100, 0);
    lock.Label("Text", Bold("LEVEL " + std::to_string(n)), 40, TextAnchor::MIDDLE_LEFT)
        .Anchor({1, 0.5f})
        .Pivot({0, 0.5f})
        .Size(600, RowHeight)
        .Position(Gap, 0)
        .Color(Text());
    // The lock starts hidden and the colours visible. This is only the state until the first
    // Block, which Update triggers when the palette is shown.
    lock.Object()->SetActive(false);
}

// The fill and the ink come from the caller, as the two buttons need different label colours on
// their backgrounds.
UiNode ActionButton(UiNode parent, const char* name, const char* label, glm::vec4 fill, glm::vec4 ink, float width) {
    UiNode button = parent.Button(name, Bold(label), fill, 42).Size(width, ButtonHeight);
    button.Find("Text").Color(ink);
    return button;
}

}  // namespace

// The first index is the section and so the level it needs, the second the tile from left to
// right. The outer size must keep up with ColorPickerManager::SectionsCount, whose loop indexes
// this table.
const std::array<std::array<glm::vec4, ColorsPerSection>, 4> SectionColors = {{
    {Rgb(245, 245, 245), Rgb(30, 30, 30), Rgb(200, 30, 40), Rgb(20, 70, 170), Rgb(30, 130, 60)},
    {Rgb(250, 200, 20), Rgb(240, 120, 20), Rgb(120, 40, 140), Rgb(90, 170, 230), Rgb(10, 40, 90)},
    {Rgb(255, 90, 150), Rgb(0, 170, 170), Rgb(160, 210, 40), Rgb(110, 20, 30), Rgb(190, 170, 120)},
    {Rgb(255, 40, 200), Rgb(0, 240, 120), Rgb(255, 230, 0), Rgb(0, 200, 255), Rgb(212, 175, 55)},
}};

// Each title serves twice: as the label the player reads and as the name of the row's object.
const std::array<SwatchRow, 8> Rows = {{{Skin::HELMET, "HELMET"},
                                        {Skin::NARZUTKA, "BIB"},
                                        {Skin::SHIRT, "SHIRT"},
                                        {Skin::SLEEVES, "SLEEVES"},
                                        {Skin::GLOVES, "GLOVES"},
                                        {Skin::TROUSERS, "TROUSERS"},
                                        {Skin::BOOTS, "BOOTS"},
                                        {Skin::SKIS, "SKIS"}}};

// In portrait, eight rows of 140 with seven gaps of 12 need a height of 1204. In landscape, four
// rows need only 596, and two columns of 560 with a gap of 24 take a width of 1144.
GameObject* BuildSwatches(GameObject* parent, bool landscape) {
    UiNode holder = UiNode(parent).Node("Swatches").Stretch(Margin, Margin, Margin, Margin);
    // Two columns of four in landscape, where the screen is short.
    UiNode grid = holder.Grid("Grid", {landscape ? 560.0f : 984.0f, RowHeight}, {Gap, Gap / 2}).Stretch();
    auto* layout = grid.Get<GridLayoutGroup>();
    // The column count is fixed, so the rows follow from the number of parts and not from the
    // width of the parent.
    layout->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    // Two columns of four in landscape, where the screen is short.
    layout->constraintCount = landscape ? 2 : 1;
    layout->childAlignment = TextAnchor::UPPER_CENTER;
    for (const SwatchRow& row : Rows) {
        UiNode line = grid.Image(row.title, Card());
        line.Label("Name", Bold(row.title), 44, TextAnchor::MIDDLE_LEFT).Stretch(32, 0, 200, 0).Color(Text());
        // The frame behind the swatch keeps a white or black colour's edge visible; the swatch stays
        // a child of its row, whose name titles the palette.
        line.Image("Frame", Text() * glm::vec4(1, 1, 1, 0.35f))
            .Anchor({1, 0.5f})
            .Pivot({1, 0.5f})
            .Size(168, 108)
            .Position(-20, 0);
        // The swatch is 160 by 100 in a frame of 168 by 108. Its right edge sits at -24 against
        // the frame's -20, which leaves the same border of 4 on every side.
        UiNode swatch =
            line.Image(ColorManager::ObjectName).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(160, 100).Position(-24, 0);
        swatch.Object()->AddComponent<Button>()->SetTargetGraphic(swatch.Get<UiImage>());
        swatch.Object()->SetActive(false);
        // Set while the object is off, so that the swatch already knows its part when it wakes and
        // not the default HELMET.
        swatch.Object()->AddComponent<ColorManager>()->type = row.part;
        swatch.Object()->SetActive(true);
    }
    return holder.Object();
}

GameObject* BuildPalette(GameObject* parent) {
    // The palette covers the screen it opens on in the theme's background; its card holds the parts.
    UiNode palette = UiNode(parent).Image(ColorPickerManager::ObjectName).Stretch();
    UiNode card = palette.Image("Card", Card()).Anchor({0.5f, 0.5f}).Pivot({0.5f, 0.5f});
    // 100 for the level number, 600 for the tiles, 96 for their gaps and 96 for both margins give
    // 892. Less the margins, a section gets 796, exactly the 100 plus the 696 of its row of
    // colours.
    const float width = 100 + ColorsPerSection * Swatch + (ColorsPerSection - 1) * Gap + 2 * Margin;
    // From top to bottom: 48 + 110 + 24 + 560 + 36 + 24 + 130 + 48 = 980. The term 3 * Gap / 2 is
    // the three half gaps between the four sections.
    const float height = Margin + TitleHeight + Gap + 4 * RowHeight + 3 * Gap / 2 + Gap + ButtonHeight + Margin;
    card.Size(width, height);
    card.Label(ColorPickerManager::TitleName, "", 52)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(-2 * Margin, TitleHeight)
        .Position(0, -Margin)
        .Color(Text());
    // Starts below the margin, the title and one gap, 182 from the card's top; its height of 596
    // matches the share reserved in the card's height.
    UiNode list = card.VerticalList("Sections", Gap / 2)
                      .Anchors({0, 1}, {1, 1})
                      .Pivot({0.5f, 1})
                      .Size(-2 * Margin, 4 * RowHeight + 3 * Gap / 2)
                      .Position(0, -(Margin + TitleHeight + Gap));
    for (int n = 0; n < ColorPickerManager::SectionsCount; ++n) Section(list, n, width - 2 * Margin);
    UiNode buttons = card.HorizontalList("Buttons", Gap)
                         .Anchors({0, 0}, {1, 0})
                         .Pivot({0.5f, 0})
                         .Size(-2 * Margin, ButtonHeight)
                         .Position(0, Margin);
    // Two buttons and the gap between them fill the inner width: (892 - 96 - 24) / 2 = 386.
    const float half = (width - 2 * Margin - Gap) / 2;
    UiNode chromatic = ActionButton(buttons, ColorPickerButton::ChromaticName, "CUSTOM",
                                    ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()), Text(), half);
    // Needs no switching off first: Awake knows this button by its name and leaves its
    // picker_color unused.
    chromatic.Object()->AddComponent<ColorPickerButton>();
    UiNode close = ActionButton(buttons, CloseName, "DONE", ColorsLibrary::FromPacked(ThemeController::GetGreenColor()),
                                ColorsLibrary::FromPacked(ThemeController::black), half);
    // Refers to the palette weakly and asks for the manager at click time, since the manager is
    // added only further down.
    close.Get<Button>()->onClick.AddPersistentListener([self = Ref<GameObject>(palette.Object())] {
        if (GameObject* p = self.Get())
            if (auto* picker = p->GetComponent<ColorPickerManager>()) picker->Show(false);
    });
    // Added when the card is complete. Its Awake paints the palette's own image in the background
    // colour and scales the object to 0, so the image must exist by then.
    palette.Object()->AddComponent<ColorPickerManager>();
    return palette.Object();
}

}  // namespace OutfitPalette
