/*
 * Switches the parts of one shared window on and off according to its kind. SetWindowType records
 * the kind and adjusts the height, and SetScale, run from Start, reads that kind to choose what
 * shows. Parts are hidden by scaling them to zero, and they are addressed partly by name and
 * partly by their position under the items holder, so both must match the template.
 */
#include "ui/windows/custom_window_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"

namespace {

// The template adds the overlay, frame, background and close button as children 0 to 3, so the
// title is child 4 and the subtitle child 5. A part inserted before the title would shift this.
constexpr size_t TitleIndex = 4;

void SetScaleOf(GameObject* object, float scale) {
    if (object) object->transform.SetLocalScale(glm::vec3(scale));
}

}  // namespace

void CustomWindowManager::Start() {
    SetScale();
    CustomWindow::Start();
}

void CustomWindowManager::SetWindowType(CustomWindowType _type) {
    type = _type;
    RectTransform* rect = WindowRect();
    if (!rect) return;
    const float height = type == CustomWindowType::PROFILE_VIEW ? 1200.0f : 900.0f;
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    if (type != CustomWindowType::PROFILE_VIEW)
        if (GameObject* circle = allItemsHolder ? allItemsHolder->FindChild("CircleAnimationv2") : nullptr)
            Destroy(circle);
}

void CustomWindowManager::SetScale() {
    if (!allItemsHolder) return;
    const auto& parts = allItemsHolder->transform.Children();
    GameObject* picker = allItemsHolder->FindChild(PickerName);
    GameObject* image = allItemsHolder->FindChild("Image");
    Text* title = parts.size() > TitleIndex ? parts[TitleIndex]->Owner().GetComponent<Text>() : nullptr;
    if (type == CustomWindowType::PROFILE_VIEW) {
        const bool inCreator = GlobalVariables::GetActiveSceneBuildIndex() == ScenesNumeration::CreatorScene;
        for (size_t i = TitleIndex; i < parts.size(); ++i) SetScaleOf(&parts[i]->Owner(), inCreator ? 1.0f : 0.0f);
        // The loop above also covers the picker and the image, so they are hidden after it.
        SetScaleOf(picker, 0);
        SetScaleOf(image, 0);
        return;
    }
    if (title) title->SetText(type == CustomWindowType::COLOR_PICKER ? "PICK A COLOR" : "HELP");
    // Hides all that follows the title, then the branch below brings back the single part this
    // kind needs.
    for (size_t i = TitleIndex + 1; i < parts.size(); ++i) SetScaleOf(&parts[i]->Owner(), 0);
    if (type == CustomWindowType::COLOR_PICKER && picker) {
        SetScaleOf(picker, 4.8f);
        glm::vec3 at = picker->transform.LocalPosition();
        picker->transform.SetLocalPosition({at.x, at.y, 500});
    } else {
        // Shows the 1300 by 1100 image at 858 by 726, which fits the 1040 by 900 card.
        SetScaleOf(image, 0.66f);
    }
}

void CustomWindowManager::LogRun(bool ok, const char* error) {
    if (!ok) Log::Error(std::string("CWM ERR: ") + error);
}
