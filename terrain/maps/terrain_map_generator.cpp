/*
 * Builds the terrain of the open hill and rebuilds parts of it on request. Generate copies the
 * hill's settings into the component, then CreateTerrainChunkIE works through the phases: ground
 * with box and water, then forest, then free objects. The height map, the ground's normals and the
 * chunk object are kept between calls, so a later phase can run again without the ground being
 * rebuilt. The ground gets its final material last, once the chunk hangs under this object.
 */
#include "terrain/maps/terrain_map_generator.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/venue/hill_opened.h"
#include "terrain/forest/forest_generator.h"
#include "terrain/forest/free_objects_generator.h"
#include "terrain/grid/tmg.h"
#include "terrain/maps/ground_material.h"
#include "terrain/maps/height_map_generator.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/maps/terrain_cube_generator.h"
#include "terrain/maps/terrain_mesh_generator.h"

namespace {

const TerrainProperties& OpenTerrain() {
    static const TerrainProperties defaults;
    // With no hill open, the default settings stand in. The defaults are static so that the
    // returned reference stays valid.
    return HillOpened::current_complex ? HillOpened::current_complex->terrain : defaults;
}

glm::vec4 ToVec4(const ColorS& c) { return {c.r, c.g, c.b, c.a}; }

GameObject* SpawnMesh(const std::string& name, MeshData data, std::shared_ptr<Material> material, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(std::move(data)));
    renderer->SetMaterial(std::move(material));
    return object;
}

}  // namespace

void TerrainMapGenerator::Generate(InitializationPhase starting_phase, bool loadAllObjects) {
    lastStartingPhase = starting_phase;
    lastLoadAllObjects = loadAllObjects;
    const TerrainProperties& terrain = OpenTerrain();
    seed = terrain.seed;
    forestSeed = terrain.forestSeed;
    mapWidth = terrain.GetTerrainMapSize();
    waterLevel = static_cast<float>(terrain.water_level);
    createWater = terrain.water_enabled == 1;
    // Has to be set before the chunk is created, because CreateHeightMap runs on this same
    // component.
    if (auto* heights = GetComponent<HeightMapGenerator>()) heights->mapDepth = terrain.terrain_height_max;
    CreateTerrainChunkIE(starting_phase, position, loadAllObjects);
    // Looks the ground up by its path below this object, so it can only follow the call that
    // attaches the chunk.
    ColourTerrain(terrain);
}

glm::vec4 TerrainMapGenerator::GroundColour(const TerrainProperties& terrain) {
    // Settings 1 to 4 fix a season, shifted by one onto the enum: 3 becomes season value 2. Other
    // values, such as 0, follow the current season.
    if (terrain.terrain_color_set >= 1 && terrain.terrain_color_set <= 4)
        return ToVec4(GlobalVariables::GetColorsOfSeason(static_cast<SeasonType>(terrain.terrain_color_set - 1)));
    return ToVec4(GlobalVariables::GetColorOfCurrentSeason());
}

void TerrainMapGenerator::ColourTerrain(const TerrainProperties& terrain) {
    // The trailing space belongs to the name: CreateTerrain joins "Terrain " and its title, so
    // this path finds a ground whose title is empty.
    GameObject* ground = GetGameObject().FindChild("TerrainChunk/Terrain ");
    auto* renderer = ground ? ground->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return;
    renderer->SetMaterial(GroundMaterial(GroundColour(terrain)));
    ground->SetTag("HC_ARRANGE_TERRAIN");
}

void TerrainMapGenerator::Clear() {
    // The children are gathered first because detaching them changes the list being walked.
    // Inactive children are left alone.
    std::vector<GameObject*> children;
    for (Transform* child : GetTransform().Children())
        if (child->Owner().ActiveSelf()) children.push_back(&child->Owner());
    // Out of the tree at once, so nothing finds the old terrain before it is destroyed.
    for (GameObject* child : children) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        Destroy(child);
    }
}

GameObject* TerrainMapGenerator::CreateTerrainChunkIE(InitializationPhase starting_phase, glm::vec2 chunkPosition,
                                                      bool loadAllObjects) {
    const TerrainProperties& terrain = OpenTerrain();
    const int n = mapWidth;
    // starting_phase is the earliest phase to redo, and each block runs if its own phase is not
    // before it, so the enum's values must follow the order of work. A missing chunk forces the
    // ground to be built whatever the phase, but does not bring the forest back when the start
    // lies after it.
    if (starting_phase <= InitializationPhase::INITIALIZE_TERRAIN || !chunkObject) {
        auto* heights = GetComponent<HeightMapGenerator>();
        // The seed acts as a shift of the noise. Chunks are n - 1 apart, not n, so neighbours
        // share their border samples: with seed 7 and n = 201, the chunk at x = 1 starts at 207.
        const int offsetX = seed + static_cast<int>(chunkPosition.x * static_cast<float>(n - 1));
        const int offsetY = seed + static_cast<int>(chunkPosition.y * static_cast<float>(n - 1));
        heightMap = heights ? heights->CreateHeightMap(terrain, n, offsetX, offsetY) : FloatMap::Square(n);
        // The hill's own changes are added on top of the generated heights, before anything is
        // built from the map.
        heightMap = AddMapToMap(heightMap, terrain.GetModifyingMap());
        // Same size and values as heightMap at this point; the mesh, box, forest and free objects
        // are built from this copy.
        heightMapUpscaled = heightMap;
        HeightMapGeneratorExtender::heightMapCopy = heightMap;

        chunkObject = GameObject::Create("TerrainChunk");
        // Also stores terrainNormals, which CreateForest needs later, even in a call that skips
        // this block.
        terrainObject = CreateTerrain(heightMapUpscaled);
        terrainObject->SetParent(chunkObject.Get(), false);
        TerrainCubeGenerator::CreateTerrainCube(heightMapUpscaled, static_cast<float>(terrain.world_box_base_level))
            ->SetParent(chunkObject.Get(), false);
        if (createWater) CreateWater()->SetParent(chunkObject.Get(), false);
    }
    if (starting_phase <= InitializationPhase::INITIALZIE_TERRAIN_FOREST)
        CreateForest(*chunkObject.Get(), loadAllObjects);
    if (starting_phase <= InitializationPhase::INITIALIZE_TERRAIN_FREE_OBJECTS) CreateFreeObjects(*chunkObject.Get());
    GameObject* chunk = chunkObject.Get();
    chunk->transform.SetPosition(
        {chunkPosition.x * static_cast<float>(n - 1), 0.0f, -chunkPosition.y * static_cast<float>(n - 1)});
    chunk->SetParent(&GetGameObject(), true);
    return chunk;
}

FloatMap TerrainMapGenerator::AddMapToMap(const FloatMap& map1, const std::vector<std::vector<float>>& map2) {
    FloatMap sum = map1;
    // The second map may be smaller, empty or have columns of different length; cells it does not
    // cover keep their height. On a 3 × 3 map, columns of length 3 and 1 change four cells.
    for (int x = 0; x < sum.XLength() && static_cast<size_t>(x) < map2.size(); ++x)
        for (int z = 0; z < sum.ZLength() && static_cast<size_t>(z) < map2[static_cast<size_t>(x)].size(); ++z)
            sum(x, z) += map2[static_cast<size_t>(x)][static_cast<size_t>(z)];
    return sum;
}

namespace {

void DestroyChild(GameObject& parent, const char* name) {
    if (GameObject* old = parent.FindChild(name)) {
        // Detached as well as destroyed, so that a search by name under this parent no longer
        // finds the old object beside its replacement.
        old->SetActive(false);
        old->SetParent(nullptr, false);
        Destroy(old);
    }
}

}  // namespace

void TerrainMapGenerator::CreateForest(GameObject& chunk, bool loadAllObjects) {
    // Happens before the checks below, so a forest that should not be shown here also loses its
    // earlier trees.
    DestroyChild(chunk, "Forest");
    auto* forest = GetComponent<ForestGenerator>();
    // Outside the creator scene the forest is shown. Inside it, the forestInCreator callback must
    // be set and return true; an unset callback means no forest.
    const bool shownHere =
        !GlobalVariables::CompareScene(ScenesNumeration::CreatorScene) || (forestInCreator && forestInCreator());
    if (forest && shownHere) {
        forest->Clear();
        GameObject* view = viewer.Get();
        if (view) forest->Init(view, objectViewRange);
        // Without a viewer Init is skipped and loading everything is forced, whatever the caller
        // asked for. The heights and normals must come from the same CreateTerrain run.
        GameObject* trees =
            forest->Generate(heightMapUpscaled, terrainNormals, waterLevel, forestSeed, view ? loadAllObjects : true,
                             1.0f, HeightMapGeneratorExtender::reversedValueMapForObjectsCopy);
        trees->SetParent(&chunk, false);
    }
}

void TerrainMapGenerator::CreateFreeObjects(GameObject& chunk) {
    DestroyChild(chunk, "FreeObjects");
    if (auto* free = GetComponent<FreeObjectsGenerator>()) {
        free->Clear();
        GameObject* objects = free->Generate(heightMapUpscaled);
        objects->SetParent(&chunk, false);
        freeObjects = Ref<GameObject>(objects);
    }
}

GameObject* TerrainMapGenerator::CreateTerrain(const FloatMap& map, const std::string& title) {
    // The relief's tint is only ever seen.
    MeshData mesh =
        Quorvan::MeshGenerator::GenerateNew(map, Renderer::FramesDrawn() ? &terrainColourGradient : nullptr);
    // Normals are worked out here only if the generator did not deliver one for each vertex.
    if (mesh.normals.size() != mesh.vertices.size()) mesh.RecalculateNormals();
    // The normals, the indices and the material must be taken from the mesh before SpawnMesh moves
    // it away below.
    terrainNormals = mesh.normals;
    std::vector<uint32_t> indices(mesh.triangles.begin(), mesh.triangles.end());
    std::shared_ptr<Material> material = MaterialFor(mesh);
    // The drawn mesh takes the lists over; the collider copies its vertices from it.
    GameObject* ground = SpawnMesh("Terrain " + title, std::move(mesh), std::move(material), nullptr);
    const std::vector<glm::vec3>& vertices = ground->GetComponent<MeshRenderer>()->GetMesh()->Vertices();
    ground->AddComponent<MeshCollider>()->SetMesh(vertices, std::move(indices));
    return ground;
}

GameObject* TerrainMapGenerator::CreateWater() {
    // The water's surface is only ever seen: where no frame is drawn its object stands empty.
    MeshData mesh =
        Renderer::FramesDrawn() ? Quorvan::MeshGenerator::Generate(FloatMap::Square(mapWidth, waterLevel)) : MeshData{};
    auto material = Material::Create("Unlit/Transparent", waterColour);
    material->SetRenderQueue(RenderQueue::Transparent);
    return SpawnMesh("Water", std::move(mesh), std::move(material), nullptr);
}
