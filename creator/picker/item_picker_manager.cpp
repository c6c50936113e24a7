/*
 * Puts a catalogue item's picture and name on the display under a picker button, and shares the
 * picture part with the picker's tiles through ShowItemIcon.
 */
#include "creator/picker/item_picker_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"

void ShowItemIcon(UiImage& image, const MultiSelectItemData& item) {
    if (item.icon.Empty()) {
        image.SetTexture(nullptr);
        image.SetColor(ColorsLibrary::FromPacked(ColorsLibrary::pink));
        return;
    }
    image.SetTexture(Texture::FromImage(item.icon));
    // White leaves the picture's own colours; without it, the pink of an earlier item would tint
    // it.
    image.SetColor(glm::vec4(1));
}

void ItemPickerManager::SetPickedType(const MultiSelectItemData& it) {
    GameObject& self = GetGameObject();
    // A missing child or component is skipped, so a display may have just one of the two.
    if (GameObject* icon = self.FindChild(IconPath))
        if (auto* image = icon->GetComponent<UiImage>()) ShowItemIcon(*image, it);
    if (GameObject* name = self.FindChild(NamePath))
        if (auto* text = name->GetComponent<Text>()) text->SetText(it.name);
}
