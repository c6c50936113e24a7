// Area profile/outfit: the outfit colour swatches and the palette that writes the profile's colour slots.
// ColorManager: one swatch of the SKIN section, for one outfit part. It shows the part's colour and a
// tap opens the palette "PickColorPalette" for that part, titled with the name of the swatch's row.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/model/outfit_colors.h"

class GameObject;

class ColorManager : public Component {
public:
    // The swatches' object name, which the palette's refresh looks for.
    static constexpr const char* ObjectName = "ColorPicker";

    void Awake() override;

    void RefreshCurrentColors();
    void CallOnClick();

    Skin type = Skin::HELMET;
    Ref<GameObject> palette;
};
