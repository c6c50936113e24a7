/*
 * Builds the cards, steppers and cells of the sections out of UI nodes, with colours taken from a
 * default ScreenPalette at each call. Stepper returns its label, not the card, so a component
 * added to the result finds the arrows among its own children.
 */
#include "online/leaderboards/section_parts.h"

#include "engine/text/font.h"
#include "presentation/themes/screen_palette.h"

#include <utility>

namespace SectionParts {

glm::vec4 Card() { return ScreenPalette{}.card; }
glm::vec4 Ink() { return ScreenPalette{}.text; }
glm::vec4 Backdrop() { return ScreenPalette{}.background; }
glm::vec4 Accent() { return ScreenPalette{}.accent; }
glm::vec4 OnAccent() { return ScreenPalette{}.onAccent; }

UiNode Stepper(UiNode parent, const char* name, const std::string& text, const char* minus, const char* plus, float y,
               float height, float width) {
    // Places the card and the label by one rule, so they stay aligned. With a width of 660 and the
    // label's inset of 152, the label is 356 wide and starts at 152; without a width, the size is
    // what is taken off the parent's.
    const auto top = [y, height, width](UiNode node, float inset) {
        if (width > 0)
            node.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(width - 2 * inset, height).Position(inset, -y);
        else
            node.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * inset, height).Position(0, -y);
        return node;
    };
    top(parent.Image(std::string(name) + "Card", Card()), 0);
    // The label keeps clear of the arrows, which hang at its ends, so that a long text wraps
    // between them.
    UiNode label = parent.Label(name, text, 40);
    top(label, ArrowWidth + 2 * Inset).Color(Ink());
    label.Get<Text>()->font = Font::Bold();
    for (const auto& [button, side] : {std::pair{minus, 0.0f}, std::pair{plus, 1.0f}}) {
        UiNode arrow = label.Button(button, side == 0 ? "<b>\u2039</b>" : "<b>\u203A</b>", Backdrop(), 64);
        // The pivot is the edge facing the label, so the arrow hangs outside it. On the left it
        // covers 16 to 136 of the card, and the label starts at 152.
        arrow.Anchor({side, 0.5f}).Pivot({1 - side, 0.5f}).Size(ArrowWidth, height - 2 * Inset);
        arrow.Position(side == 0 ? -Inset : Inset, 0).Find("Text").Color(Ink());
    }
    return label;
}

UiNode Cell(UiNode row, const char* name, float from, float to, float fontSize, TextAnchor alignment) {
    // The cell is 16 narrower than its share, which keeps neighbouring texts apart.
    return row.Label(name, "", fontSize, alignment).Anchors({from, 0}, {to, 1}).Size(-Inset, 0).Color(Ink());
}

}  // namespace SectionParts
