/*
 * Gives each target graphic a changed copy of its material, so that whatever else draws with the
 * source material keeps its own z-test.
 */
#include "ui/layout/world_space_overlay_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

#include <string>

void WorldSpaceOverlayUI::Start() {
    std::vector<Graphic*> targets;
    for (const Ref<Graphic>& element : uiElementsToApplyTo)
        if (Graphic* graphic = element.Get()) targets.push_back(graphic);
    // The configured list is tested, not the targets found: if it holds only dead references,
    // nothing is changed.
    if (uiElementsToApplyTo.empty()) targets = GetGameObject().GetComponentsInChildren<Graphic>(true);
    for (Graphic* graphic : targets) {
        const std::shared_ptr<const Material> source = graphic->GetMaterial();
        if (!source) {
            Log::Warning("WorldSpaceOverlayUI: skipping target without material " + graphic->GetGameObject().Name() +
                         "." + graphic->KindName());
            continue;
        }
        graphic->SetMaterial(OverlayCopyOf(source));
    }
}

std::shared_ptr<Material> WorldSpaceOverlayUI::OverlayCopyOf(const std::shared_ptr<const Material>& source) {
    // A new key starts with a null copy, filled through the reference. The map holds the source
    // too, so its address cannot come back as another material's key.
    std::shared_ptr<Material>& copy = materialMappings[source];
    if (!copy) copy = std::make_shared<Material>(*source);
    copy->uiDepthTest = desiredUIComparison;
    return copy;
}
