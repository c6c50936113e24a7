/*
 * Caches each panel's object, animator and main text in arrays indexed by HUDPanel, then drives
 * the panels by writing text and playing named animator states. Awake has to run before the other
 * calls, since they work only through those cached pointers; a part it did not find stays null and
 * is skipped. Start reads the tutorial flag, which keeps the speed and countdown panels from being
 * shown.
 */
#include "ui/hud/hud_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"

#include <cmath>

namespace {

// Entries follow the numeric order of HUDPanel, here and in TextPaths, because GetI turns the enum
// straight into an index. Reordering one without the others would drive the wrong panel.
constexpr std::array<const char*, HUDManager::PanelCount> Paths{
    "CanvasPanelBottom/PanelsHolder/PanelBottom/SpeedManagerHolder",
    "CanvasPanelBottom/PanelsHolder/PanelBottom/RecordManagerHolder",
    "CanvasPanelTop/PanelsHolder/PanelTop/ToBeatManagerHolder",
    "CanvasPanelTop/PanelsHolder/PanelTop/TimeManagerHolder",
};
constexpr std::array<const char*, HUDManager::PanelCount> TextPaths{"Results/TakeOffSpeed", "Results/Value",
                                                                    "Results/Value", "Results/Value"};

}  // namespace

const char* HUDManager::PanelPath(HUDPanel panel) { return Paths[GetI(panel)]; }
const char* HUDManager::MainTextPath(HUDPanel panel) { return TextPaths[GetI(panel)]; }

HUDManager* HUDManager::Find() {
    GameObject* hud = GameObject::Find(ObjectName);
    return hud ? hud->GetComponent<HUDManager>() : nullptr;
}

void HUDManager::Awake() {
    for (int i = 0; i < PanelCount; ++i) {
        GameObject* panel = GetGameObject().FindChild(Paths[i]);
        Panels[i] = Ref<GameObject>(panel);
        Animators[i] = panel ? panel->GetComponent<UiAnimator>() : nullptr;
        GameObject* text = panel ? panel->FindChild(TextPaths[i]) : nullptr;
        MainText[i] = text ? text->GetComponent<Text>() : nullptr;
    }
    GameObject* image = Panels[GetI(HUDPanel::COUNTDOWN)].Get();
    image = image ? image->FindChild("Results/Image") : nullptr;
    CountDownImage = image ? image->GetComponent<UiImage>() : nullptr;
}

void HUDManager::Start() { TUTORIAL_ON = GlobalVariables::isTutorialSession(); }

// Zero scale hides the whole HUD while its object stays active, so the animator states and cached
// pointers are left alone.
void HUDManager::SwitchUI(bool val) { GetGameObject().transform.SetLocalScale(glm::vec3(val ? 1.0f : 0.0f)); }

GameObject* HUDManager::GetPanel(HUDPanel panel) const { return Panels[GetI(panel)].Get(); }

std::string HUDManager::MainTextOf(HUDPanel panel) const {
    const Text* text = MainText[GetI(panel)];
    return text ? text->GetText() : std::string();
}

void HUDManager::Play(HUDPanel panel, const char* state) {
    if (UiAnimator* animator = Animators[GetI(panel)]) animator->Play(state);
}

void HUDManager::Write(HUDPanel panel, std::string text) {
    if (Text* label = MainText[GetI(panel)]) label->SetText(std::move(text));
}

// Stays hidden without a game, in single mode, or while the distance is zero or less, which
// includes the initial 0 before SetToBeat.
void HUDManager::ShowToBeat() {
    const GameModel* game = GameModeManager::GameModel.get();
    if (!game || game->IsSingleGameMode() || toBeatDistance <= 0) return;
    Play(HUDPanel::TO_BEAT, "ToBeatShow");
    Write(HUDPanel::TO_BEAT, FloatToText(toBeatDistance) + " m");
}

void HUDManager::HideToBeat(bool withAnim) {
    UiAnimator* animator = Animators[GetI(HUDPanel::TO_BEAT)];
    // Without animation the end state is played whatever the current one; with it, the hide runs
    // only from the shown state, so a hidden panel does not flash into view.
    if (!withAnim)
        Play(HUDPanel::TO_BEAT, "ToBeatHideEnd");
    else if (animator && animator->IsInState("ToBeatShow"))
        Play(HUDPanel::TO_BEAT, "ToBeatHide");
}

void HUDManager::ShowSpeed(float speed) {
    // The text is written in a tutorial too, so MainTextOf still returns the speed although the
    // panel is not shown.
    Write(HUDPanel::SPEED, FormatFixed(speed, 1) + " km/h");
    if (!TUTORIAL_ON) Play(HUDPanel::SPEED, "ShowUpSpeed");
}

void HUDManager::HideSpeed(bool) {
    UiAnimator* animator = Animators[GetI(HUDPanel::SPEED)];
    if (animator && animator->IsInState("ShowUpSpeed")) Play(HUDPanel::SPEED, "HideSpeed");
}

void HUDManager::SetCountDown(float time) {
    // The text shows the rounded time but the colour goes by the raw one: 0.4 reads as 0 and is
    // still green, and red needs exactly 0. A negative time keeps the last colour.
    Write(HUDPanel::COUNTDOWN, FormatFixed(std::round(time), 0));
    if (!CountDownImage) return;
    if (time > 0)
        CountDownImage->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::green));
    else if (time == 0)
        CountDownImage->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::red));
}

void HUDManager::ShowTime() {
    Write(HUDPanel::COUNTDOWN, "");
    if (CountDownImage) CountDownImage->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::yellow));
    if (!TUTORIAL_ON) Play(HUDPanel::COUNTDOWN, "ShowTime");
}

void HUDManager::HideTime(bool withAnim) {
    // ShowTime never plays its state in a tutorial, so there is nothing to hide.
    if (TUTORIAL_ON) return;
    UiAnimator* animator = Animators[GetI(HUDPanel::COUNTDOWN)];
    if (!withAnim)
        Play(HUDPanel::COUNTDOWN, "HideTimeEnd");
    else if (animator && animator->IsInState("ShowTime"))
        Play(HUDPanel::COUNTDOWN, "HideTime");
}

void HUDManager::HideAllShown(bool withAnim, std::optional<HUDPanel> except) {
    HideSpeed(false);
    if (except) {
        if (*except != HUDPanel::TO_BEAT) HideToBeat(withAnim);
        if (*except != HUDPanel::COUNTDOWN) HideTime(withAnim);
    }
    // Empty until the score panel joins the HUD; calling an empty std::function would throw.
    if (resultPanelsHidden) resultPanelsHidden(withAnim);
}
