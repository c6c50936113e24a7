#include "ui/dialogs/dialog_template.h"

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dot_animation.h"
#include "ui/dialogs/wait_animation_properties.h"

#include <string>

namespace {

// Every card is a bar as wide as the reference canvas allows inside the safe margins, with the
// message on the left and the answers in a column on the right (at the right edge in landscape,
// within thumb reach in portrait). A single answer fills the column as one tall button.
constexpr float CardWidth = 984;
constexpr float CardHeight = 348;
constexpr float InputCardHeight = 480;
// The card's controls are laid out around a point left of its centre, so that the single answer's
// fixed place (400, 0) falls inside the card.
constexpr float ObjectsOffset = -60;
constexpr glm::vec2 DescCentre{-75, 0};
constexpr glm::vec2 DescSize{640, 300};
constexpr glm::vec2 UpperAnswer{400, 81};
constexpr glm::vec2 LowerAnswer{400, -81};
constexpr glm::vec2 AnswerSize{250, 138};
constexpr float TextSize = 44;
constexpr float AnswerTextSize = 46;

struct Palette {
    // On the dark theme's black backdrop a black card would vanish; it takes the dark elements grey.
    glm::vec4 card = ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                               : ThemeController::white);
    glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    glm::vec4 secondary = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    glm::vec4 accent = ColorsLibrary::FromPacked(ThemeController::GetGreenColor());
    glm::vec4 onAccent = ColorsLibrary::FromPacked(ThemeController::black);
};

UiAnimationState Fade(const char* name, float from, float to, glm::vec2 slideFrom) {
    constexpr float Length = 0.25f;
    UiAnimationState state{name, Length, false, {}};
    state.tracks.push_back({"", UiAnimatedProperty::ALPHA, {{0, {from, 0, 0}}, {Length, {to, 0, 0}}}});
    state.tracks.push_back({"", UiAnimatedProperty::ANCHORED_POSITION, {{0, {slideFrom, 0}}, {Length, {0, 0, 0}}}});
    return state;
}

UiNode Card(UiNode panel, const char* name, const Palette& colors, float height = CardHeight) {
    UiNode sub = panel.Node(name).Stretch();
    UiNode background = sub.Image("Background", colors.card).Size(CardWidth, height);
    background.Image("Accent", colors.accent).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(12, 0);
    return sub;
}

UiNode Objects(UiNode sub, float height = CardHeight) {
    return sub.Node("Objects").Size(CardWidth, height).Position(ObjectsOffset, 0);
}

// Behind the card, as large as any screen: a tap outside the card answers cancel.
void OutsideCatcher(UiNode objects) { objects.Button("Cancel", "", glm::vec4(0)).Size(30000, 30000); }

// Over the catcher, so that a tap on the card itself does nothing.
void CardCatcher(UiNode objects, float height = CardHeight) {
    objects.Image("Frame", glm::vec4(0)).Size(CardWidth, height).Position(-ObjectsOffset, 0);
}

UiNode Desc(UiNode objects, const Palette& colors, std::string text = {}) {
    UiNode desc = objects.Label("Desc", std::move(text), TextSize, TextAnchor::MIDDLE_LEFT)
                      .Size(DescSize.x, DescSize.y)
                      .Position(DescCentre.x, DescCentre.y)
                      .Color(colors.text);
    desc.Object()->AddComponent<RequireTheming>();
    return desc;
}

// A busy indicator, hidden by scale until an answer waits on its actions.
void Busy(UiNode button, glm::vec4 color) {
    UiNode dots = button.Label("Animation", "", AnswerTextSize * 1.5f).Stretch().Color(color).Scale(0);
    dots.Object()->AddComponent<DotAnimation>();
}

// A turning square under a cover that fades after half a second, on a plate of the cover's colour
// so that the cover itself never shows.
void Spinner(UiNode objects) {
    UiNode busy = objects.Node("Busy").Size(120, 120).Position(-ObjectsOffset, -90);
    WaitAnimationProperties::Build(busy, ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor()), 56);
}

UiNode Answer(UiNode objects, const char* name, const char* label, glm::vec2 at, glm::vec4 fill, glm::vec4 ink) {
    UiNode button = objects.Button(name, std::string("<b>") + label + "</b>", fill, AnswerTextSize)
                        .Size(AnswerSize.x, AnswerSize.y)
                        .Position(at.x, at.y);
    button.Find("Text").Color(ink);
    return button;
}

void ConfirmButtons(UiNode objects, const Palette& colors) {
    UiNode confirm = Answer(objects, "ButtonConfirm", "YES", UpperAnswer, colors.accent, colors.onAccent);
    confirm.Label("Icon", "\u2713", 64).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 100).Color(colors.onAccent);
    Busy(confirm, colors.onAccent);
    Answer(objects, "ButtonCancel", "NO", LowerAnswer, colors.secondary, colors.text);
}

void Divider(UiNode sub, const Palette& colors, float height = CardHeight) {
    UiNode bottom = sub.Find("Background").Node("Bottom").Stretch();
    const float betweenTextAndAnswers = UpperAnswer.x + ObjectsOffset - AnswerSize.x / 2 - 24;
    bottom.Image("3", colors.secondary).Size(4, height - 72).Position(betweenTextAndAnswers, 0);
}

void WaitCard(UiNode panel, const Palette& colors) {
    UiNode objects = Objects(Card(panel, "WaitDialog", colors));
    objects.Label("Desc", "LOADING...", TextSize)
        .Size(CardWidth - 96, 140)
        .Position(-ObjectsOffset, 60)
        .Color(colors.text);
    Spinner(objects);
}

void InformationCard(UiNode panel, const Palette& colors) {
    UiNode objects = Objects(Card(panel, "InformationDialog", colors)).Position(0, 0);
    objects.Label("Desc", "", TextSize).Size(CardWidth - 96, DescSize.y).Color(colors.text);
    objects.Button("Cancel", "", glm::vec4(0)).Size(640, 300);
}

void ConfirmationCard(UiNode panel, const Palette& colors) {
    UiNode sub = Card(panel, "ConfirmationDialog", colors);
    Divider(sub, colors);
    UiNode objects = Objects(sub);
    OutsideCatcher(objects);
    CardCatcher(objects);
    Desc(objects, colors);
    ConfirmButtons(objects, colors);
}

void InputCard(UiNode panel, const Palette& colors) {
    UiNode sub = Card(panel, "InputDialog", colors, InputCardHeight);
    UiNode objects = Objects(sub, InputCardHeight);
    OutsideCatcher(objects);
    CardCatcher(objects, InputCardHeight);
    Desc(objects, colors).Size(DescSize.x, 240).Position(DescCentre.x, 90);
    UiNode input = objects.InputField("Input", "", TextSize).Size(DescSize.x, 130).Position(DescCentre.x, -130);
    input.Color(colors.secondary);
    input.Find("Text Area/Text").Color(colors.text);
    ConfirmButtons(objects, colors);
}

void SelectionCard(UiNode panel, const Palette& colors) {
    UiNode sub = Card(panel, "SelectionDialog", colors);
    UiNode objects = Objects(sub);
    OutsideCatcher(objects);
    CardCatcher(objects);
    Desc(objects, colors);
    Busy(Answer(objects, "ButtonSelect1", "1", UpperAnswer, colors.accent, colors.onAccent), colors.onAccent);
    Busy(Answer(objects, "ButtonSelect2", "2", LowerAnswer, colors.accent, colors.onAccent), colors.onAccent);
}

}  // namespace

GameObject* BuildDialogTemplate(GameObject* parent) {
    const Palette colors;
    // Above every window (the list and profile windows lie at 32762 and 32763), so that a question
    // asked from inside a window is seen and answered, not hidden and tapped through.
    UiNode canvas = UiNode::Canvas("CanvasDialog(Clone)", 32767, parent);
    // A theme switch keeps the accent of the answers; only the messages follow it.
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    // The reference canvas turns with the screen, so a landscape dialog is as large as a portrait one.
    if (Screen::Width() > Screen::Height()) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    UiNode panel = canvas.Image("DialogPanel", glm::vec4(0, 0, 0, 0.6f)).Stretch();
    panel.Object()->AddComponent<ConfirmationDialog>();
    auto* animator = panel.Object()->AddComponent<UiAnimator>();
    animator->AddState(Fade("ShowDialog", 0, 1, {0, -40}));
    animator->AddState(Fade("HideDialog", 1, 0, {0, 0}));
    animator->entryState = "ShowDialog";
    WaitCard(panel, colors);
    InformationCard(panel, colors);
    ConfirmationCard(panel, colors);
    InputCard(panel, colors);
    SelectionCard(panel, colors);
    return canvas.Object();
}
