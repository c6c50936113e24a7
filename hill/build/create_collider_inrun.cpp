/*
 * Turns the in-run's records into one geometry object and shares that out: the sliding line and
 * the polygon to the colliders, the profiles to process-wide arrays, IRD to the component's own
 * field. Markers and flags are placed next, then the look is chosen by render mode and model kind,
 * and the physics material and decorations follow. The polygon ends up switched off and is turned
 * on only through SwitchPC2DForSimulation. The point queries afterwards read the stored geometry,
 * so they depend on Create having run.
 */
#include "hill/build/create_collider_inrun.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "foundation/games/game_model.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/collider_to_mesh.h"
#include "hill/build/columns_builder.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_helper.h"
#include "hill/build/fences_builder.h"
#include "hill/build/in_run_model_builder.h"
#include "hill/build/mesh_lightning_helper.h"
#include "hill/build/set_position.h"
#include "hill/build/side_shapes_builder.h"
#include "hill/build/stairs_builder.h"
#include "hill/build/wind_flag.h"
#include "hill/geometry/slope_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/hill_data.h"

#include <algorithm>

namespace {

// A mesh drawn under `parent` at a local position; the mesh is moved back by it, so it stays
// where it was built.
GameObject* SpawnAt(MeshData mesh, GameObject* parent, glm::vec3 localPosition) {
    // The shift out of the vertices and the object's position cancel: a vertex at x = 5 with a
    // local position of 2 is stored as 3 and drawn at 2 + 3 = 5 in the parent's space. The mesh is
    // taken by value, so a caller's lvalue stays unmoved.
    mesh.Translate(-localPosition);
    GameObject* object = MeshGenerator::SpawnObject(std::move(mesh), parent);
    object->transform.SetLocalPosition(localPosition);
    return object;
}

}  // namespace

std::string CreateColliderInrun::TrackMaterialPath(int track) {
    if (track == 0) return "Materials inrun/Ice normal";
    if (track == 1) return "Materials inrun/Ice fast";
    return "Materials inrun/Ice slow";
}

// The order of steps matters: the geometry must be complete before the colliders, shared arrays
// and markers take from it, and the 3D body and decorations come last because they read all of it.
// An in-run without points ends the build before any collider is given a new line.
void CreateColliderInrun::Create(bool is_hill_to_play) {
    CC = GetGameObject().GetComponentInParent<CreateCollider>();
    if (!CC) return;
    const HillData& hill = CC->HD();
    GameObject* tor = GetGameObject().FindChild("Tor");
    BezierCollider2D* bezier = tor ? tor->GetComponent<BezierCollider2D>() : nullptr;
    if (bezier && hill.construction.bezier_in_run_v) {
        bezier->StorePoints(BezierCollider2D::ConvertBezier(*hill.construction.bezier_in_run_v,
                                                            hill.construction.GetBezierOffset(true, false)));
    }

    geometry = InRunGeometry::Build(hill, is_hill_to_play, Settings::GetColliderPointsQuantity(is_hill_to_play));
    if (geometry.InRun.empty()) return;
    BezierLine = geometry.BezierLine;
    if (bezier) bezier->SetEdgeColliderPoints(BezierLine);
    auto* helper = GetComponent<CreateColliderHelper>();
    if (helper) helper->SetPolygonCollider(geometry.polygon);
    // From here to the long profile with its top, the fields and shared arrays are copies. The
    // arrays are static, so building another hill's in-run overwrites them, while `geometry` and
    // IRD stay with this component.
    IRD = geometry.IRD;
    InRun = geometry.InRun;
    InRunWhole = geometry.InRunWhole;
    InRunLong = geometry.InRunLong;
    InRunLongWithTop = geometry.InRunLongWithTop;

    // The markers see this in-run's arrays before any of its meshes exist.
    for (SetPosition* marker : GetGameObject().GetComponentsInChildren<SetPosition>(true)) marker->SetObjectPosition();
    for (WindFlag* flag : GetGameObject().GetComponentsInChildren<WindFlag>(true)) flag->SetObjectPosition();

    const bool with3D = CC->With3DModel();
    // Three outcomes: the 2D mode draws the outline except in the creator's scene, a 3D mode with
    // the full model builds the body, and a 3D mode without it gets neither here.
    if (CreateCollider::render_mode == Settings::RenderMode::RENDER_2D) {
        if (helper && !CreateCollider::IsCreatorScene()) helper->SetLine(PolygonType::IN_RUN, InRunLongWithTop);
    } else if (with3D) {
        Create3DModel();
    }
    if (auto* flat = GetComponent<ColliderToMesh>()) flat->RenderAgain();
    // The sliding line sits 0.04 above its parent's origin. The value is assigned, not added, so
    // repeated builds do not raise it further.
    if (tor) tor->transform.SetLocalPosition({0, 0.04f, 0});
    SetInRunType();

    // In the 2D mode decorations are added in the creator's scene alone; in the 3D modes they are
    // requested for any model kind, and AddDecorations narrows them down itself. The bar needs the
    // 3D model.
    if (CreateCollider::render_mode != Settings::RenderMode::RENDER_2D) {
        if (with3D) CreateBelka3D();
        AddDecorations();
    } else if (CreateCollider::IsCreatorScene()) {
        AddDecorations();
    }

    cachedPC2D = GetComponent<PolygonCollider2D>();
    if (cachedPC2D) {
        cachedPC2D->SetEnabled(false);
        // As a trigger the polygon reports contacts without blocking bodies, even while a
        // simulation has it enabled.
        cachedPC2D->SetIsTrigger(true);
    }
}

void CreateColliderInrun::Create3DModel() {
    if (!InRunModelBuilder::HasModel(geometry)) return;
    // The body and tracks only serve the eye: where no frame is drawn the flat look just gives
    // way to them, as it does when they are there.
    if (!Renderer::FramesDrawn()) {
        if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
        return;
    }
    const InRunProperties& inrun = CC->HD().inrun;
    std::vector<MeshData> meshes =
        InRunModelBuilder::Create3DModel(geometry, inrun, GlobalVariables::GetColorOfCurrentSeason().Color());
    // Index 0 is the in-run body and everything after it is track surface, which is why the loop
    // below starts at 1. The move leaves `meshes[0]` used up.
    GameObject* body = MeshGenerator::SpawnObject(std::move(meshes[0]));
    if (auto* renderer = body->GetComponent<MeshRenderer>()) renderer->shadowCastingMode = ShadowCastingMode::TWO_SIDED;
    CC->AddObjectToParent(body, PolygonType::IN_RUN);
    model3D = body;
    // The track surfaces hang under their own parents, set off the body so the two never share a
    // face: the modern tracks first when the in-run has them, then the classic ones.
    for (size_t i = 1; i < meshes.size(); ++i) {
        // With `track_look` 1 and three meshes, index 1 gets the modern offsets and index 2 the
        // classic ones; with any other look, both get the classic ones.
        const bool modern = inrun.track_look == 1 && i == 1;
        const glm::vec3 parentPosition = modern ? glm::vec3(0.003f, 0.003f, 0) : glm::vec3(0.001f, 0, 0);
        const glm::vec3 fancyPosition = modern ? glm::vec3(0, 0, -0.001f) : glm::vec3(0);
        GameObject* parent = GameObject::Create("FANCYPARENT");
        parent->transform.SetLocalPosition(parentPosition);
        meshes[i].Translate(-parentPosition);
        SpawnAt(meshes[i], parent, fancyPosition);
        CC->AddObjectToParent(parent, PolygonType::IN_RUN);
    }
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void CreateColliderInrun::CreateBelka3D() {
    GameObject* gate = GetGameObject().FindChild("InitialPosition");
    if (!gate) return;
    const InRunProperties& inrun = CC->HD().inrun;
    // The share is limited to 0 to 1, so the bar is never longer than the in-run is deep. A depth
    // of 4 and a share of 0.5 give a length of 2, and the bar's origin lies at z = -1, half its
    // length.
    const float length = std::clamp(inrun.gate_depth, 0.0f, 1.0f) * inrun.depth;
    const std::vector<MeshData> bar = InRunModelBuilder::CreateBelka3D(inrun.depth, inrun.gate_depth, glm::vec3(0));
    if (bar.size() < 2) return;
    const glm::vec3 barPosition(-0.1f, 0.155f, -length / 2);
    const glm::vec3 postPosition(0.05f, -0.75f, 0.1f);
    // A rebuild of the same hill replaces the bar of the build before.
    for (Transform* child : gate->transform.Children()) {
        if (child->Owner().Name() == "BELKA") Destroy(&child->Owner());
    }
    GameObject* belka = SpawnAt(bar[0], gate, barPosition);
    MeshData post = bar[1];
    // The post hangs under the bar, not under the gate. Taking the bar's position out here, and
    // the post's own in SpawnAt, leaves it where it was built in the gate's space.
    post.Translate(-barPosition);
    SpawnAt(post, belka, postPosition);
    MeshLightningHelper::SetProperLayer(belka, true, true);
    // The flat gate picture of the 2D look gives way to the bar.
    if (GameObject* image = GetGameObject().FindChild("InitialPosition/GateImage")) {
        // Scaling to zero hides the picture while its object stays active and can still be found.
        image->transform.SetLocalScale(glm::vec3(0));
    }
}

void CreateColliderInrun::AddDecorations() {
    // Columns, fences, side shapes and stairs are meshes and nothing else.
    if (!Renderer::FramesDrawn()) return;
    const HillData& hill = CC->HD();
    const bool creator2D = CC->hill_model == HillModel::CREATOR_2D;
    // Builders return an empty optional when they make nothing, and that is skipped. A built
    // decoration is used up by Instantiate and then hung under the in-run's part holder.
    auto add = [this](std::optional<DecorationObject> built) {
        if (built) CC->AddObjectToParent(std::move(*built).Instantiate(nullptr), PolygonType::IN_RUN);
    };
    add(ColumnsBuilder::AddColumns(hill, geometry.polygon, creator2D));
    // Columns come before this test, so they are the one kind also built for reduced render modes
    // and other model kinds.
    if (CreateCollider::render_mode != Settings::RenderMode::RENDER_3D_FULL || CC->hill_model != HillModel::FULL_3D)
        return;
    const float depth = hill.inrun.depth;
    // The fence builder takes both profiles, but the slope is built after the in-run, so an empty
    // one fills its place.
    const SlopeGeometry noSlope;
    // Fences, side shapes and stairs draw on the same budget in this order, so moving a loop
    // changes what is left for the later ones. A null budget sets no limit.
    for (const FenceProperties& fence : hill.inrun.fences) {
        add(FencesBuilder::AddFence(fence, HillLoader::BezierType::NAJAZD, geometry, noSlope, depth, false,
                                    CC->budget));
    }
    for (size_t i = 0; i < hill.inrun.side_shapes.size(); ++i) {
        add(SideShapesBuilder::AddSide(hill.inrun.side_shapes[i], static_cast<int>(i), geometry, depth, false,
                                       CC->budget));
    }
    for (const StairsProperties& stairs : hill.inrun.stairs) {
        add(StairsBuilder::AddStairs(stairs, geometry, depth, false, CC->budget));
    }
}

void CreateColliderInrun::SetInRunType() {
    // Polygon and sliding line share one material, so the simulated jumps and the real slide meet
    // the same surface. The load result is an optional and is handed on as it is, even when empty.
    const std::optional<PhysicsMaterial2D> material = PhysicsMaterial2D::Load(TrackMaterialPath(CC->HD().inrun.track));
    if (auto* polygon = GetComponent<PolygonCollider2D>()) polygon->SetSharedMaterial(material);
    if (GameObject* tor = GetGameObject().FindChild("Tor")) {
        if (auto* edge = tor->GetComponent<EdgeCollider2D>()) edge->SetSharedMaterial(material);
    }
}

glm::vec2 CreateColliderInrun::GetLengthPoint(float distanceToSet, bool isGate) {
    const glm::vec2 point = geometry.GetLengthPoint(distanceToSet, isGate);
    // The gate fields are refreshed for gate requests only; other lengths leave the last gate in
    // place.
    if (isGate) {
        GatePoint = geometry.GatePoint;
        GatePointBefore = geometry.GatePointBefore;
        GatePointAfter = geometry.GatePointAfter;
    }
    return point;
}

glm::vec3 CreateColliderInrun::GetInitialPosition() const { return geometry.GetInitialPosition(); }

glm::vec3 CreateColliderInrun::GetInRunPoint(float zeroToOne) const { return geometry.GetInRunPoint(zeroToOne); }

glm::vec3 CreateColliderInrun::GetInRunPointPercentage(float percentage) const {
    const size_t count = geometry.InRun.size();
    // The index is worked out for the log only: 200 points at 0.25 print "50 : 200". The returned
    // point comes from the geometry's own calculation.
    Log::Info("INDEX : " + FormatInt(static_cast<int64_t>(static_cast<float>(count) * percentage)) + " : " +
              FormatInt(static_cast<int64_t>(count)));
    return geometry.GetInRunPointPercentage(percentage);
}

void CreateColliderInrun::SwitchPC2DForSimulation(bool value) {
    // Does nothing before the first finished Create or on an object without a polygon.
    if (cachedPC2D) cachedPC2D->SetEnabled(value);
}

void CreateColliderInrun::Reset() {
    // Just the process-wide arrays are emptied. Components keep their own geometry, so their point
    // queries still answer.
    InRun.clear();
    InRunWhole.clear();
    InRunLong.clear();
    InRunLongWithTop.clear();
}
