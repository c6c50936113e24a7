/*
 * Keeps the palette in step with the part being edited and the player's owned level. While the
 * palette is shown, Update compares the level the part needs with the one last drawn and rebuilds
 * the locks only when they differ. A chosen colour takes another path: it is written through
 * OutfitColorsAccess and then read back by every swatch found. Hiding is done by scale alone, so
 * Show and Shown share no flag.
 */
#include "profile/outfit/color_picker_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/player_properties.h"
#include "foundation/timing/extensions.h"
#include "presentation/themes/theme_controller.h"
#include "profile/outfit/color_manager.h"
#include "profile/outfit/outfit_colors_access.h"

#include <string>

std::optional<Level> ColorPickerManager::KindOf(Skin part) {
    switch (part) {
    case Skin::HELMET:
    case Skin::BOOTS: return Level::EQUIPMENT;
    case Skin::SHIRT:
    case Skin::SLEEVES:
    case Skin::GLOVES:
    case Skin::TROUSERS: return Level::SUIT;
    case Skin::SKIS: return Level::SKIS;
    case Skin::NARZUTKA: return std::nullopt;
    }
    // Reached only by a value outside the enumerators; it is treated like a part without a skill.
    return std::nullopt;
}

ColorPickerManager* ColorPickerManager::Find() {
    GameObject* object = GameObject::Find(ObjectName, true);
    return object ? object->GetComponent<ColorPickerManager>() : nullptr;
}

void ColorPickerManager::Awake() {
    palette = Ref<GameObject>(&GetGameObject());
    if (auto* image = GetGameObject().GetComponent<UiImage>())
        image->SetColor(ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor()));
    Show(false);
}

void ColorPickerManager::Start() {
    txt = Ref<GameObject>(GetGameObject().FindChild(TitlePath));
    // The swatches may start after the palette; a moment later they all stand.
    if (auto* ext = GameObject::FindObjectOfType<Extensions>())
        ext->ActionDelayed(
            [self = Ref<ColorPickerManager>(this)] {
                // The delay may outlast the palette, hence the Ref and the check before use.
                if (ColorPickerManager* picker = self.Get()) picker->RefreshCurrentColorPickers();
            },
            RefreshDelay);
    else
        RefreshCurrentColorPickers();
}

// Since the level is worked out from current_type each time, this also catches a change of part.
// If two parts have the same level the table already fits both and is left as it is.
void ColorPickerManager::Update() {
    if (!Shown()) return;
    const std::optional<Level> kind = KindOf(current_type);
    if ((kind ? PlayerProperties::GetPlayerLevel(*kind) : -1) != shownLevel) UpdateTable();
}

void ColorPickerManager::UpdateTable() {
    const std::optional<Level> kind = KindOf(current_type);
    Block(kind ? PlayerProperties::GetPlayerLevel(*kind) : -1);
}

void ColorPickerManager::Block(int level) {
    // Remembered for Update's comparison. The field starts at -2, which differs from the -1 of a
    // part without a skill, so even such a part gets its first table.
    shownLevel = level;
    const glm::vec4 lockColour = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    for (int n = 0; n < SectionsCount; ++n) {
        const std::string section = std::string(SectionsPath) + "/Section " + std::to_string(n);
        GameObject* colors = GetGameObject().FindChild(section + "/Colors");
        GameObject* lock = GetGameObject().FindChild(section + "/Lock");
        // With level 1, sections 0 and 1 show their colours while 2 and 3 show their locks; a
        // level of 3 or more opens all four.
        const bool open = n <= level;
        if (colors) colors->SetActive(open);
        // Colours and lock are handled apart, so a section that lacks one of them still gets the
        // other switched.
        if (!lock) continue;
        lock->SetActive(!open);
        if (auto* image = lock->GetComponent<UiImage>(); image && !open) image->SetColor(lockColour);
    }
}

glm::vec4 ColorPickerManager::GetCurrentColor() const { return OutfitColorsAccess::Get(current_type).Color(); }

void ColorPickerManager::SetCurrentColor(glm::vec4 colour) {
    // Store before refreshing: the swatches are told to refresh only once the new colour is in
    // place.
    OutfitColorsAccess::Set(current_type, ColorS(colour));
    RefreshCurrentColorPickers();
}

void ColorPickerManager::RefreshCurrentColorPickers() {
    for (ColorManager* swatch : GameObject::FindObjectsOfType<ColorManager>(true)) swatch->RefreshCurrentColors();
}

// Scale 0 hides the palette without deactivating its object. Other code that closes it must set
// the scale too, as Shown reads nothing else.
void ColorPickerManager::Show(bool shown) { GetGameObject().transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f)); }

bool ColorPickerManager::Shown() const { return GetGameObject().transform.LocalScale().x > 0; }
