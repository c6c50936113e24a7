// IndicatorLabel: the number label of a distance marker post, drawn as solid seven-segment digits
// so that it stands in the hill's 3D scene like the post itself. The marker post template holds
// the labels; the distance measurement sets their text and colour.
#pragma once

#include "engine/core/component.h"
#include "hill/mesh/mesh_data.h"

#include <glm/vec4.hpp>

#include <string>

class IndicatorLabel : public Component {
public:
    // Digits and "."; anything else leaves a gap.
    void SetText(const std::string& text, glm::vec4 color);
    // The same with the text's digits already made, for labels that show one text.
    void SetText(const std::string& text, glm::vec4 color, const MeshData& digits);
    const std::string& Text() const { return text; }
    glm::vec4 Color() const { return color; }

    // The text centred on the origin in label space, its digits 0.3 high.
    static MeshData Digits(const std::string& text, glm::vec4 color);

private:
    std::string text;
    glm::vec4 color{1};
};
