// WindowParts: the parts of one validation window that its screens change, found by the names of
// the "ValidationWindow" template, each a weak handle that reads as null should the part be gone.
#pragma once

#include "engine/core/object.h"
#include "online/validation/outcome_screens.h"

#include <array>

class Button;
class GameObject;
class Text;
class UiAnimator;
class UiImage;

struct WindowParts {
    Ref<GameObject> holder;
    Ref<UiImage> background;
    Ref<UiImage> logo;
    Ref<Text> tit;
    Ref<Text> desc;
    Ref<UiAnimator> anim;
    // Buttons 1, 2, 3, 4 and 6, in this order.
    std::array<Ref<Button>, 5> buttons;

    static constexpr std::array<WindowButton, 5> Order = {
        WindowButton::RETRY, WindowButton::REPORT, WindowButton::STORE, WindowButton::SKIP, WindowButton::PLAY_OFFLINE};

    // "Holder/Button1" and so on.
    static const char* PathOf(WindowButton button);
    Button* ButtonOf(WindowButton button) const;
    // Every part by its template path below the window's root.
    static WindowParts Find(GameObject& window);
};
