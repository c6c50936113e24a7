#include "ui/hud/hud_layout.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "ui/hud/canvas_manager.h"
#include "ui/hud/disable_pixelation_pass.h"
#include "ui/hud/hud_manager.h"
#include "ui/widgets/button_ad.h"

namespace {

constexpr float Margin = 48;
constexpr float Gap = 24;
constexpr float ButtonSize = 120;
constexpr float CoinsAdvertWidth = 160;
// Wide enough for "DISABLE PIXELATION" on one line.
constexpr float PromptWidth = 520;
constexpr glm::vec2 PanelSize{330, 150};
constexpr float TitleSize = 34;
constexpr float ValueSize = 56;
constexpr float TextSize = 40;
using HudLayout::TopRowY;
constexpr float TurnTime = 0.25f;
constexpr float RecordStay = 3;

glm::vec4 Card() {
    return ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                     : ThemeController::white);
}
glm::vec4 Neutral() { return ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()); }
glm::vec4 TextColor() { return ColorsLibrary::FromPacked(ThemeController::GetTextColor()); }

UiAnimationState Scale(const char* name, float from, float to, float length) {
    UiAnimationState state{name, length, false, {}};
    state.tracks.push_back({"", UiAnimatedProperty::SCALE, {{0, glm::vec3(from)}, {length, glm::vec3(to)}}});
    return state;
}

// The record card has no state that hides it: it grows in, stays long enough to be read and goes
// again by itself.
UiAnimationState ShowAndGo(const char* name) {
    const float length = TurnTime + RecordStay + TurnTime;
    UiAnimationState state{name, length, false, {}};
    state.tracks.push_back(
        {"",
         UiAnimatedProperty::SCALE,
         {{0, glm::vec3(0)}, {TurnTime, glm::vec3(1)}, {TurnTime + RecordStay, glm::vec3(1)}, {length, glm::vec3(0)}}});
    return state;
}

// The vote shown: the chosen button grows, the other shrinks.
UiAnimationState Vote(const char* name, const char* chosen, const char* other) {
    UiAnimationState state{name, TurnTime, false, {}};
    state.tracks.push_back({chosen, UiAnimatedProperty::SCALE, {{0, glm::vec3(1)}, {TurnTime, glm::vec3(1.2f)}}});
    state.tracks.push_back({other, UiAnimatedProperty::SCALE, {{0, glm::vec3(1)}, {TurnTime, glm::vec3(0.8f)}}});
    return state;
}

// A card with its title and main value under "Results", hidden until shown.
UiNode Panel(UiNode row, const char* name, const char* title, const char* valueName, const char* show, const char* hide,
             const char* hideEnd) {
    UiNode panel = row.Image(name, Card()).Size(PanelSize.x, PanelSize.y).Scale(0);
    UiNode results = panel.Node("Results").Anchors({0, 0}, {1, 1}).Stretch();
    results.Label("Title", title, TitleSize)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(0, 50)
        .Position(0, -12)
        .Color(TextColor());
    results.Label(valueName, "", ValueSize)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, 80)
        .Position(0, 12)
        .Color(TextColor());
    auto* animator = panel.Object()->AddComponent<UiAnimator>();
    if (show) animator->AddState(Scale(show, 0, 1, TurnTime));
    if (hide) animator->AddState(Scale(hide, 1, 0, TurnTime));
    if (hideEnd) animator->AddState(Scale(hideEnd, 0, 0, 0));
    return panel;
}

UiNode Row(UiNode hud, const char* canvas, const char* holder, const char* name, bool top) {
    UiNode area = hud.Node(canvas).Anchors({0, 0}, {1, 1}).Stretch();
    UiNode panels = area.Node(holder).Anchors({0, 0}, {1, 1}).Stretch();
    UiNode row = panels.HorizontalList(name, Gap)
                     .Anchor({0.5f, top ? 1.0f : 0.0f})
                     .Pivot({0.5f, top ? 1.0f : 0.0f})
                     .Size(2 * PanelSize.x + Gap, PanelSize.y)
                     .Position(0, top ? TopRowY : Margin);
    auto* group = row.Get<HorizontalOrVerticalLayoutGroup>();
    group->childAlignment = TextAnchor::MIDDLE_CENTER;
    group->childControlCrossSize = false;
    return row;
}

UiNode FrameButton(UiNode parent, const char* name, const char* label, float width = ButtonSize) {
    UiNode button = parent.Button(name, label, Neutral(), TextSize).Size(width, ButtonSize);
    button.Find("Text").Color(TextColor());
    return button;
}

UiNode Words(UiNode parent, const char* name, const char* text, TextAnchor alignment = TextAnchor::MIDDLE_LEFT) {
    return parent.Label(name, text, TextSize, alignment).Color(TextColor());
}

}  // namespace

namespace HudLayout {

UiNode BuildHud() {
    UiNode hud = UiNode::OrientedCanvas(HUDManager::ObjectName, 80, GlobalVariables::IsOrientationPortrait());
    UiNode top = Row(hud, "CanvasPanelTop", "PanelsHolder", "PanelTop", true);
    Panel(top, "ToBeatManagerHolder", "TO BEAT", "Value", "ToBeatShow", "ToBeatHide", "ToBeatHideEnd");
    UiNode time = Panel(top, "TimeManagerHolder", "GATE", "Value", "ShowTime", "HideTime", "HideTimeEnd");
    time.Find("Results")
        .Image("Image", ColorsLibrary::FromPacked(ColorsLibrary::yellow))
        .Anchors({0, 0}, {0, 1})
        .Pivot({0, 0.5f})
        .Size(12, 0);
    UiNode bottom = Row(hud, "CanvasPanelBottom", "PanelsHolder", "PanelBottom", false);
    Panel(bottom, "SpeedManagerHolder", "SPEED", "TakeOffSpeed", "ShowUpSpeed", "HideSpeed", nullptr);
    UiNode record = Panel(bottom, "RecordManagerHolder", "RECORD", "Value", nullptr, nullptr, nullptr);
    record.Object()->GetComponent<UiAnimator>()->AddState(ShowAndGo("ShowUpRecord"));
    hud.Node("ResultPanels").Anchors({0, 0}, {1, 1}).Stretch();
    hud.Object()->AddComponent<HUDManager>();
    return hud;
}

void BuildCanvas(UiNode canvas) {
    FrameButton(canvas, "HomeButton", "HOME", 180).Anchor({0, 1}).Pivot({0, 1}).Position(Margin, -Margin);
    FrameButton(canvas, "BackButton", "BACK", 180).Anchor({0, 1}).Pivot({0, 1}).Position(Margin, -Margin).Scale(0);
    // The quit button of the canvas stands in the top right corner; it hides itself at start and
    // never reacts, so the jump can only be left through the home and back buttons.
    FrameButton(canvas, "QuitButton", "", 180).Anchor({1, 1}).Pivot({1, 1}).Position(-Margin, -Margin);
    // The hill's name and the wind sit on plates like the buttons' fills: behind them lies the
    // venue's sky or its snow, whichever the camera shows.
    canvas.Image("HillNamePlate", Neutral())
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(-2 * (Margin + 260 + Gap), ButtonSize)
        .Position(0, -Margin);
    Words(canvas, "HillNameText", "", TextAnchor::MIDDLE_CENTER)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(-2 * (Margin + 260 + Gap) - 2 * Gap, ButtonSize)
        .Position(0, -Margin);
    const float windY = -(Margin + ButtonSize + Gap);
    canvas.Image("WindPlate", Neutral())
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(90 + Gap + 240, ButtonSize)
        .Position(Margin, windY);
    canvas.Image("WindArrow", TextColor())
        .Anchor({0, 1})
        .Pivot({0.5f, 0.5f})
        .Size(90, 16)
        .Position(Margin + 45, windY - ButtonSize / 2);
    Words(canvas, "WindValue", "")
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(240, ButtonSize)
        .Position(Margin + 90 + Gap, windY);
    UiNode canBeat = canvas.Node("CanBeat").Anchor({1, 1}).Pivot({1, 1}).Size(420, ButtonSize).Position(-Margin, windY);
    Words(canBeat, "Title", "", TextAnchor::MIDDLE_RIGHT).Anchors({0, 0}, {1, 1}).Stretch(0, 0, 80, 0);
    // Room for a cup's "used / allowed" beside the words, which a longer title wraps onto two lines.
    Words(canBeat, "Desc", "ATTEMPTS:", TextAnchor::MIDDLE_RIGHT).Anchors({0, 0}, {1, 1}).Stretch(0, 0, 160, 0);
    Words(canBeat, "Att", "", TextAnchor::MIDDLE_RIGHT).Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f}).Size(150, 0);
    UiNode title = canvas.Node("GameModeTitle")
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0.5f, 1})
                       .Size(0, 2 * ButtonSize)
                       .Position(0, -(Margin + ButtonSize + Gap));
    Words(title, "Title", "", TextAnchor::MIDDLE_CENTER).Anchors({0, 0.5f}, {1, 1}).Stretch();
    Words(title, "Desc", "", TextAnchor::MIDDLE_CENTER).Anchors({0, 0}, {1, 0.5f}).Stretch();
    // Below the row of the gate and to-beat panels, which a tall screen's width puts under it.
    UiNode buttons = canvas.VerticalList("HillButtons", Gap)
                         .Anchor({1, 1})
                         .Pivot({1, 1})
                         .Size(420, 3 * ButtonSize)
                         .Position(-Margin, TopRowY - PanelSize.y - Gap);
    Words(buttons, "Title", "NO ATTEMPTS LEFT", TextAnchor::MIDDLE_RIGHT).Size(420, ButtonSize);
    Words(FrameButton(buttons, "Ad", "", 420), "Desc", "WATCH FOR ATTEMPTS", TextAnchor::MIDDLE_CENTER)
        .Anchors({0, 0}, {1, 1})
        .Stretch();
    // A bought challenge attempt would grant nothing yet: the offer stays hidden until it does.
    UiNode challenge = FrameButton(buttons, "BuyChallenge", "", 420).Scale(0);
    Words(challenge, "Desc", "GET MORE", TextAnchor::MIDDLE_CENTER).Anchors({0, 0}, {1, 1}).Stretch();
    buttons.Find("Ad").Object()->AddComponent<ButtonAd>();
    // The advert that earns 250 coins, between the wind and the attempts counter; the modes with
    // the hill switcher there leave it out.
    FrameButton(canvas, "Ads", "<sprite=0> +250", CoinsAdvertWidth)
        .Anchor({1, 1})
        .Pivot({1, 1})
        .Position(-(Margin + 420 + Gap), windY)
        .Object()
        ->AddComponent<ButtonAd>();
    // The venue's hills in a creator test jump: "hill / count" on its plate between the previous and
    // the next button, where the attempts counter stands in training. Hidden until a mode shows it.
    UiNode switcher = canvas.Image(CanvasManager::HillSwitcherName, Neutral())
                          .Anchor({1, 1})
                          .Pivot({1, 1})
                          .Size(200, ButtonSize)
                          .Position(-Margin - ButtonSize - Gap, windY)
                          .Scale(0);
    UiNode hillText = Words(switcher, "Text", "", TextAnchor::MIDDLE_CENTER).Anchors({0, 0}, {1, 1}).Stretch();
    FrameButton(hillText, "Next", ">").Anchor({1, 0.5f}).Pivot({0, 0.5f}).Position(Gap, 0);
    FrameButton(hillText, "Previous", "<").Anchor({0, 0.5f}).Pivot({1, 0.5f}).Position(-Gap, 0);
    // The online hill's vote, its report as a faulty hill and, for its creator, its removal from
    // the server, in the right corner above the speed and record cards. Hidden until the online
    // mode shows them.
    const float voteY = Margin + PanelSize.y + Gap;
    UiNode rating = canvas.Node("Rating")
                        .Anchor({1, 0})
                        .Pivot({1, 0})
                        .Size(2 * ButtonSize + Gap, ButtonSize)
                        .Position(-Margin, voteY)
                        .Scale(0);
    FrameButton(rating, "VoteUp", "\u25b2").Anchor({0, 0.5f}).Pivot({0, 0.5f});
    FrameButton(rating, "VoteDown", "\u25bc").Anchor({1, 0.5f}).Pivot({1, 0.5f});
    auto* votes = rating.Object()->AddComponent<UiAnimator>();
    votes->AddState(Vote("VoteUp", "VoteUp", "VoteDown"));
    votes->AddState(Vote("VoteDown", "VoteDown", "VoteUp"));
    // The cup jump's restart stands where the online hill's vote does: no mode shows both.
    FrameButton(canvas, "RestartButton", "RESTART", 2 * ButtonSize + Gap)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .Position(-Margin, voteY)
        .Scale(0);
    FrameButton(canvas, "ReportHillError", "REPORT", 2 * ButtonSize + Gap)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .Position(-Margin, voteY + ButtonSize + Gap)
        .Scale(0);
    FrameButton(canvas, "DeleteHill", "", 2 * ButtonSize + Gap)
        .Anchor({1, 0})
        .Pivot({1, 0})
        .Position(-Margin, voteY + 2 * (ButtonSize + Gap))
        .Scale(0)
        .Label("DeleteHillFromServer", "DELETE", TextSize, TextAnchor::MIDDLE_CENTER)
        .Color(TextColor())
        .Anchors({0, 0}, {1, 1})
        .Stretch();
    // Under the wind, where no other element of any mode stands; coloured by its own state.
    UiNode prompt = canvas.Node(DisablePixelationPass::PromptName)
                        .Anchor({0, 1})
                        .Pivot({0, 1})
                        .Size(PromptWidth, ButtonSize)
                        .Position(Margin, windY - ButtonSize - Gap);
    UiNode face = prompt.Node("Background").Anchors({0, 0}, {1, 1}).Stretch();
    face = face.Node("Bottom").Anchors({0, 0}, {1, 1}).Stretch();
    face.Image("2", DisablePixelationPass::red).Anchors({0, 0}, {1, 1}).Stretch();
    prompt.Node("Objects")
        .Anchors({0, 0}, {1, 1})
        .Stretch()
        .Label("ButtonConfirm", "DISABLE PIXELATION", TextSize, TextAnchor::MIDDLE_CENTER)
        .Anchors({0, 0}, {1, 1})
        .Stretch(Gap, 0, Gap, 0);
    prompt.Active(false);
    canvas.Object()->AddComponent<CanvasManager>();
    canvas.Object()->AddComponent<DisablePixelationPass>();
}

}  // namespace HudLayout
