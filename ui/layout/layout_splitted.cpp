/*
 * Finds the two panes and their scroll views once in Awake, then sizes and places them whenever
 * SetLayout is called. The numbers come from PanesFor, which touches no objects; Place and Resize
 * skip whatever is missing.
 */
#include "ui/layout/layout_splitted.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/settings/global_variables.h"
#include "ui/layout/orientation.h"

namespace {

GameObject* FirstScrollView(GameObject* pane) {
    ScrollRect* scroll = pane ? pane->GetComponentInChildren<ScrollRect>(true) : nullptr;
    return scroll ? &scroll->GetGameObject() : nullptr;
}

void Place(GameObject* object, glm::vec2 position, glm::vec2 size) {
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

void Resize(GameObject* object, glm::vec2 size) {
    if (auto* rect = object ? object->GetComponent<RectTransform>() : nullptr) rect->SetSizeDelta(size);
}

}  // namespace

void LayoutSplitted::Awake() {
    p1 = GetGameObject().FindChild("p1");
    p2 = GetGameObject().FindChild("p2");
    p1sv = FirstScrollView(p1);
    p2sv = FirstScrollView(p2);
}

SplitPanes LayoutSplitted::PanesFor(bool isPortrait, int n, bool widerThan16by9) {
    // Only a portrait screen that is not wider than 16:9 takes its height from n; the others use
    // the fixed 1570.
    const int total = widerThan16by9 || !isPortrait ? 1570 : n - 350;
    SplitPanes panes;
    if (isPortrait) {
        // The 50 is the gap between the stacked panes. With n = 1920, total is 1570 and h is 760,
        // so p2 sits at -1110, which is 810 below p1, and the scroll views are 635 high.
        const int h = (total - 50) / 2;
        panes.p1Position = {0, -300};
        panes.p2Position = {0, static_cast<float>(-350 - h)};
        panes.paneSize = {980, static_cast<float>(h)};
        panes.scrollSize = {980, static_cast<float>(h - 125)};
    } else {
        panes.p1Position = {-600, -300};
        panes.p2Position = {600, -300};
        panes.paneSize = {980, static_cast<float>(total)};
        // Each scroll view is 125 shorter than its pane, here 1570 - 125 = 1445.
        panes.scrollSize = {980, static_cast<float>(total - 125)};
    }
    return panes;
}

void LayoutSplitted::SetLayout(bool isPortrait) {
    const SplitPanes panes = PanesFor(isPortrait, Orientation::ReferenceHeight(), GlobalVariables::IsWiderThan16by9());
    Place(p1, panes.p1Position, panes.paneSize);
    Place(p2, panes.p2Position, panes.paneSize);
    Resize(p1sv, panes.scrollSize);
    Resize(p2sv, panes.scrollSize);
}
