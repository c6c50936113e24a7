#include "online/chat/chat_screen.h"

#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "online/chat/chat_replies.h"
#include "online/chat/populate_chat.h"
#include "online/chat/send_chat_message.h"
#include "presentation/themes/screen_palette.h"
#include "ui/dialogs/wait_animation_properties.h"
#include "ui/widgets/screen_header.h"

#include <algorithm>

namespace ChatScreen {
namespace {

using namespace ScreenHeader;

constexpr float RowWidth = PopulateChat::RowWidth;
constexpr float FieldHeight = 140;
constexpr float MarkerHeight = 120;
constexpr float TextSize = 40;

void BoldFace(UiNode label) { label.Get<Text>()->font = Font::Bold(); }

// The first five children are the labels the list writes: id, name, content, date, user id. The
// ids are for the list, not the eye.
GameObject* BuildRow(GameObject* parent) {
    const ScreenPalette colours;
    UiNode row = UiNode(parent).Node("ChatRow").Size(RowWidth, 200);
    row.Label("ID", "", 32).Anchor({0, 1}).Size(0, 0).Scale(0);
    UiNode name = row.Label("Name", "", TextSize, TextAnchor::UPPER_LEFT).Anchor({0, 1}).Pivot({0, 1});
    name.Size(RowWidth * 0.6f, 56).Position(0, -10).Color(colours.text);
    BoldFace(name);
    name.Get<Text>()->wrap = false;
    UiNode content = row.Label("Content", "", TextSize, TextAnchor::UPPER_LEFT).Anchor({0, 1}).Pivot({0, 1});
    content.Size(RowWidth, 80).Position(0, -70).Color(colours.text);
    UiNode date = row.Label("Date", "", 32, TextAnchor::UPPER_RIGHT).Anchor({1, 1}).Pivot({1, 1});
    date.Size(RowWidth * 0.4f, 56).Position(0, -14).Color(colours.secondary);
    row.Label("UID", "", 32).Anchor({0, 1}).Size(0, 0).Scale(0);
    return row.Object();
}

// A line across the list with its title on a plate of the backdrop's colour; the load-more one is
// a button as high as a finger needs.
GameObject* BuildMarker(GameObject* parent) {
    const ScreenPalette colours;
    UiNode marker = UiNode(parent).Image("ChatIndicator", glm::vec4(1, 1, 1, 0)).Size(RowWidth, MarkerHeight);
    marker.Object()->AddComponent<Button>()->SetTargetGraphic(marker.Get<UiImage>());
    marker.Image("Line", colours.accent).Anchors({0, 0.5f}, {1, 0.5f}).Size(0, 6);
    marker.Image("Plate", colours.background).Size(640, 64);
    UiNode title = marker.Label("Title", "", 36).Size(640, 64).Color(colours.text);
    BoldFace(title);
    return marker.Object();
}

GameObject* BuildNotice(GameObject* parent) {
    const ScreenPalette colours;
    UiNode notice = UiNode(parent).Label("ChatNotice", "", TextSize).Size(RowWidth, 200);
    notice.Color(colours.text * glm::vec4(1, 1, 1, 0.7f));
    return notice.Object();
}

// The header's title, named for the list that writes the server's time into it, and given the
// room right of the way back.
void Title(UiNode header) {
    UiNode title = header.Find("Title");
    title.Object()->SetName(PopulateChat::TitleObject);
    title.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f}).Stretch(264, 0, 0, 0);
    title.Get<Text>()->SetText(ChatReplies::Title);
    title.Get<Text>()->fontSize = 48;
    title.Get<Text>()->alignment = TextAnchor::MIDDLE_RIGHT;
    title.Get<Text>()->wrap = false;
}

// A turning square under a cover that fades after half a second, so that a quick reply shows
// nothing moving.
void Loading(UiNode board, const ScreenPalette& colours) {
    UiNode busy = board.Node(PopulateChat::LoadingObject).Size(120, 120);
    WaitAnimationProperties::Build(busy, colours.background, 64);
}

// The list's column: rows at their full width of 980, scaled down on a narrower
// screen.
void Board(UiNode board, float width) {
    const float scale = std::min(1.0f, width / RowWidth);
    UiNode fit = board.Node("Fit").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 1}).Scale(scale);
    fit.Size(RowWidth, 0);
    UiNode scroll = fit.ScrollView("Scroll", true, false).Stretch();
    auto* list = scroll.Find("Viewport/Content").Get<VerticalLayoutGroup>();
    list->spacing = Gap;
    list->childControlCrossSize = false;
    scroll.Find("Viewport/Content").Object()->AddComponent<PopulateChat>();
}

// Built at its shown size divided by the field's scale, so that it stands at that size once shown.
void SendBar(UiNode canvas, const ScreenPalette& colours, glm::vec2 shown, glm::vec2 at, glm::vec2 anchor) {
    const float scale = SendChatMessage::DefaultScale;
    const glm::vec2 built = shown / scale;
    UiNode bar = canvas.Node(FieldPath).Anchor(anchor).Pivot(anchor).Size(built.x, built.y).Position(at.x, at.y);
    const float buttonWidth = 300 / scale;
    UiNode input = bar.InputField(SendChatMessage::InputObject, "WRITE A MESSAGE", TextSize / scale);
    input.Stretch(0, 0, buttonWidth + Gap / scale, 0).Color(colours.card);
    input.Get<InputField>()->characterLimit = CharacterLimit;
    UiNode send = bar.Image("SendButton", glm::vec4(1, 1, 1, 0)).Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f});
    send.Size(buttonWidth, 0);
    send.Object()->AddComponent<Button>()->SetTargetGraphic(send.Get<UiImage>());
    send.Image("Icon", colours.accent).Stretch();
    UiNode label = send.Label("Text", ::Bold("SEND"), 44 / scale).Stretch().Color(colours.onAccent);
    label.Get<Text>()->wrap = false;
    send.Object()->AddComponent<SendChatMessage>();
}

}  // namespace

void RegisterTemplates() {
    if (!Templates::Has(PopulateChat::RowTemplate)) Templates::Register(PopulateChat::RowTemplate, BuildRow);
    if (!Templates::Has(PopulateChat::MarkerTemplate)) Templates::Register(PopulateChat::MarkerTemplate, BuildMarker);
    if (!Templates::Has(PopulateChat::NoticeTemplate)) Templates::Register(PopulateChat::NoticeTemplate, BuildNotice);
}

GameObject* Build() {
    RegisterTemplates();
    const bool landscape = Screen::Width() > Screen::Height();
    const glm::vec2 screen = landscape ? glm::vec2(1920, 1080) : glm::vec2(1080, 1920);
    const ScreenPalette colours;
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    Title(ScreenHeader::Build(canvas, ChatReplies::Title));
    const float top = Margin + Height + Gap;
    if (landscape) {
        // The board on the left, the field to write in on the right, where the thumb rests.
        const float fieldWidth = screen.x - 2 * Margin - RowWidth - 2 * Gap;
        UiNode board = canvas.Node("Board").Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f});
        board.Size(RowWidth, -(top + Margin)).Position(Margin, -(top - Margin) / 2);
        Board(board, RowWidth);
        Loading(board, colours);
        SendBar(canvas, colours, {fieldWidth, FieldHeight}, {-Margin, Margin}, {1, 0});
    } else {
        const float width = screen.x - 2 * Margin;
        UiNode board = canvas.Node("Board").Stretch(Margin, Margin + FieldHeight + Gap, Margin, top);
        Board(board, width);
        Loading(board, colours);
        SendBar(canvas, colours, {width, FieldHeight}, {0, Margin}, {0.5f, 0});
    }
    return canvas.Object();
}

}  // namespace ChatScreen
