// The scene recolouring half of ThemeController: marked elements, every label and button, and the
// named backgrounds a theme switch repaints.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"

#include <optional>

namespace {

glm::vec4 Color(uint32_t packed) { return ColorsLibrary::FromPacked(packed); }

// IgnoreTheming counts only on the object itself, so its children are still recoloured;
// IgnoreThemingParent covers the object and everything below it.
bool Excluded(const GameObject& object) {
    if (object.GetComponent<IgnoreTheming>()) return true;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o->GetComponent<IgnoreThemingParent>()) return true;
    return false;
}

// What a marked element becomes, or nothing when it keeps its colour. Both the element's own
// refresh and the scene's recolouring use it, so that a kept alpha and a dark-theme-only mark
// survive a theme switch whichever runs last.
std::optional<glm::vec4> Themed(const RequireTheming& element, glm::vec4 current) {
    // In the light theme a dark-only element either takes defaultLight, with that colour's own
    // alpha whatever alphaFull says, or is left untouched.
    if (element.onlyOnDarkMode && !ThemeController::IsDarkModeOn()) {
        if (element.onLightModeSetDefaultColor) return element.defaultLight;
        return std::nullopt;
    }
    const glm::vec4 theme = Color(element.type == ThemingColorType::SECONDARY ? ThemeController::GetSecondaryColor()
                                                                              : ThemeController::GetTextColor());
    // With alphaFull off only red, green and blue change: a label at alpha 0.3 becomes (1, 1, 1,
    // 0.3) in the dark theme's white text colour.
    return element.alphaFull ? theme : glm::vec4(glm::vec3(theme), current.a);
}

void Recolour(Graphic* graphic, const RequireTheming& element) {
    if (!graphic) return;
    if (const auto color = Themed(element, graphic->Color())) graphic->SetColor(*color);
}

void ColorizeLabels() {
    const glm::vec4 text = Color(ThemeController::GetTextColor());
    for (Text* label : GameObject::FindObjectsOfType<Text>(true)) {
        if (Excluded(label->GetGameObject())) continue;
        // A marked label follows its own rule at once instead of first taking the plain text
        // colour, which would overwrite the alpha it may have to keep.
        if (const auto* element = label->GetComponent<RequireTheming>())
            Recolour(label, *element);
        else
            label->SetColor(text);
    }
}

void ColorizeButtons() {
    // The button's own image is tinted white in the dark theme and grey in the light one, while
    // the state colours set below are the same in both.
    const glm::vec4 image = ThemeController::IsDarkModeOn() ? glm::vec4(1) : Color(ThemeController::greyStandard);
    for (Button* button : GameObject::FindObjectsOfType<Button>(true)) {
        if (Excluded(button->GetGameObject())) continue;
        button->colors.normalColor = glm::vec4(1);
        button->colors.highlightedColor = ColorsLibrary::Channels(154, 152, 152, 255);
        button->colors.pressedColor = ColorsLibrary::Channels(114, 255, 203, 255);
        button->colors.colorMultiplier = 1;
        if (auto* own = button->GetComponent<UiImage>()) own->SetColor(image);
    }
}

// Objects are looked up by name and a missing object or image is skipped, so the same calls can be
// made in scenes that lack some of them.
void SetImage(const char* name, glm::vec4 color) {
    GameObject* object = GameObject::Find(name);
    if (auto* image = object ? object->GetComponent<UiImage>() : nullptr) image->SetColor(color);
}

void SetImageBelow(const char* parent, glm::vec4 color) {
    GameObject* object = GameObject::Find(parent);
    GameObject* background = object ? object->FindChild("Background") : nullptr;
    if (auto* image = background ? background->GetComponent<UiImage>() : nullptr) image->SetColor(color);
}

void ClearCamera(const char* name, glm::vec4 color) {
    GameObject* object = GameObject::Find(name);
    if (auto* camera = object ? object->GetComponent<Camera>() : nullptr) camera->backgroundColor = color;
}

void SetFaders(glm::vec4 color) {
    SetImage("FadeTexture", color);
    SetImage("FadeTexture (1)", color);
}

void DarkenScene(glm::vec4 background) {
    // Runs first, so that the fixed colours painted below win where the same image was also
    // coloured as a button or as a marked element.
    ThemeController::Colorize();
    ClearCamera("Main Camera", background);
    SetFaders(background);
    const glm::vec4 secondary = Color(ThemeController::secondaryDark);
    for (InputField* field : GameObject::FindObjectsOfType<InputField>(true)) {
        if (Excluded(field->GetGameObject())) continue;
        if (auto* image = field->GetComponent<UiImage>()) image->SetColor(secondary);
    }
    SetImage("Pick", background);
    ClearCamera("RenderCamera", background);
    if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::CreatorScene) {
        for (const char* canvas : {"CanvasHillPicker", "CanvasTest", "CanvasComplexParams"})
            SetImageBelow(canvas, background);
    }
    // Alpha 0 makes the field fully transparent, whatever its red, green and blue are.
    SetImage("GesturesField", glm::vec4(glm::vec3(secondary), 0));
}

}  // namespace

// The mark may sit beside an image, a label or both; Recolour skips the one that is absent.
void ThemeController::RefreshRequireThemingObject(RequireTheming& element) {
    Recolour(element.GetComponent<UiImage>(), element);
    Recolour(element.GetComponent<Text>(), element);
}

void ThemeController::RefreshRequireThemingObjects() {
    for (RequireTheming* element : GameObject::FindObjectsOfType<RequireTheming>(true))
        RefreshRequireThemingObject(*element);
}

void ThemeController::Colorize() {
    ColorizeLabels();
    ColorizeButtons();
    // Has to follow ColorizeButtons, which tints button images without looking at RequireTheming;
    // in the other order a marked button would lose its own colour.
    RefreshRequireThemingObjects();
}

void ThemeController::SwitchTheme() {
    // GetColorFast does not read the setting, so without this refresh the background would still
    // be that of the previous theme.
    RefreshState();
    const glm::vec4 background = Color(GetColorFast());
    if (DarkModeOn) {
        DarkenScene(background);
        return;
    }
    ClearCamera("Main Camera", background);
    // In the light theme labels, buttons and faders are repainted only in the settings scene;
    // elsewhere just the main camera's background changes.
    if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::SettingsScene) {
        Colorize();
        SetFaders(background);
    }
}
