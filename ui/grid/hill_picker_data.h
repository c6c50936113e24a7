// HillPickerData: the hill record an item of the hill grid stands for, so that buttons inside the
// item can find which hill they belong to.
#pragma once

#include "engine/core/component.h"
#include "hill/store/hill_mini_data.h"

class HillPickerData : public Component {
public:
    HillMiniData data;
};
