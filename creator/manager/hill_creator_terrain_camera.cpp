// The creator's camera on its terrain screens: it stands back over the venue while they are open
// and returns to where the player left it when they close.
#include "creator/manager/hill_creator_manager.h"

#include "competition/scoring/measurement_functions.h"
#include "creator/manager/terrain_view_pose.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/cameras/camera_rig_math.h"
#include "presentation/cameras/universal_camera_control.h"
#include "terrain/grid/tmg.h"

namespace {

std::optional<float> TerrainHeight(float x, float z) {
    const glm::vec3 ground = TMG::ConvertWorldPointToExactWorldMapPoint(x, z);
    // Off the terrain the lookup gives the zero point.
    if (ground == glm::vec3(0)) return std::nullopt;
    return ground.y;
}

}  // namespace

// Saves the player's camera first, then moves it. The pose goes both to the transform, for the
// jump to the venue, and to the control's own targets, so the two agree. Without a control or a
// played hill nothing is saved or moved.
void HillCreatorManager::AimCameraAtVenue() {
    UniversalCameraControl* control = CameraControl();
    const HillProperties* played = HillComplexManager::PlayedHill();
    if (!control || !played) return;
    Transform& t = control->GetTransform();
    // Taken before the targets are overwritten below; RestoreCameraFromTerrainView gives these two
    // values back.
    hillViewCamera = SavedCamera{control->position_to_set, control->rotation_to_set};
    const JumpHill& hill = played->jumpHill;
    const glm::vec3 gate(hill.initialPosition, 0);
    // A hill with no measurement line has no K-point to look up, so the take-off edge stands in
    // for the landing.
    const glm::vec3 landing =
        hill.measurementLine.empty()
            ? glm::vec3(hill.takeOffEdge, 0)
            : MeasurementFunctions::GetPointData(hill.measurementLine, static_cast<float>(hill.kPoint), glm::vec3(0))
                  .point;
    const CameraPose pose = TerrainViewPose(gate, landing, TerrainHeight);
    t.SetPosition(pose.position);
    if (auto rotation = CameraRigMath::LookRotation(pose.position, pose.lookAt)) t.SetRotation(*rotation);
    control->position_to_set = pose.position;
    // Read back from the transform, so the target is right even when no look rotation came out and
    // the old one stayed.
    control->rotation_to_set = t.LocalEulerAngles();
}

// Emptying the saved pose at the end makes a second call do nothing.
void HillCreatorManager::RestoreCameraFromTerrainView() {
    UniversalCameraControl* control = CameraControl();
    if (!control || !hillViewCamera) return;
    control->position_to_set = hillViewCamera->position;
    control->rotation_to_set = hillViewCamera->rotation;
    control->GetTransform().SetPosition(hillViewCamera->position);
    control->GetTransform().SetLocalEulerAngles(hillViewCamera->rotation);
    hillViewCamera.reset();
}
