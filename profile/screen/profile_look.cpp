/*
 * Builds buttons with fixed colours and captions in the theme's text colour. InkButton marks its
 * objects to be left alone by theming, while Caption sets no such mark.
 */
#include "profile/screen/profile_look.h"

#include "engine/ui/button.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"

UiNode ProfileLook::InkButton(UiNode parent, std::string name, std::string label, glm::vec4 fill, glm::vec4 ink,
                              float fontSize) {
    UiNode button = parent.Button(std::move(name), Bold(std::move(label)), fill, fontSize);
    UiNode text = button.Find("Text");
    text.Color(ink);
    text.Object()->AddComponent<IgnoreTheming>();
    // The button needs its own mark besides the label's: one keeps the fill, the other the ink.
    button.Object()->AddComponent<IgnoreTheming>();
    button.Get<Button>()->colors.pressedColor = glm::vec4(0.85f, 0.85f, 0.85f, 1);
    return button;
}

UiNode ProfileLook::Caption(UiNode parent, std::string name, std::string text, float fontSize) {
    return parent.Label(std::move(name), std::move(text), fontSize, TextAnchor::MIDDLE_LEFT).Color(Current().text);
}
