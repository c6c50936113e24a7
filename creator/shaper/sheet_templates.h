// The scene objects of the shaper view that the creator builds on demand: the translucent cube of
// one height-sheet point and the brush sphere, each a named template with its mesh, material and
// collider, and the layer the cubes lie on so that the brush's cast sees nothing else.
#pragma once

namespace SheetTemplates {

inline constexpr const char* CubePath = "Prefabs/HillCreator/Arrange_cube_point";
inline constexpr const char* SpherePath = "Prefabs/HillCreator/Arrange_sphere";
inline constexpr const char* CubeLayerName = "HillTerrainSheetCubes";
// The cube shares the arrange gizmo's cube tag; only the brush's cast, on the cubes' layer, sees it.
inline constexpr const char* CubeTag = "HC_ARRANGE_CUBE";

// Registers both templates the first time they are asked for.
void Ensure();
// The cubes' layer, named on a free layer the first time.
int CubeLayer();

}  // namespace SheetTemplates
