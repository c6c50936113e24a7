// IndicatorManager: the component of the distance marker post template. It builds a copy of the
// template (a base, three tops and the number labels) and shows the base and one of the tops
// (disc, square, square turned by 45 degrees) by the slope's marker look. The distance
// measurement makes one for every marker post.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/mesh/mesh_data.h"

#include <glm/vec4.hpp>

class GameObject;

class IndicatorManager : public Component {
public:
    enum class Type { ORIGINAL = 0, ORIGINAL_F = 1, SQUARE = 2, SQUARE_F = 3, SQUARE_ROT = 4, SQUARE_ROT_F = 5 };

    // The labels' own scale in the template, kept for distances of up to three digits.
    static constexpr float LabelScale = 5;

    // The template's solid shapes in one colour: a slope's posts mostly share one, so the
    // distance measurement makes them once and every post of that colour gets copies.
    struct Shapes {
        glm::vec4 color{0};
        MeshData bot, topCylinder, topSquare, topSquareRot;
        static Shapes Make(glm::vec4 color);
    };

    // A copy of the template under `parent`, with those shapes, its origin at the foot of the
    // base; in template units, which the post scales to metres.
    static GameObject* CreateTemplate(GameObject* parent, const Shapes& shapes);

    void Awake() override;
    // Hides every part, then shows those of the type; any other value shows nothing.
    void PickIndicator(Type type);

    Ref<GameObject> bot;
    Ref<GameObject> topCylinder;
    Ref<GameObject> topSquare;
    Ref<GameObject> topSquareRot;
};
