// PlayerPropertiesManager: dresses the jumper's model in the profile's colours: helmet, shirt,
// sleeves, gloves, trousers, boots and skis, each mesh in a plain opaque colour. On "Skin"; it
// dresses the model when it starts and again on RefreshSJP, and the colour editor reads and
// changes one part at a time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/model/outfit_colors.h"

#include <vector>

class PlayerPropertiesManager : public Component {
public:
    void Start() override { RefreshSJP(); }

    void RefreshSJP();
    ColorS GetColor(Skin part) const;
    void SetColor(Skin part, const ColorS& colour);

    // The default colour set that fills a profile's unusable slots.
    std::vector<ColorS> defaultColors;

private:
    void FindMeshes();
    void FillMissing();
    void ColorEveryPart();

    std::vector<Ref<GameObject>> SkinObjectsMeshes;
};
