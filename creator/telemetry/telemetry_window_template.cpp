/*
 * Builds the telemetry content in code: a section of hill figures and a section of jump
 * statistics, side by side on a landscape screen and stacked otherwise. Build creates the object
 * chain, lays out both sections from the constants below and attaches the manager. The object
 * names form the paths by which TelemetryWindowManager finds its texts, so a renamed node would
 * stay unfilled.
 */
#include "creator/telemetry/telemetry_window_template.h"

#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

#include <string>

namespace TelemetryWindowTemplate {
namespace {

constexpr float ColumnGap = 56;
constexpr float HeadingHeight = 96;
constexpr float HillRowHeight = 80;
constexpr float JumpRowHeight = 210;
constexpr float SectionGap = 48;
constexpr float CellGap = 24;
constexpr float TextSize = 40;
constexpr float CaptionSize = 32;

// Same order as HillRows in the window manager, since a caption and its figure meet only through
// the row number.
constexpr const char* HillCaptions[] = {
    "HILL SIZE",     "K POINT",           "TOWER HEIGHT",    "IN-RUN LENGTH",   "IN-RUN ANGLE",
    "TABLE LENGTH",  "TAKE-OFF ANGLE",    "TAKE-OFF HEIGHT", "ANGLE AT K",      "h (EDGE TO K)",
    "n (EDGE TO K)", "\u03b20 (AT EDGE)", "\u03b2K (AT K)",  "\u03b2L (AT HS)", "Zu (EDGE TO OUT-RUN)",
};
// Follows the order of the StatisticsRow calls in Fill, rows 1 to 6.
constexpr const char* JumpCaptions[] = {"TAKE-OFF SPEED", "FLIGHT HEIGHT",    "LANDING SPEED",
                                        "LANDING IMPACT", "LANDING DISTANCE", "TIMES"};

// Heights follow from the caption counts: 96 + 80 * 15 = 1296 here and 96 + 210 * 6 = 1356 for the
// jumps. A new caption makes its section grow by itself.
constexpr float HillSectionHeight = HeadingHeight + HillRowHeight * std::size(HillCaptions);
constexpr float JumpSectionHeight = HeadingHeight + JumpRowHeight * std::size(JumpCaptions);

// A square screen counts as portrait. The size is read at each call, so a layout already built
// does not follow a later rotation.
bool Landscape() { return Screen::Width() > Screen::Height(); }

// Two columns side by side fill a landscape screen's safe area.
float ColumnWidth() { return Landscape() ? 840 : 920; }

glm::vec4 Packed(uint32_t colour) { return ColorsLibrary::FromPacked(colour); }

// Reads the theme when constructed. Build makes one and passes it on, so both sections share the
// same colours.
struct Ink {
    glm::vec4 text = Packed(ThemeController::GetTextColor());
    glm::vec4 shade = Packed(ThemeController::GetSecondaryColor());
};

UiNode Section(UiNode content, const char* name, const char* heading, glm::vec2 topLeft, float height, const Ink& ink) {
    // Anchor and pivot both lie at the top left, so topLeft is an offset from the content's corner
    // and going down means a negative y.
    UiNode section =
        content.Node(name).Anchor({0, 1}).Pivot({0, 1}).Position(topLeft.x, topLeft.y).Size(ColumnWidth(), height);
    UiNode title = section.Label("Heading", heading, 48, TextAnchor::MIDDLE_LEFT)
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0.5f, 1})
                       .Size(0, HeadingHeight)
                       .Color(ink.text);
    title.Get<Text>()->font = Font::Bold();
    return section;
}

UiNode Row(UiNode section, int index, float height) {
    // The index counts from 0 but the name from 1. Hill row index 2 becomes "V3" at -96 - 80 * 2 =
    // -256.
    return section.Node('V' + std::to_string(index + 1))
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -HeadingHeight - height * index)
        .Size(0, height);
}

void HillSection(UiNode content, glm::vec2 topLeft, const Ink& ink) {
    UiNode section = Section(content, "Section1", "HILL", topLeft, HillSectionHeight, ink);
    for (int i = 0; i < static_cast<int>(std::size(HillCaptions)); ++i) {
        UiNode row = Row(section, i, HillRowHeight);
        // Every other row shaded, so that a caption is read with its own value.
        if (i % 2 == 0) row.Image("Shade", ink.shade).Stretch();
        row.Label("Caption", HillCaptions[i], TextSize, TextAnchor::MIDDLE_LEFT).Stretch(24, 0, 340, 0).Color(ink.text);
        // Fill looks this label up by name; the dash stands until a figure is written.
        row.Label("ValueManager", "-", TextSize, TextAnchor::MIDDLE_RIGHT).Stretch(560, 0, 24, 0).Color(ink.text);
    }
}

void JumpSection(UiNode content, glm::vec2 topLeft, const Ink& ink) {
    UiNode section = Section(content, "Section2", "TEST JUMPS", topLeft, JumpSectionHeight, ink);
    // Three cells share the width left by two gaps: (840 - 48) / 3 = 264 in landscape, with left
    // edges at 0, 288 and 576, so the last cell ends at 840.
    const float cellWidth = (ColumnWidth() - 2 * CellGap) / 3;
    for (int i = 0; i < static_cast<int>(std::size(JumpCaptions)); ++i) {
        UiNode row = Row(section, i, JumpRowHeight);
        row.Label("Title", JumpCaptions[i], TextSize, TextAnchor::MIDDLE_LEFT)
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Size(-48, 64)
            .Color(ink.text)
            .Get<Text>()
            ->font = Font::Bold();
        for (int c = 0; c < 3; ++c) {
            const float left = (cellWidth + CellGap) * c;
            // The title takes 64 and the margins above and below the cell take 16 each, which
            // leaves 210 - 64 - 32 = 114.
            const float height = JumpRowHeight - 64 - 32;
            row.Image("Shade" + std::to_string(c + 1), ink.shade)
                .Anchor({0, 0})
                .Pivot({0, 0})
                .Position(left, 16)
                .Size(cellWidth, height);
            // The value's first child is its caption, above the figure in the same cell.
            UiNode value = row.Label("Value" + std::to_string(c + 1), "-", 44)
                               .Anchor({0, 0})
                               .Pivot({0, 0})
                               .Position(left, 16)
                               .Size(cellWidth, height - 48)
                               .Color(ink.text);
            // The figure is 48 shorter than its shade, and this caption stands on its top edge to
            // fill that strip. SetText supplies the words.
            value.Label("Caption", "", CaptionSize)
                .Anchors({0, 1}, {1, 1})
                .Pivot({0.5f, 0})
                .Size(0, 48)
                .Color(ink.text);
        }
    }
}

}  // namespace

glm::vec2 ContentSize() {
    // Landscape gives 2 * 840 + 56 = 1736 by the taller section's 1356; portrait gives 920 by 1296
    // + 48 + 1356 = 2700. Both are taller than WindowSize.
    if (Landscape()) return {2 * ColumnWidth() + ColumnGap, std::max(HillSectionHeight, JumpSectionHeight)};
    return {ColumnWidth(), HillSectionHeight + SectionGap + JumpSectionHeight};
}

// Inside the safe margin with the window's frame around it.
glm::vec2 WindowSize() { return Landscape() ? glm::vec2(ContentSize().x + 48, 976) : glm::vec2(976, 1600); }

GameObject* Build(GameObject* parent) {
    GameObject* root = GameObject::Create("TelemetryWindow", parent);
    // The nesting must spell TelemetryWindowManager::ContentPath,
    // "WINDOW_PARENT/1/Canvas/Content", or opening the window fails.
    GameObject* canvas =
        GameObject::Create("Canvas", GameObject::Create("1", GameObject::Create("WINDOW_PARENT", root)));
    UiNode content(GameObject::Create("Content", canvas));
    // Added before the calls that anchor and size the content, which set rectangle properties.
    content.Object()->AddComponent<RectTransform>();
    const glm::vec2 size = ContentSize();
    content.Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(size.x, size.y);
    const Ink ink;
    HillSection(content, {0, 0}, ink);
    // The second section starts at x = 840 + 56 = 896 in landscape and at y = -1296 - 48 = -1344
    // in portrait.
    JumpSection(content,
                Landscape() ? glm::vec2(ColumnWidth() + ColumnGap, 0) : glm::vec2(0, -HillSectionHeight - SectionGap),
                ink);
    // Sits on the content and not on the root, because OpenTelemetryWindow looks for it there and
    // Fill resolves its row paths from that object.
    content.Object()->AddComponent<TelemetryWindowManager>();
    return root;
}

}  // namespace TelemetryWindowTemplate
