/*
 * Turns a CAMPreset into JSON text in the store and back, under a key built from the screen
 * orientation. Saving and resetting can name an orientation, while loading reads the current one.
 * Text that does not parse, or parses but does not convert to a preset, is logged and answered
 * with the default preset, so a caller gets a usable one either way.
 */
#include "presentation/cameras/default_gameplay_cam.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/camera_presets.h"

namespace DefaultGameplayCam {

CAMPreset GetDefaultPreset() { return CameraPresets::Get(CameraPresets::defaultPreset); }

std::string GetCamID(std::optional<bool> isPortrait) {
    bool portrait = isPortrait.value_or(GlobalVariables::IsOrientationPortrait());
    return std::string("USERDEFAULT") + (portrait ? "PORTRAIT" : "LANDSCAPE");
}

void SaveCameraSettings(const CAMPreset& preset, std::optional<bool> isPortrait) {
    Store::Current().SetString(GetCamID(isPortrait), WriteJson(CAMPresetToJson(preset)));
}

CAMPreset LoadCameraSettings() {
    std::string text = Store::Current().GetString(GetCamID());
    std::optional<Json> json = ParseJson(text);
    if (!json) {
        Log::Warning("CANNOT LOAD CAM SETTINGS: " + text);
        return GetDefaultPreset();
    }
    std::optional<CAMPreset> preset = CAMPresetFromJson(*json);
    if (!preset) {
        Log::Warning("OBJ NULL");
        return GetDefaultPreset();
    }
    Log::Info("OBJ OK");
    return *preset;
}

// Writes only to the store and the settings; a rig that is already filming keeps its preset until
// one is set on it.
void Reset(bool isPortrait) {
    SaveCameraSettings(GetDefaultPreset(), isPortrait);
    GlobalVariables::SetSettings(
        isPortrait ? SettingsType::CAMERA_PIXELATION_PORTRAIT : SettingsType::CAMERA_PIXELATION_LANDSCAPE,
        isPortrait ? 3 : 5);
}

void ResetDefaultCameraPosition() { Reset(GlobalVariables::IsOrientationPortrait()); }

void ResetDefaultCameraPositionBoth() {
    Reset(true);
    Reset(false);
}

}  // namespace DefaultGameplayCam
