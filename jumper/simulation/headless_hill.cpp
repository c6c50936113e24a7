/*
 * Builds a hill's outlines and markers without meshes, then sets them up as colliders in the
 * physics world. Build gathers the data and creates no colliders itself; Spawn makes them from a
 * finished HeadlessHill. Spawn has to come before the jumpers wake, because ValuesMeter looks up
 * its layer masks by name at that point.
 */
#include "jumper/simulation/headless_hill.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "hill/build/hill_model_builder.h"
#include "hill/build/wind_drift.h"
#include "jumper/simulation/simulation_layers.h"

void HeadlessHill::NameLayers() { SimulationLayers::Apply(); }

std::optional<HeadlessHill> HeadlessHill::Build(const HillComplexData& venue, int hillIndex) {
    if (hillIndex < 0 || hillIndex >= static_cast<int>(venue.hills.size())) return std::nullopt;
    const HillData& data = venue.hills[hillIndex];
    HillBuildOptions options;
    options.with3DModel = false;
    options.withFlatMeshes = false;
    options.withSurfaces = false;
    BuiltHillModel model = HillModelBuilder::Build(data, venue.special, options);
    // An edge needs at least two points, so a shorter in-run or landing line counts as no hill.
    if (model.inRun.BezierLine.size() < 2 || model.slope.BezierExtendedLine.size() < 2) return std::nullopt;

    HeadlessHill h;
    h.hill = std::make_unique<JumpHill>();
    JumpHill& hill = *h.hill;
    glm::vec2 edge(model.markers.Prog);
    hill.initialPosition = glm::vec2(model.initialJumperPosition);
    hill.takeOffEdge = edge;
    // The take-off zone is shifted along x only, so both its ends lie at the edge's height.
    hill.bounceStart = edge - glm::vec2(JumpConstants::BounceStartPointOffset, 0);
    hill.bounceEnd = edge + glm::vec2(JumpConstants::BounceEndPastEdge, 0);
    hill.finish = glm::vec2(model.markers.Meta);
    hill.physics = data.physics;
    hill.inrunPhysicsVersion = data.special.inrunPhysicsVersion;
    hill.kPoint = data.construction.k_point;
    hill.hillSize = data.construction.hill_size;
    hill.measurementLine = MeasurementFunctions::MeasurementLineFromOutline(model.slope.SD.line, edge.x);
    if (hill.measurementLine.size() < 2) return std::nullopt;
    hill.wind.SetWindInfluence(data.inrun.wind_influence);
    h.inrun = model.inRun.BezierLine;
    h.slope = model.slope.BezierExtendedLine;
    return h;
}

void HeadlessHill::Spawn(GameObject* parent) const {
    NameLayers();
    // This acts on the whole 2D physics world, not just on what is created under the parent.
    Physics2D::SetGravity({0, 0});
    GameObject* track = GameObject::Create("Tor", parent);
    track->SetTag("Track&Flight");
    track->SetLayer(LayerMask::NameToLayer("Track&Flight"));
    auto* edge = track->AddComponent<EdgeCollider2D>();
    edge->SetPoints(inrun);
    edge->SetSharedMaterial(PhysicsMaterial2D{JumpConstants::TrackFriction, 0});

    GameObject* ground = GameObject::Create("Slope", parent);
    // The layer decides which of ValuesMeter's rays can meet the slope, and the tag how the hit is
    // then read, so both must be set.
    ground->SetTag("Ground");
    ground->SetLayer(LayerMask::NameToLayer("Ground"));
    ground->AddComponent<EdgeCollider2D>()->SetPoints(slope);

    GameObject* holder = GameObject::Create("Holder", parent);
    // The wind lives in the JumpHill behind the unique_ptr, so its address stays the same when the
    // HeadlessHill is moved, but not once it is destroyed.
    GameObject::Create("Wind", holder)->AddComponent<WindDrift>()->SetWind(&hill->wind);

    // A tall thin trigger standing on the edge, so the jumper crosses it whatever its height.
    GameObject* prog = GameObject::Create("Prog", parent);
    prog->SetTag("Prog");
    // Measured from its centre, the box starts exactly at the edge, ends 0.1 m past it and reaches
    // from the edge's height to 3 m above.
    prog->transform.SetPosition({hill->takeOffEdge.x + 0.05f, hill->takeOffEdge.y + 1.5f, 0});
    auto* trigger = prog->AddComponent<BoxCollider2D>();
    trigger->SetSize({0.1f, 3});
    trigger->SetIsTrigger(true);
}
