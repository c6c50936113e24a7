/*
 * Builds a flag pole with a cloth flag, places it beside the in-run and lets the hill's main wind
 * move it. MakePole is registered as the template for the flag resource and assembles the meshes,
 * materials and components. SetObjectPosition has to be called once the pole is below its hill,
 * since it finds the hill whose wind Update reads. Until then Update leaves the flag's direction
 * alone.
 */
#include "presentation/weather/flag_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/cloth.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/player/flags_loader.h"
#include "foundation/scenes/object_resource.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/hill_properties.h"
#include "jumper/wind/wind_manager.h"

#include <cmath>

namespace {

constexpr float PoleHeight = 4.0f;
constexpr float FlagWidth = 1.5f, FlagHeight = 1.0f;
constexpr int FlagColumns = 12, FlagRows = 8;

// A grid of 13 by 9 vertices, 117 in all, with 192 triangles. Its top edge lies at y = 0 and the
// rest hangs down to -1, so with the cloth object at the pole's top the flag covers heights 3 to
// 4.
std::shared_ptr<Mesh> FlagMesh() {
    auto mesh = Mesh::Create();
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    for (int r = 0; r <= FlagRows; ++r) {
        for (int c = 0; c <= FlagColumns; ++c) {
            const float u = static_cast<float>(c) / FlagColumns, v = static_cast<float>(r) / FlagRows;
            vertices.push_back({u * FlagWidth, (v - 1) * FlagHeight, 0});
            uvs.push_back({u, v});
        }
    }
    for (int r = 0; r < FlagRows; ++r) {
        for (int c = 0; c < FlagColumns; ++c) {
            // The lower left corner of a cell; the next row begins 13 vertices later. For r = 1, c
            // = 2 it is 15, and the triangles are 15, 28, 16 and 16, 28, 29.
            const int i = r * (FlagColumns + 1) + c;
            triangles.insert(triangles.end(),
                             {i, i + FlagColumns + 1, i + 1, i + 1, i + FlagColumns + 1, i + FlagColumns + 2});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> PoleMesh() {
    constexpr float r = 0.04f;
    auto mesh = Mesh::Create();
    mesh->SetVertices({{-r, 0, -r},
                       {r, 0, -r},
                       {r, 0, r},
                       {-r, 0, r},
                       {-r, PoleHeight, -r},
                       {r, PoleHeight, -r},
                       {r, PoleHeight, r},
                       {-r, PoleHeight, r}});
    // Two triangles for each of the four sides; the box has no top or bottom face.
    mesh->SetTriangles({0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0});
    return mesh;
}

}  // namespace

GameObject* FlagController::MakePole(GameObject* parent) {
    GameObject* pole = GameObject::Create("Flag", parent);
    auto* poleRenderer = pole->AddComponent<MeshRenderer>();
    poleRenderer->SetMesh(PoleMesh());
    poleRenderer->SetMaterial(Material::Create("Lit/VertexColor", glm::vec4(0.55f, 0.56f, 0.58f, 1)));
    GameObject* cloth = GameObject::Create("flagcl", pole);
    cloth->transform.SetLocalPosition({0, PoleHeight, 0});
    auto* clothRenderer = cloth->AddComponent<MeshRenderer>();
    clothRenderer->SetMesh(FlagMesh());
    clothRenderer->SetMaterial(Material::Create("Unlit/Color"));
    cloth->AddComponent<Cloth>();
    // Added last, because the controller's Awake looks up the "flagcl" child and its Cloth.
    pole->AddComponent<FlagController>();
    return pole;
}

void FlagController::RegisterTemplate() {
    Templates::Register(ObjectResource::GetPrefabPath(ObjectToLoad::FLAG), MakePole);
}

void FlagController::Awake() {
    Pal = &GetGameObject();
    Flag = GetGameObject().FindChild("flagcl");
    FlagCloth = Flag ? Flag->GetComponent<Cloth>() : nullptr;
    if (Cloth* cloth = FlagCloth.Get()) cloth->clothSolverFrequency = FastSolver;
}

void FlagController::Update() {
    HillProperties* hp = hill.Get();
    const WindGenerator* wind = hp && hp->WM ? &hp->WM->GetWindGenerator(WindIndex::MAIN) : nullptr;
    if (wind) SetFlagDirection(wind->GetWindStrength(), wind->GetWindAngle());
}

void FlagController::SetObjectPosition() {
    // Set before the early return below, so the flag still follows the wind when there is no
    // in-run to place it by.
    hill = GetGameObject().GetComponentInParent<HillProperties>();
    // The in-run builder's own copy of the hill data is the one its rebuilds change.
    CreateCollider* cc = GetGameObject().GetComponentInParent<CreateCollider>();
    CreateColliderInrun* inRun = cc ? cc->InRun() : nullptr;
    if (!inRun) return;
    const InRunProperties& properties = cc->HD().inrun;
    const glm::vec2 p = inRun->GetLengthPoint(properties.gate_length + 2);
    // One unit below the in-run point and off to the side by about half the depth: a depth of 3
    // gives z = 2.6 * 0.5 + 0.14 = 1.44.
    GetGameObject().transform.SetPosition({p.x, p.y - 1, (properties.depth - 0.25f - 0.15f) * 0.5f + 0.14f});
    Log::Info("FLAG? : " + std::to_string(properties.flag_enabled));
    // Deactivates the whole pole, cloth included, not just the flag.
    if (properties.flag_enabled == 0) DisableFlag();
}

void FlagController::DisableFlag() { GetGameObject().SetActive(false); }

void FlagController::SetFlag(int location) {
    auto* renderer = Flag ? Flag->GetComponent<MeshRenderer>() : nullptr;
    const auto& material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    material->mainTexture = FlagsLoader::GetFlagTex(static_cast<DataModel::Countries>(location));
    // Offset and scale together show the full width of the texture but only the part of its height
    // from 0.12 to 0.89.
    material->mainTextureOffset = {0, 0.12f};
    material->mainTextureScale = {1, 0.77f};
}

void FlagController::ResetFlagPass() {
    Invoke("ResetFlag", 0.5f, [this] {
        // Checked when the half second is over, since the pole may have been switched off in the
        // meantime.
        if (GetGameObject().ActiveInHierarchy())
            if (Cloth* cloth = FlagCloth.Get()) cloth->clothSolverFrequency = SlowSolver;
    });
}

void FlagController::StaticFlag() {
    if (Cloth* cloth = FlagCloth.Get()) cloth->SetEnabled(false);
}

// An angle of 0 gives a yaw of 180, and 90 gives 90. A NaN angle counts as 0, which keeps NaN out
// of the transform.
float FlagController::PoleYaw(float windAngle) { return std::isnan(windAngle) ? 180.0f : 180.0f - windAngle; }

glm::vec3 FlagController::ConstantAcceleration(float windStrength) { return {4.5f * windStrength + 0.5f, 0, 0}; }

// The 0.5 terms keep the cloth stirring at zero wind. At strength 2 the constant push is 9.5 along
// x, and the random one is 2.5 along x and 4.5 along z.
glm::vec3 FlagController::RandomAcceleration(float windStrength) {
    return {windStrength + 0.5f, 0, 2 * windStrength + 0.5f};
}

void FlagController::SetFlagDirection(float WindStrength, float WindAngle) {
    GetGameObject().transform.SetLocalEulerAngles({0, PoleYaw(WindAngle), 0});
    if (Cloth* cloth = FlagCloth.Get()) {
        cloth->externalAcceleration = ConstantAcceleration(WindStrength);
        cloth->randomAcceleration = RandomAcceleration(WindStrength);
    }
}
