// NationSet: the flag ("NationValue") and country shortcut ("NationValueDesc") of a nation, on the
// loading panel's hill card, the hill grid and the results tables.
#pragma once

#include "engine/core/component.h"
#include "hill/records/data_model.h"

class Text;
class UiImage;

class NationSet : public Component {
public:
    UiImage* flagImage = nullptr;
    Text* flagDesc = nullptr;

    void FindObjects();
    void SetFlag(DataModel::Countries nation);
    void ClearFlag();

private:
    void ShowFirstChild(bool shown);
};
