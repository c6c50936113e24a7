/*
 * Calls the Reset of each presentation class included here, from themes and sound to cameras and
 * graphics.
 */
#include "presentation/presentation_state.h"

#include "presentation/cameras/keyboard_mouse_input_flags.h"
#include "presentation/cameras/universal_camera_controller.h"
#include "presentation/graphics/fps_controller.h"
#include "presentation/graphics/graphics_management.h"
#include "presentation/sound/background_music.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sound_player.h"
#include "presentation/themes/theme_controller.h"

void ResetPresentationState() {
    ThemeController::Reset();
    Jukebox::Reset();
    SoundPlayer::Reset();
    // Only forgets the music instance; the object carrying it is not destroyed, and the next one
    // to awake can take its place.
    BGSoundScript::Reset();
    KeyboardMouseInputFlags::Reset();
    UniversalCameraController::Reset();
    FPSController::Reset();
    GraphicsManagement::Reset();
}
