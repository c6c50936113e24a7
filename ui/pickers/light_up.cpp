/*
 * Keeps one button of a row lit by resetting them all and then colouring the chosen one. FindGoGos
 * must run first, and again after the children change, since LightUpButton works on the collected
 * list.
 */
#include "ui/pickers/light_up.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void LightUp::FindGoGos() {
    gogo.clear();
    for (Transform* child : GetGameObject().transform.Children()) gogo.emplace_back(&child->Owner());
}

void LightUp::LightUpButton(int number) {
    for (const Ref<GameObject>& item : gogo) {
        Button* button = item.Get() ? item.Get()->GetComponent<Button>() : nullptr;
        if (!button) continue;
        button->colors.normalColor = normal;
        button->colors.highlightedColor = ticked;
        button->colors.colorMultiplier = 3;
    }
    // With three children, number 2 lights the last and 3 lights none.
    if (number < 0 || number >= static_cast<int>(gogo.size()) || !gogo[number].Get()) return;
    if (Button* button = gogo[number].Get()->GetComponent<Button>()) button->colors.normalColor = ticked;
}
