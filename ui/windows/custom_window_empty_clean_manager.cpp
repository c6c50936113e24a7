/*
 * Opens a window from the template around an object the caller supplies. InstantiateWindowWith
 * creates it, and OpenWindowWithObject gives it a layer, sizes, titles and a close action before
 * moving the object into the content holder. Layers are worked out from the windows that exist at
 * that moment, so no counter is kept. The close action runs through RunCloseActions, after the
 * base class has run toRun.
 */
#include "ui/windows/custom_window_empty_clean_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

void ShowLabel(GameObject* holder, const char* name, std::string_view text) {
    GameObject* label = holder ? holder->FindChild(name) : nullptr;
    if (!label) return;
    if (Text* t = label->GetComponent<Text>()) t->SetText(std::string(text));
    // An empty text hides the label by scale, and a later non-empty one brings it back.
    label->transform.SetLocalScale(glm::vec3(text.empty() ? 0.0f : 1.0f));
}

}  // namespace

glm::vec2 CustomWindowEmptyCleanManager::ValidSize(glm::vec2 size) {
    // A size of practically zero means none was given. Otherwise each axis is filled alone: {800,
    // 0} keeps its width of 800 and takes the default height.
    if (glm::length(size) < 1e-5f) return DefaultSize;
    if (size.x == 0) size.x = DefaultSize.x;
    if (size.y == 0) size.y = DefaultSize.y;
    return size;
}

Transform* CustomWindowEmptyCleanManager::InstantiateWindowWith(GameObject* obj, glm::vec2 size, std::string_view title,
                                                                std::string_view subtitle, Action _runOnClose,
                                                                ActionList _runOnCloseWithObject, bool scrollable,
                                                                glm::vec2 contentSize, glm::vec2 anchoredPos) {
    GameObject* root = Templates::Instantiate(TemplatePath);
    auto* window = root ? root->GetComponentInChildren<CustomWindowEmptyCleanManager>(true) : nullptr;
    // On failure the actions have not been moved and obj has not been touched, so obj stays where
    // the caller had it.
    if (!window) {
        Log::Error("NO WINDOW TEMPLATE: " + std::string(TemplatePath));
        return nullptr;
    }
    window->OpenWindowWithObject(obj, size, title, subtitle, std::move(_runOnClose), std::move(_runOnCloseWithObject),
                                 scrollable, contentSize, anchoredPos);
    return &root->transform;
}

int CustomWindowEmptyCleanManager::NextLayer() const {
    int highest = layerBase;
    for (auto* other : GameObject::FindObjectsOfType<CustomWindowEmptyCleanManager>(true)) {
        // Windows on a forced layer do not count, so one placed very high does not lift the
        // ordinary windows opened after it. Windows about to be removed are passed over as well.
        if (other->forcedLayer != -1 || other->IsDestroyRequested()) continue;
        GameObject* root = Root(other->GetGameObject());
        if (root->CompareTag(WindowTag)) highest = std::max(highest, Layer(*root));
    }
    // One above the highest found, and at least layerBase + 1: with windows on layerBase + 1 and
    // layerBase + 2, the next gets layerBase + 3.
    return highest + 1;
}

void CustomWindowEmptyCleanManager::OpenWindowWithObject(GameObject* obj, glm::vec2 size, std::string_view title,
                                                         std::string_view subtitle, Action _runOnClose, ActionList,
                                                         bool scrollable, glm::vec2 contentSize, glm::vec2 anchoredPos,
                                                         int _forceLayer) {
    GameObject& root = *Root(GetGameObject());
    if (_forceLayer == -1) {
        // This window's own canvas still holds the template's order, below every layer given out.
        SetLayer(root, 0);
        // The search in NextLayer finds this window too, which is why its order was set to 0
        // first; otherwise its old order could raise the result.
        SetLayer(root, NextLayer());
    } else {
        // Remembered so that NextLayer, called for other windows, leaves this one out.
        forcedLayer = _forceLayer;
        SetLayer(root, _forceLayer);
    }
    SetWindowSize(ValidSize(size));
    SetContentSize(ValidSize(contentSize));
    SetTitle(title, subtitle);
    if (GameObject* scroll = allItemsHolder ? allItemsHolder->FindChild("Scroll View") : nullptr)
        if (auto* rect = scroll->GetComponent<ScrollRect>()) rect->vertical = scrollable;
    runOnClose = std::move(_runOnClose);
    GameObject* content = GetGameObject().FindChild(ContentPath);
    // With no object or no content holder the window still opens, just without content; an object
    // passed in then keeps its parent.
    if (obj && content) {
        obj->SetParent(content, false);
        // Undoes whatever scale the object had under its former parent.
        obj->transform.SetLocalScale(glm::vec3(1));
        if (auto* rect = obj->GetComponent<RectTransform>()) {
            obj->transform.SetLocalPosition(glm::vec3(0));
            // Set after the local position is cleared, so that the requested place is the one that
            // remains.
            rect->SetAnchoredPosition(anchoredPos);
        }
    }
}

void CustomWindowEmptyCleanManager::SetTitle(std::string_view title, std::string_view subtitle) {
    ShowLabel(allItemsHolder, "Title", title);
    ShowLabel(allItemsHolder, "Subtitle", subtitle);
}

void CustomWindowEmptyCleanManager::SetWindowSize(glm::vec2 size) {
    if (RectTransform* rect = WindowRect()) rect->SetSizeDelta(size);
}

void CustomWindowEmptyCleanManager::SetContentSize(glm::vec2 size) {
    GameObject* content = GetGameObject().FindChild(ContentPath);
    if (auto* rect = content ? content->GetComponent<RectTransform>() : nullptr) rect->SetSizeDelta(size);
    // The scrolled holder is as tall as the content, so that the list scrolls over all of it.
    GameObject* below = content ? content->Parent() : nullptr;
    // Only the height follows the content; the zero leaves the width to the holder's anchors.
    if (auto* rect = below ? below->GetComponent<RectTransform>() : nullptr) rect->SetSizeDelta({0, size.y});
}

void CustomWindowEmptyCleanManager::OpenWindow() {
    // Colours are applied even when the frame is missing; only waking the parts needs the holder.
    SetColors();
    if (!allItemsHolder) return;
    // Waking a part runs its components, which may add to the holder or take from it.
    const std::vector<Transform*> parts = allItemsHolder->transform.Children();
    for (Transform* part : parts) part->Owner().SetActive(true);
}

void CustomWindowEmptyCleanManager::RunCloseActions() {
    if (!runOnClose) return;
    // An exception must not leave this method: the base class destroys the window only after it
    // returns, and with closing already set a second CloseWindow would do nothing.
    try {
        runOnClose();
    } catch (const std::exception& e) {
        Log::Error(std::string("Run FUNCTION ERR ") + e.what());
    }
}
