// MeshGenerator: turns outlines (arrays of 3D points) into solid coloured meshes: extruded solids
// between two closed outlines, two-sided strips between two lines, extruded 2D outlines, and
// single polygons; and the flat-colour materials with their transparency levels. Used by the hill
// builders and decorations, the distance lines and markers, the terrain generator, the hill
// creator and the jumper's outfit. Every solid is built from quads and polygons, then combined
// into one mesh of one material. The service lives on the persistent object "ExtensionObject".
#pragma once

#include "engine/core/component.h"
#include "hill/mesh/mesh_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

class GameObject;

// How many transparent meshes one hill may still have; later transparent requests become solid,
// which keeps the number of blended meshes per hill bounded.
struct TransparencyBudget {
    int transparenciesLimit = 0;
    int transparentCount = 0;
};

struct MeshMaterial {
    glm::vec4 color{1};
    bool transparent = false;
};

class MeshGenerator : public Component {
public:
    enum class TextureType {
        SOLID = 0,
        TRANSPARENT = 1,
        TRANSPARENT_2 = 2,
        TRANSPARENT_3 = 3,
        TRANSPARENT_4 = 4,
        TRANSPARENT_5 = 5
    };
    enum class MeshSides { LEFT = 0, UP = 1, RIGHT = 2, DOWN = 3 };
    using Sides = std::optional<std::vector<MeshSides>>;

    // A solid between two closed outlines of 2n points each (a first line of n points, then the
    // matching second line reversed); outline 2 lies on the far side. No sides list means all four.
    static MeshData CreateObject(const std::vector<glm::vec3>& vertices3D_1, const std::vector<glm::vec3>& vertices3D_2,
                                 glm::vec4 _color, TextureType _tx_type, bool reverseEnds, bool reverseTopAndBottom,
                                 bool reverseSides, const Sides& sides = std::nullopt,
                                 TransparencyBudget* budget = nullptr);
    // A two-sided strip between two open lines plus the band between them.
    static MeshData CreatePolygon2D(const std::vector<glm::vec3>& vertices3D_1,
                                    const std::vector<glm::vec3>& vertices3D_2, glm::vec4 _color, TextureType _tx_type,
                                    bool reverseEnds, bool reverseTopAndBottom, bool reverseSides,
                                    const Sides& sides = std::nullopt, TransparencyBudget* budget = nullptr);
    // The 2D outline extruded from z = 0 to z = width; the front faces -z and the back +z.
    static MeshData CreateSimpleObject(const std::vector<glm::vec2>& vertices2D, float width, glm::vec4 _color,
                                       TextureType _tx_type, TransparencyBudget* budget = nullptr);
    static MeshData SpawnPolygon(const std::vector<glm::vec3>& vertices3D, glm::vec3 offset = glm::vec3(0));
    // Combines the pieces into one mesh of one material, spending the hill's transparency budget.
    static MeshData MeshContinue(std::vector<MeshData>& msx, glm::vec4 _color, TextureType _tx_type,
                                 TransparencyBudget* budget = nullptr);
    static void ReverseNormals(MeshData& msh);
    // n / 2 points each; an odd last point is in neither half.
    static std::vector<glm::vec3> GetHalf(const std::vector<glm::vec3>& input, bool FirstHalf);
    // The quad [a_i, b_i, b_(i+1), a_(i+1)]; at the last index it wraps to 0 with `withLast`, else
    // repeats the quad before. Four zero points when an outline has fewer than two points.
    static std::vector<glm::vec3> GetPolygonAdv(const std::vector<glm::vec3>& vertices3D_1,
                                                const std::vector<glm::vec3>& vertices3D_2, int index, bool withLast);
    static std::vector<glm::vec3> GetPolygon(const std::vector<glm::vec2>& vertices2D, int index, float width);
    static bool isTransparent(TextureType type);
    static MeshMaterial GetMaterial(glm::vec4 _color, TextureType _tx_type);
    // Recolours a finished mesh with one material of the colour.
    static void FillMeshWithColor(MeshData& mesh, glm::vec4 color, TextureType type);
    // A scene object named after the mesh ("MESH" when it has no name) that draws it with its
    // flat-colour material.
    static GameObject* SpawnObject(const MeshData& mesh, GameObject* parent = nullptr);
    // The same, taking the mesh's lists rather than copying them.
    static GameObject* SpawnObject(MeshData&& mesh, GameObject* parent = nullptr);
};
