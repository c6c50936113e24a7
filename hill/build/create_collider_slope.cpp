/*
 * Builds the landing slope from the hill's records, the venue's special properties and the
 * in-run's finished geometry. One computed profile serves the colliders, the markers, the outline
 * or 3D body, the trail ground and the fences. The object is then raised, its polygon switched off
 * until a simulation asks for it, and the separate border line made anew. Later queries work from
 * the stored geometry, so they follow a successful Create.
 */
#include "hill/build/create_collider_slope.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/transform.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/games/game_model.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/collider_to_mesh.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_helper.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/fences_builder.h"
#include "hill/build/set_position.h"
#include "hill/geometry/operations.h"
#include "hill/geometry/profile_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/hill_data.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

std::string Text(glm::vec3 v) {
    return '(' + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ')';
}

}  // namespace

void CreateColliderSlope::Create(bool is_hill_to_play) {
    CC = GetGameObject().GetComponentInParent<CreateCollider>();
    if (!CC) return;
    // The slope is computed from the in-run's geometry, so the in-run must exist and have been
    // built already in the same pass.
    CreateColliderInrun* inRun = CC->InRun();
    if (!inRun) return;
    const HillData& hill = CC->HD();
    GameObject* stok = GetGameObject().FindChild("Stok");
    BezierCollider2D* bezier = stok ? stok->GetComponent<BezierCollider2D>() : nullptr;
    if (bezier && hill.construction.bezier_slope_v) {
        bezier->StorePoints(BezierCollider2D::ConvertBezier(*hill.construction.bezier_slope_v,
                                                            hill.construction.GetBezierOffset(true, false)));
    }

    geometry = SlopeGeometry::Build(hill, CC->special(), inRun->Geometry(), is_hill_to_play,
                                    Settings::GetColliderPointsQuantity(is_hill_to_play));
    // `geometry` has been replaced by this point, but colliders, markers, model and border are
    // left alone when the slope has no points.
    if (geometry.Slope.empty()) return;
    if (bezier) bezier->SetEdgeColliderPoints(geometry.line);
    if (auto* helper = GetComponent<CreateColliderHelper>()) {
        helper->SetPolygonCollider(geometry.SD.line);
        // The first edge collider found on the object or below it ends up with SD.line, whatever
        // the step before gave it, so these two steps cannot trade places.
        helper->SetEdgeCollider(geometry.SD.line);
    }

    for (SetPosition* marker : GetGameObject().GetComponentsInChildren<SetPosition>(true)) marker->SetObjectPosition();

    if (CreateCollider::render_mode == Settings::RenderMode::RENDER_2D) {
        auto* helper = GetComponent<CreateColliderHelper>();
        if (helper && !CreateCollider::IsCreatorScene()) helper->SetLine(PolygonType::SLOPE, geometry.Slope);
    } else if (CC->With3DModel()) {
        // A recorded height of 0 means that none is set and goes on as NaN, while 2.5 is passed as
        // 2.5. The mesh builder therefore never receives a plain 0.
        const float height = hill.slope.height != 0 ? hill.slope.height : std::nanf("");
        MeshData body = ProfileGeometry::Create3DModelNew(geometry.Slope, PolygonType::SLOPE, height,
                                                          GlobalVariables::GetColorOfCurrentSeason().Color());
        body.name = "SLOPENEW";
        GameObject* slopeBody = MeshGenerator::SpawnObject(std::move(body));
        slopeBody->SetTag("Slope");
        CC->AddObjectToParent(slopeBody, PolygonType::SLOPE);
        model3D = slopeBody;
        if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
        // Trail ground belongs to the 3D body's branch, so the 2D mode, the other hills of the
        // venue and the creator's scene make none.
        if (is_hill_to_play && !CreateCollider::IsCreatorScene()) {
            // One ground for the jump trails per scene, the played hill's.
            for (GameObject* old : GameObject::FindGameObjectsWithTag("GroundModelTag", true)) Destroy(old);
            GameObject* trails = GameObject::Create("TRAILSSLOPE");
            // NameToLayer gives -1 for a name that no layer has, and the lower limit turns that
            // into layer 0, a valid one.
            trails->SetLayer(std::max(LayerMask::NameToLayer("GroundModel"), 0));
            trails->SetTag("GroundModelTag");
            // Only the trails' rays look for it; as a solid body it would stop a landing jumper on
            // a ground that is not "Ground", where no landing is ever seen.
            auto* ground = trails->AddComponent<PolygonCollider2D>();
            ground->SetPoints(Operations::Vec3ToVec2Array(geometry.Slope));
            ground->SetIsTrigger(true);
        }
    }
    if (auto* flat = GetComponent<ColliderToMesh>()) flat->RenderAgain();
    if (stok) stok->transform.SetLocalPosition(glm::vec3(0));

    // Narrower than the test for the body: a 3D mode below the full one gets the slope without
    // fences. They take the in-run's depth and spend what the in-run's decorations left of the
    // same budget.
    if (CreateCollider::render_mode == Settings::RenderMode::RENDER_3D_FULL && CC->hill_model == HillModel::FULL_3D) {
        for (const FenceProperties& fence : hill.slope.fences) {
            std::optional<DecorationObject> built = FencesBuilder::AddFence(
                fence, HillLoader::BezierType::ZJAZD, inRun->Geometry(), geometry, hill.inrun.depth, false, CC->budget);
            if (built) CC->AddObjectToParent(std::move(*built).Instantiate(nullptr), PolygonType::SLOPE);
        }
    }

    const glm::vec3 local = GetTransform().LocalPosition();
    // The height is assigned and x and z are kept, so a rebuild stays at 0.05. Children such as
    // "Stok", just set to a local zero, are raised with the object.
    GetTransform().SetLocalPosition({local.x, 0.05f, local.z});
    cachedPC2D = GetComponent<PolygonCollider2D>();
    if (cachedPC2D) {
        cachedPC2D->SetEnabled(false);
        cachedPC2D->SetIsTrigger(true);
    }
    CreateSlopeBorders();
}

void CreateColliderSlope::CreateSlopeBorders() {
    // The border of the last build goes first, so that one slope never collects several.
    if (GameObject* old = SlopeBorder.Get()) Destroy(old);
    GameObject* border = GameObject::Create("SlopeBorder", &GetGameObject());
    // Layer and tag are copied from the slope, so collision filters and tag checks treat the
    // border like the slope itself.
    border->SetLayer(GetGameObject().Layer());
    border->SetTag(GetGameObject().Tag());
    auto* edge = border->AddComponent<EdgeCollider2D>();
    // Switched with the slope's own line, so that a hill built with its colliders off does not
    // put this one into the physics world only to take it out again.
    GameObject* stok = GetGameObject().FindChild("Stok");
    const EdgeCollider2D* line = stok ? stok->GetComponent<EdgeCollider2D>() : nullptr;
    // Without "Stok" or its edge collider there is nothing to follow and the border stays as it
    // was created. The switch comes before the points are set.
    if (line && !line->Enabled()) edge->SetEnabled(false);
    edge->SetPoints(geometry.SlopeBorder);
    SlopeBorder = border;
}

float CreateColliderSlope::GetSlopeXMax() const {
    // With fewer than two stored extremes, as before any build, the answer is 0 and the geometry
    // is not asked.
    return geometry.slopeMinMax.size() < 2 ? 0 : geometry.GetSlopeXMax();
}

glm::vec3 CreateColliderSlope::GetSlopeBreakPoint(glm::vec3 baseOffset) const {
    const SlopeData& data = geometry.SD;
    // The offset is turned about the vertical axis only, so its y is kept. With an angle of 180
    // and a break point of (100, -50, 0), an offset of (2, 1, 0) becomes (-2, 1, 0) and the result
    // is (98, -49, 0).
    const glm::vec3 turned = Transform::EulerToQuat({0, data.slopeAngleDegrees, 0}) * baseOffset;
    const glm::vec3 result = data.slopeBreakPoint + turned;
    Log::Info("KGK: OFFS " + Text(baseOffset) + " OFFSO: " + Text(turned) +
              " ANGLE: " + FormatFloat(data.slopeAngleDegrees) + " DIR: " + Text(data.slopeDirection) +
              " BP: " + Text(data.slopeBreakPoint) + " OUTPUT: " + Text(result));
    return result;
}

void CreateColliderSlope::SwitchPC2DForSimulation(bool value) {
    // The pointer is set at the end of Create, so earlier calls have no effect.
    if (cachedPC2D) cachedPC2D->SetEnabled(value);
}
