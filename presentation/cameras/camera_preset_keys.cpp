/*
 * Polls the keys once a frame and turns a pressed key's place in the array into a preset number
 * for the service on the same object.
 */
#include "presentation/cameras/camera_preset_keys.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"

#include <array>

namespace {
using K = KeyCode;
// The key of each preset, in the presets' order.
constexpr std::array<KeyCode, 25> PresetKeys{
    K::ALPHA1, K::ALPHA2, K::ALPHA3, K::ALPHA4, K::ALPHA5, K::ALPHA6, K::ALPHA7, K::ALPHA8, K::ALPHA9,
    K::ALPHA0, K::Q,      K::W,      K::E,      K::R,      K::T,      K::Y,      K::U,      K::I,
    K::O,      K::P,      K::A,      K::S,      K::D,      K::F,      K::G};
}  // namespace

void CameraPresetKeys::Update() {
    HillCameraControllerGameplay* presets = GetComponent<HillCameraControllerGameplay>();
    if (!presets) return;
    // The index is the preset number, so the array must keep the order of CameraPresets::Table: R,
    // at index 13, asks for TV1.
    for (size_t i = 0; i < PresetKeys.size(); ++i)
        if (Input::GetKeyDown(PresetKeys[i])) presets->SetCameraPreset(static_cast<int>(i), true, true);
}
