// The arrange gizmo's template "Prefabs/HillCreator/Arrange_arrows": the three arrows and their
// picking planes, the centre cube and the floating window with its labels and twelve buttons, on
// the layers and tags the creator's mouse input casts against.
#pragma once

class GameObject;

namespace ArrangeTemplates {

inline constexpr const char* ArrowsTemplate = "Prefabs/HillCreator/Arrange_arrows";
inline constexpr const char* ArrangeLayer = "Hill_Arrange";
inline constexpr const char* PlanesLayer = "Hill_Arrange_Planes";
inline constexpr const char* ArrowsTag = "HC_ARRANGE_ARROWS";
inline constexpr const char* PlanesTag = "HC_ARRANGE_PLANES";
inline constexpr const char* CubeTag = "HC_ARRANGE_CUBE";
inline constexpr const char* WindowTag = "HC_ARRANGE_WINDOW";
// The arrows' length in metres at the gizmo's own scale 1.
inline constexpr float ArrowLength = 20;

void Register();
GameObject* BuildArrows(GameObject* parent);

}  // namespace ArrangeTemplates
