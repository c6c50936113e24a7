// ProfileScreenTemplate: the profile screen as the profile window's content, "SKJProfile/
// SkiJumperProfile": the title with the name and coins, the turning preview of the jumper, the tab
// bar and its six sections, and the blocker that makes it read-only.
#pragma once

class GameObject;

namespace ProfileScreenTemplate {

constexpr const char* TemplatePath = "SKJProfile/SkiJumperProfile";
constexpr const char* CanvasName = "SJPCanvas";

GameObject* Build(GameObject* parent);
void Register();

}  // namespace ProfileScreenTemplate
