// NationPick: steps the current profile's nation with its "NationValue+" and "NationValue-"
// buttons and shows the nation's flag on "NationValue" and its code on "NationValueDesc".
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class Text;
class UiImage;

class NationPick : public Component {
public:
    void Start() override;
    void Switch(bool up);
    void RefreshFlag();

private:
    Ref<UiImage> flag;
    Ref<Text> code;
};
