/*
 * Stateless helpers that rely on the nesting page, scroll view, viewport, content: ScreenPart
 * climbs three parents from the content and ScrollToTop two. Bind, Disable and Show accept a null
 * object, so the result of a failed lookup can be handed on unchecked.
 */
#include "ui/competitors/competitors_grid.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "presentation/sound/jukebox.h"
#include "ui/dialogs/dialog_manager.h"

#include <vector>

namespace CompetitorsGrid {

void ClearRows(GameObject& content) {
    // Collected first, because SetParent below changes the child list that this loop walks.
    std::vector<GameObject*> rows;
    for (Transform* child : content.transform.Children()) rows.push_back(&child->Owner());
    for (GameObject* row : rows) {
        row->SetParent(nullptr, false);
        row->SetActive(false);
        Destroy(row);
    }
}

GameObject* ScreenPart(GameObject& content, const char* name) {
    GameObject* page = &content;
    // Level 0 reaches the viewport, 1 the scroll view, 2 the page; a shorter chain ends in null.
    for (int level = 0; level < 3 && page; ++level) page = page->Parent();
    return page ? page->FindChild(name) : nullptr;
}

void ScrollToTop(GameObject& content) {
    GameObject* viewport = content.Parent();
    GameObject* view = viewport ? viewport->Parent() : nullptr;
    if (ScrollRect* scroll = view ? view->GetComponent<ScrollRect>() : nullptr) {
        // Stopped first, so that leftover movement does not carry the list away from the top
        // again.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
}

void Bind(GameObject* object, std::function<void()> action) {
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Cleared so that binding a button again replaces its action instead of adding a second one.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        action();
    });
}

void Disable(GameObject* object) {
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->SetInteractable(false);
}

void Show(GameObject* object, bool shown) {
    // Hidden by zero scale, which leaves the object active.
    if (object) object->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

namespace {

void Fit(GameObject& label, float width) {
    if (Text* text = label.GetComponent<Text>()) text->FitOnOneLine(width, 26);
}

}  // namespace

void FitOneLine(GameObject& content, GameObject& label) {
    auto* grid = content.GetComponent<RectTransform>();
    auto* rect = label.GetComponent<RectTransform>();
    // For a label stretched across its row, SizeDelta is the negative sum of its insets: with
    // insets of 132 and 292, a grid 1000 wide gives 1000 - 424 = 576.
    if (grid && rect) Fit(label, grid->Size().x + rect->SizeDelta().x);
}

void FitOneLine(GameObject& label) {
    if (auto* rect = label.GetComponent<RectTransform>()) Fit(label, rect->Size().x);
}

void Ask(const std::string& question, std::function<void()> onYes) {
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleConfirmationDialog(question, true, {std::move(onYes)});
}

}  // namespace CompetitorsGrid
