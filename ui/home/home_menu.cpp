#include "ui/home/home_menu.h"

#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/color_lerp.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/banners/banner_template.h"
#include "ui/home/home_actions.h"
#include "ui/home/home_menu_fit.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/scroll_rect_adjust.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/tab_look.h"
#include "ui/widgets/set_title_text.h"

#include <string>

namespace HomeMenu {
namespace {

constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float TabBarHeight = 150;
constexpr float Gap = 24;
constexpr float CardWidth = 560;
constexpr float ButtonHeight = 140;
constexpr float VersionHeight = 48;

struct Palette : ScreenPalette {
    // Snow with a cool blue in shade, so that the slope stands off the white card.
    glm::vec4 snow = ThemeController::IsDarkModeOn() ? ColorsLibrary::FromPacked(ThemeController::greyStandard)
                                                     : glm::vec4(0.86f, 0.91f, 0.97f, 1);
};

UiNode NamedButton(UiNode parent, const char* name, std::string label, glm::vec4 fill, glm::vec4 ink,
                   float fontSize = 44) {
    UiNode button = parent.Button(name, Bold(std::move(label)), fill, fontSize);
    button.Find("Text").Color(ink);
    // A recoloured button keeps exactly its colour under the finger's tint.
    button.Get<Button>()->colors.pressedColor = glm::vec4(0.85f, 0.85f, 0.85f, 1);
    button.Object()->AddComponent<ButtonListener>();
    return button;
}

void Header(UiNode menu, const Palette& colors) {
    UiNode header = menu.Node("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, HeaderHeight);
    header.Position(0, -Margin);
    NamedButton(header, "Profile", "PROFILE", colors.card, colors.text, 40)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Size(300, 120);
    NamedButton(header, "Settings", "\u2699", colors.card, colors.text, 64)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Size(120, 120);
}

// A ski-jumping hill in a few flat shapes against the sky, standing on the bottom of the picture so
// that it fits a short landscape card as well as a tall portrait one: the in-run on its tower, the
// take-off table in the accent colour, the landing slope falling to the out-run, and a jumper's
// skis in their V.
void HillArt(UiNode picture, const Palette& colors, float scale) {
    UiNode art = picture.Node("Hill").Anchor({0, 0}).Pivot({0, 0}).Size(0, 0).Scale(scale);
    const auto at = [&](const char* name, glm::vec4 color, glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                        float degrees) {
        art.Image(name, color)
            .Anchor({0, 0})
            .Pivot(pivot)
            .Position(position.x, position.y)
            .Size(size.x, size.y)
            .Rotation(degrees);
    };
    at("Slope", colors.snow, {0, 1}, {150, 196}, {900, 400}, -32);
    at("Outrun", colors.snow, {0, 0}, {0, 0}, {1200, 36}, 0);
    at("Tower", colors.text, {0.5f, 0}, {96, 0}, {22, 236}, 0);
    at("Inrun", colors.snow, {1, 0.5f}, {158, 206}, {250, 22}, -35);
    at("Table", colors.accent, {1, 0.5f}, {164, 204}, {46, 14}, -8);
    at("SkiLeft", colors.text, {0, 0.5f}, {300, 236}, {96, 8}, -12);
    at("SkiRight", colors.text, {0, 0.5f}, {300, 236}, {96, 8}, -34);
}

// Room under the picture for the card's title above its button.
constexpr float CardFoot = 300;

UiNode Card(UiNode strip, const char* name, int page, const char* title, const Palette& colors, float height) {
    UiNode card =
        strip.Image(name, colors.card).Size(CardWidth, height).Position(ScrollRectAdjust::PageWidth * page, 0);
    UiNode art = card.Image("Art", colors.secondary).Stretch(16, CardFoot, 16, 16);
    art.Object()->AddComponent<RectMask>();
    // A short landscape card draws the hill smaller, so that the in-run's top stays in the picture.
    HillArt(art, colors, std::min(1.0f, (height - CardFoot - 16) / 360));
    card.Label("Title", Bold(title), 52)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(-48, 110)
        .Position(0, 40 + ButtonHeight + 20)
        .Color(colors.text);
    return card;
}

UiNode StartButton(UiNode card, std::string label, glm::vec4 fill, glm::vec4 ink) {
    return NamedButton(card, "StartGame", std::move(label), fill, ink, 48)
        .Anchor({0.5f, 0})
        .Pivot({0.5f, 0})
        .Size(CardWidth - 80, ButtonHeight)
        .Position(0, 40);
}

// A horizontal scroll view whose strip holds one card per page, the current page in the middle.
UiNode Pager(UiNode page, ScrollRectAdjust::Type type, int screens) {
    UiNode pager = page.ScrollView("Pager", false, true).Stretch();
    pager.Find("Viewport").Stretch();
    pager.Find("Viewport/Content").Anchor({0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(0, 0).Position(0, 0);
    auto* scroll = pager.Get<ScrollRect>();
    // The pager keeps the strip in bounds itself.
    scroll->movementType = MovementType::UNRESTRICTED;
    auto* adjust = pager.Object()->AddComponent<ScrollRectAdjust>();
    adjust->type = type;
    adjust->screens = screens;
    return pager.Find("Viewport/Content");
}

void PlaySection(UiNode page, const Palette& colors, float cardHeight) {
    UiNode strip = Pager(page, ScrollRectAdjust::Type::T0, static_cast<int>(std::size(PlayCards)));
    const char* titles[] = {"TRAINING", "TOURNAMENT", "SEASON", "WEEKLY CHALLENGE", "CREATOR"};
    for (int i = 0; i < static_cast<int>(std::size(PlayCards)); ++i) {
        UiNode card = Card(strip, PlayCards[i], i, titles[i], colors, cardHeight);
        UiNode start = StartButton(card, "PLAY", colors.accent, colors.onAccent);
        start.Get<Button>()->onClick.AddPersistentListener(HomeActions::PlayCard(i));
    }
}

void OnlineSection(UiNode page, const Palette& colors, float cardHeight) {
    UiNode strip = Pager(page, ScrollRectAdjust::Type::T1, static_cast<int>(std::size(OnlineCards)));
    const char* titles[] = {"DUEL", "WORLD CUP", "ONLINE HILLS"};
    for (int i = 0; i < static_cast<int>(std::size(OnlineCards)); ++i) {
        UiNode card = Card(strip, OnlineCards[i], i, titles[i], colors, cardHeight);
        const bool offline = HomeActions::OnlineUnavailable();
        if (offline) {
            UiNode badge =
                card.Find("Art").Image("Offline", colors.card).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(340, 72);
            badge.Position(0, -24).Label("Text", Bold("OFFLINE MODE"), 36).Stretch().Color(colors.text);
        }
        UiNode start = StartButton(card, offline ? "NOT AVAILABLE NOW" : "PLAY",
                                   offline ? colors.secondary : colors.accent, offline ? colors.text : colors.onAccent);
        if (offline) start.Find("Text").Get<Text>()->fontSize = 38;
        start.Get<Button>()->onClick.AddPersistentListener(HomeActions::OnlineCard(i));
    }
}

void MoreSection(UiNode page, const Palette& colors, bool landscape) {
    const glm::vec2 cell = landscape ? glm::vec2(400, ButtonHeight) : glm::vec2(468, 160);
    UiNode grid = page.Grid("Grid", cell, {Gap, Gap}).Stretch(Margin, 0, Margin, 0);
    auto* layout = grid.Get<GridLayoutGroup>();
    layout->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    layout->constraintCount = landscape ? 4 : 2;
    layout->childAlignment = TextAnchor::MIDDLE_CENTER;
    const char* labels[] = {"STATS", "SHOP", "INVENTORY", "HOW TO PLAY?", "CHAT", "SEASON", "PLAYERS LIST", "TUTORIAL"};
    for (int i = 0; i < static_cast<int>(std::size(MoreButtons)); ++i)
        NamedButton(grid, MoreButtons[i], labels[i], colors.card, colors.text, 42);
}

void TabBar(UiNode menu, const Palette& colors, float canvasWidth) {
    const float tabWidth = (canvasWidth - 2 * Margin - 2 * Gap) / 3;
    UiNode bar =
        TabLook::BuildBar(menu, {"PLAY", "ONLINE", "MORE"}, {tabWidth, TabBarHeight}, Gap, colors.card, colors.text);
    bar.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Margin, TabBarHeight).Position(0, Margin);
    bar.Object()->AddComponent<SectionPickerManager>()->SetPickerType(SectionPickerType::START_VIEW, 3);
}

}  // namespace

GameObject* Build(GameObject* parent, const Panel& panel) {
    const Palette colors;
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = UiNode::Canvas(CanvasName, 0, parent);
    // The menu is drawn in the theme's colours by itself; the scene's recolouring leaves it alone.
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    if (landscape) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    auto* fit = canvas.Object()->AddComponent<HomeMenuFit>();
    fit->builtLandscape = landscape;
    fit->panel = panel;
    const float height = landscape ? 1080 : 1920;
    canvas.Image("Background", colors.background).Stretch();
    UiNode menu = canvas.Node("Menu").Stretch();
    Header(menu, colors);
    const float below = Margin + TabBarHeight + Gap;
    const float panelHeight = panel.height && panel.build ? panel.height(landscape) : 0;
    if (panelHeight > 0) {
        UiNode slot = menu.Node("PanelSlot").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, panelHeight);
        // Below the version line.
        slot.Position(0, -(Margin + HeaderHeight + VersionHeight));
        panel.build(slot, landscape);
    }
    const float above = Margin + HeaderHeight + (panelHeight > 0 ? VersionHeight + panelHeight : 0) + Gap;
    UiNode sections = menu.Node("Sections").Stretch(0, below, 0, above);
    const float cardHeight = std::min(height - below - above - 2 * Gap, 1000.0f);
    PlaySection(sections.Node("Play").Stretch(), colors, cardHeight);
    OnlineSection(sections.Node("Online").Stretch(), colors, cardHeight);
    MoreSection(sections.Node("More").Stretch(), colors, landscape);
    TabBar(menu, colors, landscape ? 1920 : 1080);
    // The title block: the game's title in the header's middle, its colours drifting through a
    // palette kept readable on the backdrop, and the version under the header. Under it the banner
    // strip, which slides in from above; its own area clips it, so that while hidden it neither
    // shows over the header nor takes the header's taps.
    UiNode title = canvas.Node("TitleBlock").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    title.Position(0, -Margin).Size(0, HeaderHeight + 48);
    // Bold by its face: the block's own component writes the title again as plain text.
    UiNode name = title.Label("Title", SetTitleText::GameTitle, 64).Anchor({0.5f, 1}).Pivot({0.5f, 1});
    name.Size(440, HeaderHeight).Color(colors.text).Get<Text>()->font = Font::Bold();
    title.Label("Version", "", 28)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, 48)
        .Color(colors.text * glm::vec4(1, 1, 1, 0.6f));
    title.Object()->AddComponent<SetTitleText>();
    title.Object()->AddComponent<ColorLerp>()->background = colors.background;
    UiNode bannerArea = canvas.Node("BannerArea").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    bannerArea.Position(0, -(Margin + HeaderHeight + 48)).Size(0, 300);
    bannerArea.Object()->AddComponent<RectMask>();
    BuildBanner(bannerArea);
    return canvas.Object();
}

}  // namespace HomeMenu
