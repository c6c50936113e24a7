/*
 * Builds the panel's tree of objects, leaving the texts that depend on a tournament empty for
 * TCInfoManager, which is added once the tree is finished and then returned. From the bottom up
 * stand the button row, the timer, the scrolling lines and the title, placed by sums of the
 * constants below, so a changed constant moves its neighbours too. The object names tie the two
 * together: TCInfoManager's ContentPath spells out "Holder/Scroll View/Viewport/Content", so those
 * nodes cannot be renamed here alone. FitLine takes no part in the building and resizes one line
 * after its text is written.
 */
#include "ui/tournament/tc_info_panel.h"

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/tournament/tc_info_manager.h"
#include "ui/widgets/clock_tick.h"

#include <algorithm>

namespace TCInfoPanel {
namespace {

constexpr float Pad = 32;
constexpr float Gap = 24;
constexpr float TitleHeight = 120;
constexpr float LineGap = 4;
constexpr float TimerHeight = 80;
constexpr float ButtonHeight = 120;
constexpr float SideButton = 140;
constexpr float DetailsWidth = ButtonHeight;

const glm::vec4 Ink = ColorsLibrary::FromPacked(ColorsLibrary::white);
const glm::vec4 Backdrop = ColorsLibrary::FromPacked(ThemeController::elementsDark);
// The lines that open a player's info stand off the backdrop a little.
const glm::vec4 LinkBack = glm::vec4(1, 1, 1, 0.12f);

UiNode Bold(UiNode label) {
    label.Get<Text>()->font = Font::Bold();
    return label;
}

// A button keeps its text in a child named "Text", while a label carries it itself. So a button's
// own colour is the back and the ink goes to the child, and FitLine has to look in both places.
UiNode Line(UiNode content, const char* name, bool button) {
    UiNode line =
        button ? content.Button(name, "", LinkBack, 40) : content.Label(name, "", 40, TextAnchor::MIDDLE_LEFT);
    line.Size(0, LineHeight).Color(button ? LinkBack : Ink);
    if (button) {
        UiNode text = line.Find("Text").Stretch(16, 0, 16, 0).Color(Ink);
        text.Get<Text>()->alignment = TextAnchor::MIDDLE_LEFT;
    }
    return line;
}

// The previous tournament's button points left, the next one's right.
UiNode SideButtonAt(UiNode holder, const char* name, float anchorX) {
    // anchorX is 0 or 1 and serves as anchor, pivot and choice of side: 0 stands 32 in from the
    // left edge, 1 stands 32 in from the right with the same arrow turned by 180 degrees.
    UiNode button = holder.Button(name, "", LinkBack);
    button.Anchor({anchorX, 0}).Pivot({anchorX, 0}).Size(SideButton, ButtonHeight);
    button.Position(anchorX == 0 ? Pad : -Pad, Pad);
    button.Find("Text").Active(false);
    button.Image("Icon", Ink, "Icons/left-arrow").Size(64, 64).Rotation(anchorX == 0 ? 0 : 180);
    return button;
}

// The join, play and buy buttons all get this same place and size, so they cover one another and
// only one of them can be usefully active at a time.
UiNode ActionButton(UiNode holder, const char* name, const char* label, float width) {
    const ScreenPalette colours;
    UiNode button = holder.Button(name, label, colours.accent, 48);
    button.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size(width, ButtonHeight).Position(0, Pad);
    button.Find("Text").Color(colours.onAccent);
    return button;
}

}  // namespace

TCInfoManager* Build(UiNode parent, glm::vec2 size) {
    UiNode panel = parent.Node(TCInfoManager::ObjectName).Size(size.x, size.y);
    panel.Object()->AddComponent<IgnoreThemingParent>();
    UiNode holder = panel.Node("Holder").Stretch();
    UiNode mask = holder.Image("Mask", Backdrop).Stretch();
    mask.Object()->AddComponent<RectMask>();
    mask.Image("TrophyImage", Backdrop).Stretch();

    UiNode title = Bold(holder.Label("Title 1", "", 46, TextAnchor::MIDDLE_LEFT));
    // The width is relative to the holder's: -(64 + 120 + 24) = -208 keeps both pads, the details
    // button and a gap free, so a long title ends 24 short of that button.
    title.Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Size(-(2 * Pad + DetailsWidth + Gap), TitleHeight);
    title.Position(Pad, -Pad / 2).Color(Ink);
    UiNode details = holder.Button("TCINFO", "<b>i</b>", LinkBack, 64).Anchor({1, 1}).Pivot({1, 1});
    details.Size(DetailsWidth, ButtonHeight).Position(-Pad, -Pad / 2).Find("Text").Color(Ink);

    // The list takes what the rest leaves: 16 + 120 + 12 = 148 stays free above it and 32 + 120 +
    // 24 + 80 + 12 = 268 below, so a panel 700 tall shows 284 of lines.
    const float linesTop = Pad / 2 + TitleHeight + Gap / 2;
    const float linesBottom = Pad + ButtonHeight + Gap + TimerHeight + Gap / 2;
    UiNode scroll = holder.ScrollView("Scroll View").Stretch(Pad, linesBottom, Pad, linesTop);
    UiNode content = scroll.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = LineGap;
    for (const char* name : {"Status", "tit", "Hill", "Creator", "Duration", "Winner", "Founder"})
        Line(content, name,
             std::string_view(name) == "Creator" || std::string_view(name) == "Winner" ||
                 std::string_view(name) == "Founder");

    UiNode timer = Bold(holder.Label("Timer", "", 56, TextAnchor::MIDDLE_RIGHT));
    timer.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Pad, TimerHeight);
    timer.Position(0, Pad + ButtonHeight + Gap).Color(Ink);
    // Desc covers the whole timer, its text on the left and the clock's on the right, so the two
    // share one width.
    timer.Label("Desc", "", 40, TextAnchor::MIDDLE_LEFT).Stretch().Color(Ink);
    timer.Object()->AddComponent<ClockTick>();

    SideButtonAt(holder, "PrevTC", 0);
    SideButtonAt(holder, "NextTC", 1);
    // The room between the side buttons with a gap on each side: a panel 1000 wide gives 1000 - 2
    // * 196 = 608.
    const float middle = size.x - 2 * (Pad + SideButton + Gap);
    ActionButton(holder, "JoinTC", "", middle);
    ActionButton(holder, "PlayTC", "<b>PLAY</b>", middle);
    ActionButton(holder, "BuyAtt", "", middle);
    return panel.Object()->AddComponent<TCInfoManager>();
}

void FitLine(GameObject* line, float least) {
    if (!line) return;
    UiNode node(line);
    Text* text = line->GetComponent<Text>();
    if (!text) text = node.Find("Text").Get<Text>();
    if (!text) return;
    // Measured as it is drawn: at the screen's pixels, whose rounding wraps a small screen's text sooner.
    float pixelsPerUnit = 1;
    // The walk goes on to the root, so the outermost canvas's scale is the one kept; without a
    // canvas it stays 1.
    for (GameObject* up = line; up; up = up->Parent())
        if (auto* canvas = up->GetComponent<Canvas>()) pixelsPerUnit = std::max(canvas->ScaleFactor(), 0.01f);
    // The text's width must be laid out by now, since the wrapping depends on it. With 8 to spare,
    // a text 100 tall makes a line of 108, while one of 40 stays at the least height of 52. The
    // line also shrinks again when its text does.
    const float height = PreferredHeight(text->GetText(), text->Settings(pixelsPerUnit), text->Rect().Size().x);
    node.Size(node.Rect().SizeDelta().x, std::max(least, height + 8));
}

}  // namespace TCInfoPanel
