// DisablePixelationPass: the prompt on the play scene's canvas that switches the gameplay camera's
// pixelation off and back on. Its prompt "DisablePixelationPrompt" (hidden by the canvas at start)
// shows itself when the game starts pixelated; its button then turns pixelation off, or on again,
// through every gameplay camera panel.
#pragma once

#include "engine/core/component.h"

#include <glm/vec4.hpp>

class DisablePixelationPass : public Component {
public:
    static constexpr const char* PromptName = "DisablePixelationPrompt";
    static constexpr glm::vec4 red{219 / 255.0f, 0, 2 / 255.0f, 1};
    static constexpr glm::vec4 green{0, 1, 160 / 255.0f, 1};

    void Start() override;
    void DisablePixelation();
    // Red "DISABLE PIXELATION" while pixelation is on, green "ENABLE PIXELATION" while it is off.
    void RefreshButton(bool on);
};
