// CameraPresets: the 25 built-in gameplay cameras, keyed by CameraPreset. The camera panel, the
// keyboard shortcuts, the stored camera's reset and the camera rig's broadcast cuts pick from it.
#pragma once

#include "presentation/cameras/cam_preset.h"

#include <array>

namespace CameraPresets {
// Far plane of the cameras that film the whole 3D world.
inline constexpr float ultraFar = 800;
inline constexpr CameraPreset defaultPreset = CameraPreset::CAM_3D_PLUS;

const std::array<CAMPreset, CameraPresetCount>& Table();
// The entry of `number`; the default preset for a number outside the table.
const CAMPreset& Get(int number);
inline const CAMPreset& Get(CameraPreset preset) { return Get(static_cast<int>(preset)); }
}  // namespace CameraPresets
