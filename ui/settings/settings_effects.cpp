/*
 * Translates a row's Extra into the callables that the settings screen hangs on its buttons:
 * SwitchActions gives the on and off pair, Either the one that follows both. The music, sound and
 * frame-rate callables look their target up at each press, not when the row is built, and do
 * nothing if it is absent.
 */
#include "ui/settings/settings_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/graphics/fps_controller.h"
#include "presentation/sound/background_music.h"
#include "presentation/sound/sound_player.h"
#include "presentation/themes/theme_controller.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/tab_look.h"
#include "ui/settings/settings_paint.h"
#include "ui/settings/settings_screen.h"

namespace SettingsEffects {
namespace {

using E = SettingsRow::Extra;

void MusicVolume(float volume) {
    GameObject* holder = GameObject::Find("GameMusic");
    if (auto* music = holder ? holder->GetComponentInChildren<AudioSource>(true) : nullptr) music->SetVolume(volume);
}

void SoundsVolume(float volume) {
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->SetVolume(volume);
}

// The theme is switched before the repaint, since every role takes its colour from
// ThemeController.
void ApplyTheme() {
    ThemeController::SwitchTheme();
    SettingsPaint::RepaintAll();
    // The closed tabs' lines are drawn in the theme's text colour too.
    for (SectionPickerManager* bar : GameObject::FindObjectsOfType<SectionPickerManager>())
        TabLook::ColourButtons(bar->SECTIONS_BUTTONS, bar->OpenedSection());
}

void FrameRateMeterRereads() {
    GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
    if (auto* meter = holder ? holder->GetComponentInChildren<FPSController>(true) : nullptr) meter->RefreshVariables();
}

// The labels come second: refreshed first, they would still show the values from before the preset
// was applied.
void RefreshPresets() {
    Settings::RefreshCombos();
    SettingsScreen::RefreshLabels();
}

}  // namespace

OnOff SwitchActions(SettingsRow::Extra extra) {
    switch (extra) {
    case E::MUSIC: return {[] { MusicVolume(BGSoundScript::maximumVolume); }, [] { MusicVolume(0); }};
    case E::SFX: return {[] { SoundsVolume(Settings::UiSoundsVolume); }, [] { SoundsVolume(0); }};
    default: return {};
    }
}

Action Either(SettingsRow::Extra extra) {
    switch (extra) {
    // SFX has an entry in both maps: the volume is set first, then this runs, with the new value
    // already stored.
    case E::SFX:
        return [] {
            if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->ChangeSFXState();
        };
    case E::THEME: return ApplyTheme;
    case E::COMBOS: return RefreshPresets;
    case E::FPS_SHOW: return FrameRateMeterRereads;
    default: return {};
    }
}

}  // namespace SettingsEffects
