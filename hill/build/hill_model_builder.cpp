/*
 * Runs the geometry steps in their order of dependence, each one reading the result of the step
 * before, and turns the results into meshes as the options ask. Markers are placed between
 * geometry and meshes because the start gate's bars are positioned from one of them. A hill whose
 * in-run or slope comes out empty is returned early, with only what was filled in so far.
 */
#include "hill/build/hill_model_builder.h"

#include "hill/build/collider_to_mesh.h"
#include "hill/build/in_run_model_builder.h"
#include "hill/geometry/profile_geometry.h"

#include <cmath>

namespace {

// Needs both the in-run and the slope to be built, since it reads points of each. Several points
// are flattened to z = 0, which puts those markers on the hill's centre plane.
void PlaceMarkers(BuiltHillModel& model, const HillData& hill) {
    InRunGeometry& inRun = model.inRun;
    HillMarkers& m = model.markers;
    const glm::vec3 takeoff = inRun.IRD.takeoffPoint;
    m.Prog = takeoff;
    m.TakeOff = {takeoff.x + 0.85f, takeoff.y, 0};
    m.takeOffAngle = inRun.IRD.takeoffAngle;
    m.Meta = {model.slope.secondPoint.x, model.slope.secondPoint.y, 0};
    m.InitialPosition = glm::vec3(inRun.GetLengthPoint(hill.inrun.gate_length, true), 0);
    m.CameraSwitch2 = model.slope.GetSlopePoint(0.35f);
    m.CameraSwitchTRS1 = glm::vec3(inRun.GetLengthPoint(hill.inrun.gate_length), 0);
    m.CameraSwitchTRS2 = inRun.GetInRunPoint(0.35f);
    m.CameraSwitchTRS3 = {takeoff.x, takeoff.y - 10, 0};
    model.initialJumperPosition = inRun.GetInitialPosition();
}

}  // namespace

// There is no error result: a caller can tell a failed build by an empty InRun or Slope line. The
// name is set in every case, but markers and meshes keep their defaults after an early return.
BuiltHillModel HillModelBuilder::Build(const HillData& hill, const ComplexSpecialProperties& special,
                                       const HillBuildOptions& options) {
    BuiltHillModel model;
    model.name = "HILL_" + std::to_string(hill.HID);
    model.inRun = InRunGeometry::Build(hill, options.is_hill_to_play, options.colliderPointsQuantity);
    if (model.inRun.InRun.empty()) return model;
    model.slope = SlopeGeometry::Build(hill, special, model.inRun, options.is_hill_to_play,
                                       options.colliderPointsQuantity, options.measurementLine, options.withSurfaces);
    if (model.slope.Slope.empty()) return model;
    PlaceMarkers(model, hill);

    if (options.with3DModel) {
        model.INRUN_3D = InRunModelBuilder::Create3DModel(model.inRun, hill.inrun, options.seasonColor);
        // The bars are placed at InitialPosition, so PlaceMarkers has to come first. They join the
        // in-run's own mesh list and share its holder.
        for (MeshData& bar :
             InRunModelBuilder::CreateBelka3D(hill.inrun.depth, hill.inrun.gate_depth, model.markers.InitialPosition)) {
            model.INRUN_3D.push_back(std::move(bar));
        }
        // A recorded height of 0 is handed on as NaN, not as a real height of zero. The addition
        // below passes NaN regardless of the record.
        const float height = hill.slope.height != 0 ? hill.slope.height : std::nanf("");
        model.SLOPE_3D.push_back(
            ProfileGeometry::Create3DModelNew(model.slope.Slope, PolygonType::SLOPE, height, options.seasonColor));
    }
    if (options.withFlatMeshes) {
        model.inRunFlat = ColliderToMesh::FlatMesh(model.inRun.polygon);
        model.slopeFlat = ColliderToMesh::FlatMesh(model.slope.SD.line);
    }

    model.addition =
        AdditionGeometry::Build(hill, model.slope, options.is_hill_to_play, options.colliderPointsQuantity);
    // An invalid addition is not a failure: its meshes stay empty and the rest of the hill is
    // still returned.
    if (model.addition.isValid) {
        if (options.with3DModel) {
            model.ADDITION_3D.push_back(ProfileGeometry::Create3DModelNew(
                model.addition.AdditionWhole, PolygonType::ADDITION, std::nanf(""), options.seasonColor));
        }
        if (options.withFlatMeshes) model.additionFlat = ColliderToMesh::FlatMesh(model.addition.outline);
    }
    return model;
}
