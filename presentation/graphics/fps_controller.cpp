/*
 * Passes frame times to the meter and, when a measurement closes, acts on the verdict about the
 * average. Start arms the check after a delay, and the first verdict other than NONE ends it until
 * the next Start.
 */
#include "presentation/graphics/fps_controller.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/text_overlay.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"

namespace {

constexpr int HintFontSize = 64;
constexpr const char* ShownHintKey = "SHOWN_HINT_SWITCH_QUANT";

}  // namespace

void FPSController::Start() {
    RefreshVariables();
    meter.Restart(static_cast<float>(Settings::GetFps(GlobalVariables::GetSettings(SettingsType::FPS_LOCK))));
    startChecking = false;
    changed = false;
    // Until this delayed call the meter already measures, but no setting is changed.
    Invoke("StartChecking", 3, [this] { startChecking = GlobalVariables::IsPlayScene(); });
    // Read only here, not in RefreshVariables, so a change of this setting counts from the next
    // Start.
    GRAPHICS_AUTO_ADJUST_ON = GlobalVariables::GetSettings(SettingsType::GRAPHICS_AUTO_ADJUST) == 1;
}

void FPSController::RefreshVariables() {
    currentBackgroundQUALITY = GlobalVariables::GetSettings(SettingsType::BACKGROUND_QUALITY);
    currentRenderMode = GlobalVariables::GetSettings(SettingsType::RENDER_MODE);
    currentShadows = GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY);
    Locked30FPS = Settings::GetFps(GlobalVariables::GetSettings(SettingsType::FPS_LOCK)) == 30;
    FPS_SHOW = GlobalVariables::GetSettings(SettingsType::FPS_SHOW) == 1;
}

void FPSController::Update() {
    // Unscaled time keeps the rate true when the game's time is slowed or stopped.
    if (meter.AddFrame(Time::UnscaledDeltaTime())) CheckFramerate();
    if (FPS_SHOW) DrawOverlay();
}

void FPSController::CheckFramerate() {
    if (!GRAPHICS_AUTO_ADJUST_ON || !startChecking || changed) return;
    Store& store = Store::Current();
    // The leading :: picks the free function; without it the name would find this member.
    const FramerateVerdict verdict = ::CheckFramerate(
        meter.avgFrameRate, {currentShadows, currentBackgroundQUALITY, Locked30FPS, store.GetInt(ShownHintKey)});
    switch (verdict.step) {
    // Returns before changed is set, so the next measurement is checked again.
    case FramerateVerdict::Step::NONE: return;
    case FramerateVerdict::Step::LOWER_SHADOWS:
        Settings::SwitchSettingsPass(false, SettingsType::SHADOWS_QUALITY);
        break;
    case FramerateVerdict::Step::LOWER_BACKGROUND:
        Settings::SwitchSettingsPass(false, SettingsType::BACKGROUND_QUALITY);
        break;
    // Counts warnings that stay silent too, which is how the count gets from 2 to 50, where the
    // message shows again.
    case FramerateVerdict::Step::WARN: store.SetInt(ShownHintKey, store.GetInt(ShownHintKey) + 1); break;
    }
    // Picks up the quality that was just switched.
    RefreshVariables();
    changed = true;
    if (!verdict.message.empty() && ShowHint) ShowHint(verdict.message, verdict.animationSpeed, HintFontSize);
}

void FPSController::SaveFramerate() const {
    if (meter.avgFrameRate > 1) Store::Current().SetFloat("AVG_FRAMERATE", meter.avgFrameRate);
}

void FPSController::DrawOverlay() const {
    // Whole-number division: a height of 1080 gives 21, used as font size, line height and
    // distance from the bottom edge.
    const float f = static_cast<float>(Screen::Height() / 50);
    TextOverlayStyle style;
    style.size = f;
    style.color = {0, 0.75f, 0.25f, 1};
    style.wrap = false;
    TextOverlay::Label({0, static_cast<float>(Screen::Height()) - f}, {static_cast<float>(Screen::Width()), f},
                       FrameRateText(meter), style);
}
