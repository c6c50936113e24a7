/*
 * Builds the optional addition of a hill in one pass, reading the hill's records and the finished
 * landing slope through the CreateCollider above it. The computed geometry feeds the line of
 * "Snieg", the polygon outline and the 3D body in turn. The slope's geometry is an input, so the
 * slope has to be built first. An addition that comes out invalid stops halfway, with its line and
 * profile already replaced by the new result.
 */
#include "hill/build/create_collider_addition.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/collider_to_mesh.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_helper.h"
#include "hill/build/create_collider_slope.h"
#include "hill/geometry/profile_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/hill_data.h"

#include <cmath>

void CreateColliderAddition::Create(bool is_hill_to_play) {
    CC = GetGameObject().GetComponentInParent<CreateCollider>();
    if (!CC) return;
    CreateColliderSlope* slope = CC->Slope();
    if (!slope) return;
    const HillData& hill = CC->HD();
    GameObject* snieg = GetGameObject().FindChild("Snieg");
    BezierCollider2D* bezier = snieg ? snieg->GetComponent<BezierCollider2D>() : nullptr;
    if (bezier && hill.construction.bezier_addition_v) {
        bezier->StorePoints(BezierCollider2D::ConvertBezier(*hill.construction.bezier_addition_v,
                                                            hill.construction.GetBezierOffset(true, false)));
    }
    geometry = AdditionGeometry::Build(hill, slope->Geometry(), is_hill_to_play,
                                       Settings::GetColliderPointsQuantity(is_hill_to_play));
    // An unset addition keeps no line of an earlier build.
    if (bezier) bezier->SetEdgeColliderPoints(geometry.line);
    // Emptied ahead of the validity test, so a build without an addition leaves no profile points
    // from the one before.
    AdditionWhole.clear();
    if (!geometry.isValid) return;
    if (auto* helper = GetComponent<CreateColliderHelper>()) helper->SetPolygonCollider(geometry.outline);
    AdditionWhole = geometry.AdditionWhole;
    if (CC->With3DModel()) {
        // The height argument is NaN here, as the slope builder also passes when its record holds
        // no height.
        MeshData body = ProfileGeometry::Create3DModelNew(AdditionWhole, PolygonType::ADDITION, std::nanf(""),
                                                          GlobalVariables::GetColorOfCurrentSeason().Color());
        body.name = "ADDITIONNEW";
        GameObject* additionBody = MeshGenerator::SpawnObject(std::move(body));
        additionBody->SetTag("Slope");
        CC->AddObjectToParent(additionBody, PolygonType::ADDITION);
        model3D = additionBody;
        if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
    }
    if (auto* flat = GetComponent<ColliderToMesh>()) flat->RenderAgain();
    // Set as an absolute local height, so building again gives 0.04 once more and does not add up.
    if (snieg) snieg->transform.SetLocalPosition({0, 0.04f, 0});
}
