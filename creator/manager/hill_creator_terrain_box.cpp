// The points mode of the edited hill and the wireframe-like box that shows the terrain's extent.
#include "creator/manager/hill_creator_manager.h"

#include "creator/manager/hill_creator_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/helpers/colors_library.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"

#include <cmath>

namespace {

// The faces are cubes flattened to this thickness along one axis, so one template serves all
// directions.
constexpr float Thin = 0.01f;
// About 0.39 for the box faces, against about 0.20 for the fainter water level below.
constexpr float TransparentAlpha3 = 100 / 255.0f;
constexpr float TransparentAlpha4 = 50 / 255.0f;

// A unit cube centred on its object, drawn with one flat colour.
GameObject* BuildTerrainCube(GameObject* parent) {
    MeshData cube = MeshGenerator::CreateSimpleObject({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, 1,
                                                      glm::vec4(1), MeshGenerator::TextureType::SOLID);
    // Moves the cube back by half its depth of 1. Centred on its object, it grows evenly to both
    // sides when scaled, which the face positions in TerrainBox count on.
    for (glm::vec3& v : cube.vertices) v.z -= 0.5f;
    GameObject* object = GameObject::Create("TerrainCube", parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(cube));
    renderer->SetMaterial(MaterialFor(cube));
    return object;
}

// Each face gets a material of its own, so colouring one does not change the others. The given
// alpha replaces the colour's own.
void ColourFace(GameObject& face, glm::vec4 color, float alpha) {
    auto* renderer = face.GetComponent<MeshRenderer>();
    if (!renderer) return;
    auto material = Material::Create("Unlit/Transparent", glm::vec4(color.r, color.g, color.b, alpha));
    material->SetRenderQueue(RenderQueue::Transparent);
    renderer->SetMaterial(material);
}

// Only exactly 1 means on; 0, 2 or -1 all read as off.
bool Flag(int value) { return value == 1; }

}  // namespace

void HillCreatorManager::RegisterTemplates() {
    Templates::Register(HillCreatorManager::TerrainCubeTemplate, BuildTerrainCube);
}

// W is the width, B the base level and L the water level. With W = 1000 and B = -100, H is 612,
// the top lies at -100 + 612 = 512, and the sides are centred at height 206 and x = -500 and 500.
// With B = 50, H stays 512 and the top rises to 562.
std::array<TerrainBoxFace, 6> HillCreatorManager::TerrainBox(float W, float B, float L) {
    // A base below zero deepens the box so that its top stays at 512.
    const float H = B < 0 ? TerrainBoxHeight + std::abs(B) : TerrainBoxHeight;
    const glm::vec4 side(1, 0, 0, 1);
    // There is no face at z = -W / 2, so the box is open on that side.
    return {{
        {"TCP_T", {0, B + H, 0}, {W, Thin, W}, ColorsLibrary::FromPacked(ColorsLibrary::yellow), TransparentAlpha3},
        {"TCP_W", {0, L, 0}, {W, Thin, W}, {0, 0, 1, 1}, TransparentAlpha4},
        {"TCP_B", {0, B, 0}, {W, Thin, W}, ColorsLibrary::FromPacked(ColorsLibrary::green), TransparentAlpha3},
        {"TCP_L", {-W / 2, B + H / 2, 0}, {Thin, H, W}, side, TransparentAlpha3},
        {"TCP_F", {0, B + H / 2, W / 2}, {W, H, Thin}, {1, 0.6f, 0.6f, 1}, TransparentAlpha3},
        {"TCP_R", {W / 2, B + H / 2, 0}, {Thin, H, W}, side, TransparentAlpha3},
    }};
}

void HillCreatorManager::SwitchHCMode() {
    if (!HillOpened::current_complex) return;
    const HillComplexData& venue = *HillOpened::current_complex;
    const bool advanced = Flag(venue.special.use_advaced_slope);
    const bool terrain = Flag(venue.terrain.enabled);
    const HillData* hill = HillOpened::current_hill();
    if (!hill) Log::Error("E TAM :the venue has no edited hill");
    // Without a hill the points count as unlocked, and the method goes on after logging, since the
    // box depends on the venue alone.
    const bool locked = hill && Flag(hill->construction.lockAndHidePoints);
    CreatorProfilePoints* points = Points();
    if (points) points->SwitchPointsVisibility(locked, advanced);
    // Removes the box of an earlier call before the terrain test, so switching terrain off also
    // clears it and repeated calls do not stack boxes. The box and its faces all carry this tag.
    for (GameObject* item : GameObject::FindGameObjectsWithTag(AdvancedItemsTag, true)) {
        item->SetActive(false);
        Destroy(item);
    }
    if (!terrain) return;
    if (points) points->ExpandExtension();
    BuildTerrainBox();
}

// Reads current_complex without a test, so it may only be called once a venue is known to be open,
// as SwitchHCMode checks.
void HillCreatorManager::BuildTerrainBox() {
    const TerrainProperties& terrain = HillOpened::current_complex->terrain;
    GameObject* box = GameObject::Create(TerrainCubeName);
    box->SetTag(AdvancedItemsTag);
    box->transform.SetPosition(glm::vec3(0));
    for (const TerrainBoxFace& face :
         TerrainBox(static_cast<float>(terrain.GetTerrainWorldSize()), static_cast<float>(terrain.world_box_base_level),
                    static_cast<float>(terrain.water_level))) {
        // Builds the cube directly if RegisterTemplates has not run, so the box does not depend on
        // that call.
        GameObject* child = Templates::Has(TerrainCubeTemplate) ? Templates::Instantiate(TerrainCubeTemplate, box)
                                                                : BuildTerrainCube(box);
        child->SetName(face.name);
        child->SetTag(AdvancedItemsTag);
        child->transform.SetLocalPosition(face.position);
        child->transform.SetLocalScale(face.scale);
        ColourFace(*child, face.color, face.alpha);
    }
    // Aligns the parent alone; the faces keep their local places and move with it.
    HillComplexManager::AlignTransformTo2DWorld(box, glm::vec3(0));
}
