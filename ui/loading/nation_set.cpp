/*
 * Shows or hides a nation's flag and shortcut, finding the image and label by path on first need
 * and keeping them for later calls.
 */
#include "ui/loading/nation_set.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/player/flags_loader.h"

void NationSet::FindObjects() {
    // A pointer that is already set is kept, so one assigned from outside wins over the lookup.
    if (!flagImage)
        if (GameObject* picture = GetGameObject().FindChild("NationValue"))
            flagImage = picture->GetComponent<UiImage>();
    if (!flagDesc)
        if (GameObject* label = GetGameObject().FindChild("NationValue/NationValueDesc"))
            flagDesc = label->GetComponent<Text>();
}

void NationSet::ShowFirstChild(bool shown) {
    const auto& children = GetTransform().Children();
    // The child is taken by position, not by name, and its scale also hides everything beneath it.
    if (!children.empty()) children.front()->SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void NationSet::SetFlag(DataModel::Countries nation) {
    FindObjects();
    ShowFirstChild(true);
    if (flagImage) flagImage->SetTexture(FlagsLoader::GetFlag(nation));
    if (flagDesc) flagDesc->SetText(FlagsLoader::GetShortcut(nation));
}

void NationSet::ClearFlag() {
    FindObjects();
    ShowFirstChild(false);
    if (flagImage) flagImage->SetTexture(nullptr);
    if (flagDesc) flagDesc->SetText("");
}
