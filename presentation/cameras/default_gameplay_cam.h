// DefaultGameplayCam: the player's adjusted gameplay camera, kept per screen orientation in the
// settings store as the JSON of its CAMPreset. The camera panel and the camera rig load and save
// it; the first start and the panel's reset put the default preset back.
#pragma once

#include "presentation/cameras/cam_preset.h"

#include <optional>
#include <string>

namespace DefaultGameplayCam {
CAMPreset GetDefaultPreset();
// "USERDEFAULT" + "PORTRAIT" or "LANDSCAPE"; the current orientation when none is given.
std::string GetCamID(std::optional<bool> isPortrait = std::nullopt);
void SaveCameraSettings(const CAMPreset& preset, std::optional<bool> isPortrait = std::nullopt);
// The stored preset of the current orientation; the default one when it is missing or unreadable.
CAMPreset LoadCameraSettings();
// Stores the default preset for one orientation and its pixelation level (3 portrait, 5 landscape).
void Reset(bool isPortrait);
void ResetDefaultCameraPosition();
void ResetDefaultCameraPositionBoth();
}  // namespace DefaultGameplayCam
