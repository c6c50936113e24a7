// MRMPoint: one cube of the terrain height sheet, standing on one point of the terrain's height
// map. It keeps the map point it stands for and the height offset the brush has given it; its
// colour and size tell its history (at rest, under the hovering or pressed brush, changed and
// left behind). MeshRuntimeManipulation makes the cubes; the creator's mouse brush moves them.
#pragma once

#include "engine/core/component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

class MRMPoint : public Component {
public:
    static constexpr glm::vec4 clrDef{0.2f, 0.2f, 0.2f, 0.5f};
    static constexpr glm::vec4 clrMove{1.0f, 0.2f, 0.2f, 0.5f};
    static constexpr glm::vec4 clrLeft{0.9f, 0.6f, 0.3f, 0.5f};
    static constexpr glm::vec3 scaleDef{5.0f};
    static constexpr glm::vec3 scaleSelected{9.0f};

    // The map point's terrain position, in the sheet's own coordinates.
    glm::vec3 defaultWPos{0.0f};
    int32_t my_x = 0;
    float my_y = 0;
    int32_t my_z = 0;

    void RefreshPosition();
    void ResetMyPosition();
    // One brush step: the panel's step raises or lowers the cube, a step of 0 flattens it.
    void ChangeMyPosition();
    void LeftMe();
    void ResetScale();
    void ImOnSelectRange();

    glm::vec4 Colour() const;

private:
    void SetColour(glm::vec4 colour);
};
