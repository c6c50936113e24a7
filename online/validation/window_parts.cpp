/*
 * Resolves the window's parts by path in one pass and keeps them as handles, so later code need
 * not search the tree. Slot i of the buttons always belongs to Order[i]: Find fills the array that
 * way and ButtonOf searches it that way, so a new button needs an entry in Order, a path and a
 * larger array.
 */
#include "online/validation/window_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"

namespace {

// A missing object and a missing component both give null, so an incomplete window still yields a
// usable WindowParts.
template <typename T>
T* PartAt(GameObject& window, const char* path) {
    GameObject* part = window.FindChild(path);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

const char* WindowParts::PathOf(WindowButton button) {
    switch (button) {
    case WindowButton::RETRY: return "Holder/Button1";
    case WindowButton::REPORT: return "Holder/Button2";
    case WindowButton::STORE: return "Holder/Button3";
    case WindowButton::SKIP: return "Holder/Button4";
    case WindowButton::PLAY_OFFLINE: break;
    }
    return "Holder/Button6";
}

Button* WindowParts::ButtonOf(WindowButton button) const {
    for (size_t i = 0; i < Order.size(); ++i)
        if (Order[i] == button) return buttons[i].Get();
    return nullptr;
}

WindowParts WindowParts::Find(GameObject& window) {
    WindowParts parts;
    parts.holder = window.FindChild("Holder");
    parts.background = PartAt<UiImage>(window, "Background");
    parts.logo = PartAt<UiImage>(window, "Holder/Visuals/Logo");
    parts.tit = PartAt<Text>(window, "Holder/Visuals/Logo/Text");
    parts.desc = PartAt<Text>(window, "Holder/Visuals/Logo/Description");
    parts.anim = PartAt<UiAnimator>(window, "Holder/Animation");
    for (size_t i = 0; i < Order.size(); ++i) parts.buttons[i] = PartAt<Button>(window, PathOf(Order[i]));
    return parts;
}
