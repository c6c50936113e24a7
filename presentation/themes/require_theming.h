// Area presentation/themes: the screens' colour theme.
// RequireTheming: marks an interface element that follows the theme in its own way (secondary
// colour, kept alpha, dark theme only); it recolours itself when it starts, and the theme
// controller recolours it on every theme switch. IgnoreTheming (on the element) and
// IgnoreThemingParent (on it or any parent) keep an element out of the scene's recolouring.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

enum class ThemingColorType { PRIMARY = 0, SECONDARY = 1 };

class RequireTheming : public Component {
public:
    bool alphaFull = true;
    bool onlyOnDarkMode = false;
    bool onLightModeSetDefaultColor = false;
    glm::vec4 defaultLight{0.34901962f, 0.32941177f, 0.31764707f, 0.60784316f};
    ThemingColorType type = ThemingColorType::PRIMARY;

    // In Start, so that the builder that added it has set its fields.
    void Start() override;
};

class IgnoreTheming : public Component {};
class IgnoreThemingParent : public Component {};
