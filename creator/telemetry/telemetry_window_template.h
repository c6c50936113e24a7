// TelemetryWindowTemplate: the template "Prefabs/TelemetryWindow" whose content the telemetry
// window shows: the hill's figures with their captions and the test jumps' statistic cells. The
// rows stack in one column on a portrait screen and the two sections stand side by side on a
// landscape one.
#pragma once

#include <glm/vec2.hpp>

class GameObject;

namespace TelemetryWindowTemplate {

GameObject* Build(GameObject* parent);
// The content's size for the screen's current shape.
glm::vec2 ContentSize();
// The window around it.
glm::vec2 WindowSize();

}  // namespace TelemetryWindowTemplate
