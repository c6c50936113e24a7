// HillModelBuilder: builds one hill's colliders' points and meshes from its records, in the
// order the hill is put together: the in-run, then the landing slope, then the addition. The
// result is plain data: the scene side gives the lines to the 2D colliders, the meshes to the
// renderer under the holders "INRUN_3D", "SLOPE_3D" and "ADDITION_3D" of "HILL_" + HID, and
// places the markers. Decorations (columns, stairs, fences, side shapes) are added by their own
// builders.
#pragma once

#include "hill/geometry/addition_geometry.h"
#include "hill/geometry/in_run_geometry.h"
#include "hill/geometry/slope_geometry.h"
#include "hill/mesh/mesh_data.h"
#include "hill/records/complex_special_properties.h"
#include "hill/records/hill_data.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

struct HillBuildOptions {
    bool is_hill_to_play = true;
    // This hill's collider point budget from the models-quality settings.
    int colliderPointsQuantity = 30;
    // A 3D render mode with the full 3D model; otherwise only the flat collider meshes.
    bool with3DModel = true;
    // The 2D render's flat meshes; a headless jump needs only the lines.
    bool withFlatMeshes = true;
    // The slope's surface bounds and sections under the terrain, the fences and the 3D slope.
    bool withSurfaces = true;
    glm::vec4 seasonColor{1};
    std::optional<std::vector<glm::vec3>> measurementLine;
};

// Where the in-run and slope markers of the hill template go, by their object names.
struct HillMarkers {
    glm::vec3 Prog{0};
    glm::vec3 TakeOff{0};
    // Local rotation about z added to the "Take-Off" marker, degrees.
    float takeOffAngle = 0;
    glm::vec3 Meta{0};
    glm::vec3 InitialPosition{0};
    glm::vec3 CameraSwitch2{0};
    glm::vec3 CameraSwitchTRS1{0};
    glm::vec3 CameraSwitchTRS2{0};
    glm::vec3 CameraSwitchTRS3{0};
};

struct BuiltHillModel {
    std::string name;
    InRunGeometry inRun;
    SlopeGeometry slope;
    AdditionGeometry addition;
    HillMarkers markers;
    // The jumper's start position at the gate.
    glm::vec3 initialJumperPosition{0};
    std::vector<MeshData> INRUN_3D;
    std::vector<MeshData> SLOPE_3D;
    std::vector<MeshData> ADDITION_3D;
    // The 2D render's flat meshes of the three collision outlines.
    MeshData inRunFlat;
    MeshData slopeFlat;
    MeshData additionFlat;
};

class HillModelBuilder {
public:
    static BuiltHillModel Build(const HillData& hill, const ComplexSpecialProperties& special,
                                const HillBuildOptions& options);
};
