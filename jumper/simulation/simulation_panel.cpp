/*
 * Connects the simulation panel's labels and cancel button to a caller; Open must find the parts
 * before the setters have any effect.
 */
#include "jumper/simulation/simulation_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/helpers/helper_functions.h"
#include "jumper/simulation/simulation_hooks.h"

namespace {

// The panel's parts sit at any depth of the canvas that holds it.
template <typename T>
T* PartOf(GameObject& panel, std::string_view name) {
    GameObject* part = HelperFunctions::getChildGameObject(panel, name);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

void SimulationPanel::Open(std::function<void()> onCancel) {
    GameObject* found = GameObject::Find(ObjectName, true);
    panel = found;
    // Cleared first, so a failed Open doesn't leave the setters writing to labels of an earlier
    // panel.
    desc = nullptr;
    progress = nullptr;
    if (!found) return;
    found->transform.SetLocalScale(glm::vec3(1));
    desc = PartOf<Text>(*found, "Desc");
    progress = PartOf<Text>(*found, "Progress");
    if (auto* cancel = PartOf<Button>(*found, "Cancel")) {
        // Without this, each reopening would add another callback and one click would cancel
        // several times.
        cancel->onClick.RemoveAllListeners();
        cancel->onClick.AddListener(std::move(onCancel));
        cancel->onClick.AddListener([] { SimulationHooks::Current().buttonSound(); });
    }
}

void SimulationPanel::SetDesc(const std::string& text) const {
    // Text is silently dropped when the label was not found or no longer exists.
    if (Text* label = desc.Get()) label->SetText(text);
}

void SimulationPanel::SetProgress(const std::string& text) const {
    if (Text* label = progress.Get()) label->SetText(text);
}
