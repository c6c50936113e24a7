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
#include "presentation/themes/color_lerp.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/banners/banner_template.h"
#include "ui/home/home_actions.h"
#include "ui/home/home_card.h"
#include "ui/home/home_menu_fit.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/scroll_rect_adjust.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/tab_look.h"
#include "ui/widgets/notification_badge.h"
#include "ui/widgets/set_title_text.h"

#include <string>

namespace HomeMenu {
namespace {

constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float Gap = 24;
constexpr float VersionHeight = 48;
constexpr float ProfileWidth = 300;
constexpr float SettingsWidth = 120;
constexpr const char* CardPictures = "HomeCards/";

using Palette = ScreenPalette;

// The banner strip has a row of its own under the player panel in portrait. Lying down there is no
// room for one, and it slides in over the title block between the header's buttons instead.
constexpr float BannerHeight = 220;

// Lying down every unit of height goes to the cards' pictures: the tab bar and the cards' buttons
// keep to the smallest touch target.
float TabBarHeight(bool landscape) { return landscape ? 120 : 150; }
float ButtonHeight(bool landscape) { return landscape ? 120 : 140; }
float ButtonBottom(bool landscape) { return landscape ? 24 : 40; }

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
        .Size(ProfileWidth, 120);
    NamedButton(header, "Settings", "\u2699", colors.card, colors.text, 64)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Size(SettingsWidth, 120);
}

// A mode's card: its own picture, its title and its start button in the foot.
UiNode Card(UiNode strip, const char* name, int page, const char* title, const Palette& colors,
            const HomeCard::Shape& shape) {
    UiNode card = HomeCard::Build(strip, name, page, std::string(CardPictures) + name, colors.card, shape);
    const float button = ButtonHeight(shape.landscape);
    card.Label("Title", Bold(title), shape.landscape ? 44 : 52)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(-48, shape.Foot() - ButtonBottom(shape.landscape) - button - 12)
        .Position(0, ButtonBottom(shape.landscape) + button + 4)
        .Color(colors.text);
    return card;
}

UiNode StartButton(UiNode card, std::string label, glm::vec4 fill, glm::vec4 ink, bool landscape) {
    return NamedButton(card, "StartGame", std::move(label), fill, ink, 48)
        .Anchor({0.5f, 0})
        .Pivot({0.5f, 0})
        .Size(HomeCard::Width - 80, ButtonHeight(landscape))
        .Position(0, ButtonBottom(landscape));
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

void PlaySection(UiNode page, const Palette& colors, const HomeCard::Shape& shape) {
    UiNode strip = Pager(page, ScrollRectAdjust::Type::T0, static_cast<int>(std::size(PlayCards)));
    const char* titles[] = {"TRAINING", "TOURNAMENT", "SEASON", "WEEKLY CHALLENGE", "CREATOR"};
    for (int i = 0; i < static_cast<int>(std::size(PlayCards)); ++i) {
        UiNode card = Card(strip, PlayCards[i], i, titles[i], colors, shape);
        UiNode start = StartButton(card, "PLAY", colors.accent, colors.onAccent, shape.landscape);
        start.Get<Button>()->onClick.AddPersistentListener(HomeActions::PlayCard(i));
    }
}

void OnlineSection(UiNode page, const Palette& colors, const HomeCard::Shape& shape) {
    UiNode strip = Pager(page, ScrollRectAdjust::Type::T1, static_cast<int>(std::size(OnlineCards)));
    const char* titles[] = {"DUEL", "WORLD CUP", "ONLINE HILLS"};
    for (int i = 0; i < static_cast<int>(std::size(OnlineCards)); ++i) {
        UiNode card = Card(strip, OnlineCards[i], i, titles[i], colors, shape);
        const bool offline = HomeActions::OnlineUnavailable();
        if (offline) {
            UiNode badge =
                card.Find("Art").Image("Offline", colors.card).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(340, 72);
            badge.Position(0, -24).Label("Text", Bold("OFFLINE MODE"), 36).Stretch().Color(colors.text);
        }
        UiNode start =
            StartButton(card, offline ? "NOT AVAILABLE NOW" : "PLAY", offline ? colors.secondary : colors.accent,
                        offline ? colors.text : colors.onAccent, shape.landscape);
        if (offline) start.Find("Text").Get<Text>()->fontSize = 38;
        start.Get<Button>()->onClick.AddPersistentListener(HomeActions::OnlineCard(i));
    }
}

void MoreSection(UiNode page, const Palette& colors, bool landscape) {
    const glm::vec2 cell = landscape ? glm::vec2(400, ButtonHeight(true)) : glm::vec2(468, 160);
    UiNode grid = page.Grid("Grid", cell, {Gap, Gap}).Stretch(Margin, 0, Margin, 0);
    auto* layout = grid.Get<GridLayoutGroup>();
    layout->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    layout->constraintCount = landscape ? 4 : 2;
    layout->childAlignment = TextAnchor::MIDDLE_CENTER;
    const char* labels[] = {"STATS",  "SHOP",         "INVENTORY", "HOW TO PLAY?", "CHAT",
                            "SEASON", "PLAYERS LIST", "TUTORIAL",  "ASSET STORE"};
    for (int i = 0; i < static_cast<int>(std::size(MoreButtons)); ++i) {
        UiNode button = NamedButton(grid, MoreButtons[i], labels[i], colors.card, colors.text, 42);
        // The inventory's count of items not opened yet.
        if (std::string_view(MoreButtons[i]) == "Inventory")
            NotificationBadge::Build(button, NotificationDot::INVENTORY);
        // The global chat's messages not read yet.
        if (std::string_view(MoreButtons[i]) == "Chat") NotificationBadge::Build(button, NotificationDot::CHAT);
    }
}

void TabBar(UiNode menu, const Palette& colors, bool landscape) {
    const float tabWidth = ((landscape ? 1920 : 1080) - 2 * Margin - 2 * Gap) / 3;
    const float height = TabBarHeight(landscape);
    UiNode bar = TabLook::BuildBar(menu, {"PLAY", "ONLINE", "MORE"}, {tabWidth, height}, Gap, colors.card, colors.text);
    bar.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Margin, height).Position(0, Margin);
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
    const float below = Margin + TabBarHeight(landscape) + Gap;
    // From the top down: the header, the version line, the panel, in portrait the banner's row.
    float top = Margin + HeaderHeight + VersionHeight;
    const float panelHeight = panel.height && panel.build ? panel.height(landscape) : 0;
    if (panelHeight > 0) {
        UiNode slot = menu.Node("PanelSlot").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, panelHeight);
        slot.Position(0, -top);
        panel.build(slot, landscape);
        top += panelHeight;
    }
    const float bannerTop = top + Gap;
    if (!landscape) top += Gap + BannerHeight;
    const float above = top + Gap;
    UiNode sections = menu.Node("Sections").Stretch(0, below, 0, above);
    const HomeCard::Shape shape{std::min(height - below - above - Gap, 1000.0f), landscape};
    PlaySection(sections.Node("Play").Stretch(), colors, shape);
    OnlineSection(sections.Node("Online").Stretch(), colors, shape);
    MoreSection(sections.Node("More").Stretch(), colors, landscape);
    TabBar(menu, colors, landscape);
    // The title block: the game's title in the header's middle, its colours drifting through a
    // palette kept readable on the backdrop, and the version under the header.
    UiNode title = canvas.Node("TitleBlock").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    title.Position(0, -Margin).Size(0, HeaderHeight + VersionHeight);
    // Bold by its face: the block's own component writes the title again as plain text.
    UiNode name = title.Label("Title", SetTitleText::GameTitle, 64).Anchor({0.5f, 1}).Pivot({0.5f, 1});
    name.Size(440, HeaderHeight).Color(colors.text).Get<Text>()->font = Font::Bold();
    title.Label("Version", "", 28)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, VersionHeight)
        .Color(colors.text * glm::vec4(1, 1, 1, 0.6f));
    title.Object()->AddComponent<SetTitleText>();
    title.Object()->AddComponent<ColorLerp>()->background = colors.background;
    // The banner slides in from above; its area is exactly where it comes to rest and clips it, so
    // that it never shows over the header or the panel, nor takes their taps.
    UiNode bannerArea = canvas.Node("BannerArea").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    if (landscape) {
        const float left = Margin + ProfileWidth + Gap, right = Margin + SettingsWidth + Gap;
        bannerArea.Position((left - right) / 2, -Margin).Size(-(left + right), HeaderHeight + VersionHeight);
    } else {
        bannerArea.Position(0, -bannerTop).Size(-2 * Margin, BannerHeight);
    }
    bannerArea.Object()->AddComponent<RectMask>();
    // The banner keeps the screen's margins around itself: its holder reaches that far past the area.
    UiNode holder = bannerArea.Node("Holder").Stretch(-Margin, 0, -Margin, -Margin);
    BuildBanner(holder, landscape ? HeaderHeight + VersionHeight : BannerHeight, landscape ? 32 : 38);
    return canvas.Object();
}

}  // namespace HomeMenu
