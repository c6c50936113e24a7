// IndicatorManager: the component of a distance marker post. It shows the post's base and one of
// its three tops (cylinder, square, square turned by 45 degrees) by the slope's marker look.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class GameObject;

class IndicatorManager : public Component {
public:
    enum class Type { ORIGINAL = 0, ORIGINAL_F = 1, SQUARE = 2, SQUARE_F = 3, SQUARE_ROT = 4, SQUARE_ROT_F = 5 };

    void Awake() override;
    // Hides every part, then shows those of the type; any other value shows nothing.
    void PickIndicator(Type type);

    Ref<GameObject> bot;
    Ref<GameObject> topCylinder;
    Ref<GameObject> topSquare;
    Ref<GameObject> topSquareRot;
};
