// TerrainMapGenerator: the terrain generator's component on the object made from the
// TERRAIN_GENERATOR template. The venue builder runs it once the hills are built: the height map
// from noise, the landing slopes and the player's height edits, and under "TerrainChunk" the
// ground "Terrain ", the box "TerrainCube" under it and the water "Water", coloured by season;
// then the venue's forest "Forest" (not in the creator unless its views ask) and "FreeObjects".
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/gradient.h"
#include "hill/mesh/mesh_data.h"
#include "hill/venue/initialization_phase.h"
#include "terrain/grid/float_map.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <optional>
#include <string>

class GameObject;
struct TerrainProperties;

class TerrainMapGenerator : public Component {
public:
    // Clears what the template left under it; a build made before the first frame stays.
    void Start() override {
        if (!lastStartingPhase) Clear();
    }

    void Generate(InitializationPhase starting_phase = InitializationPhase::CLEAN, bool loadAllObjects = false);
    // Every active object under the generator goes; the generator's own object stays.
    void Clear();
    GameObject* CreateTerrainChunkIE(InitializationPhase starting_phase, glm::vec2 chunkPosition, bool loadAllObjects);
    // The ground's colour: the venue's own season set, else the player's season.
    static glm::vec4 GroundColour(const TerrainProperties& terrain);
    static FloatMap AddMapToMap(const FloatMap& map1, const std::vector<std::vector<float>>& map2);
    GameObject* CreateTerrain(const FloatMap& map, const std::string& title = "");
    GameObject* CreateWater();
    const FloatMap& GetHeightMap() const { return heightMapUpscaled; }

    int seed = 0;
    int mapWidth = 64;
    glm::vec2 position{0.0f};
    Ref<GameObject> viewer;
    float objectViewRange = 0.0f;
    Gradient terrainColourGradient;
    bool createWater = false;
    glm::vec4 waterColour{0.2f, 0.4f, 0.6f, 0.8f};
    float waterLevel = 0.0f;
    int forestSeed = 0;
    Ref<GameObject> freeObjects;
    // Whether the creator's view shows the forest (its full venue with terrain, or the arrange
    // screen); installed by the creator. Elsewhere in the creator the forest is left out.
    static inline std::function<bool()> forestInCreator;
    static void Reset() { forestInCreator = {}; }
    FloatMap heightMap;
    // The meshes are built from the height map itself; the terrain is not upscaled.
    FloatMap heightMapUpscaled;

    std::optional<InitializationPhase> lastStartingPhase;
    bool lastLoadAllObjects = false;

private:
    void CreateForest(GameObject& chunk, bool loadAllObjects);
    void CreateFreeObjects(GameObject& chunk);
    void ColourTerrain(const TerrainProperties& terrain);

    Ref<GameObject> terrainObject;
    Ref<GameObject> chunkObject;
    std::vector<glm::vec3> terrainNormals;
};
