// The colour cells' targets in the open venue and its edited hill, and the background presets.
#include "creator/manager/hill_creator_manager.h"

#include "creator/manager/hill_creator_live_view_manager.h"
#include "hill/venue/hill_opened.h"
#include "presentation/parallax/parallax_presets.h"

#include <vector>

namespace {

using View = HillCreatorLiveViewCamera::CameraView;

// The element `index` of a list, or null outside it.
template <typename T>
T* Element(std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

ColorS* ElementColor(std::vector<ColorS>& list, int index) { return Element(list, index); }

template <typename T>
ColorS* ElementColorOf(std::vector<T>& list, int index) {
    T* element = Element(list, index);
    return element ? &element->color : nullptr;
}

// The colour field a cell of `type` stands for; null for the slope stairs, which have none, and
// for an element the lists do not hold.
ColorS* Target(HillComplexData& venue, HillData& hill, ColorPickerType type, int index) {
    const int t = static_cast<int>(type);
    using C = ColorPickerType;
    switch (type) {
    case C::IN_RUN: return &hill.inrun.color;
    case C::COLUMN1: return &hill.column1.color;
    case C::COLUMN2: return &hill.column2.color;
    case C::INRUN_FENCE: return ElementColorOf(hill.inrun.fences, index);
    case C::SLOPE_FENCE: return ElementColorOf(hill.slope.fences, index);
    case C::SIDE_SHAPE: return ElementColorOf(hill.inrun.side_shapes, index);
    case C::INRUN_TRACK: return &hill.inrun.track_color;
    case C::INRUN_STAIRS: return ElementColorOf(hill.inrun.stairs, index);
    case C::SLOPE_STAIRS: return nullptr;
    default: break;
    }
    if (t <= static_cast<int>(C::BACKGROUND_4))
        return ElementColor(venue.background.colors, t - static_cast<int>(C::BACKGROUND_0));
    if (t <= static_cast<int>(C::INDI5))
        return ElementColor(hill.slope.indicatorsColors, t - static_cast<int>(C::INDI0));
    if (t <= static_cast<int>(C::INDIT5))
        return ElementColor(hill.slope.indicatorsTextsColors, t - static_cast<int>(C::INDIT0));
    return ElementColor(hill.slope.linesColors, t - static_cast<int>(C::LINES0));
}

// The live camera's view of the part a colour of `type` paints: the first two of each slope list
// sit mid-slope, the rest towards HS.
View ViewOf(ColorPickerType type) {
    using C = ColorPickerType;
    switch (type) {
    case C::COLUMN1:
    case C::COLUMN2: return View::COLUMNS;
    case C::SLOPE_FENCE: return View::SLOPE_HS;
    default: break;
    }
    const int t = static_cast<int>(type);
    for (C first : {C::INDI0, C::INDIT0, C::LINES0}) {
        const int offset = t - static_cast<int>(first);
        if (offset >= 0 && offset < 6) return offset < 2 ? View::SLOPE_MID : View::SLOPE_HS;
    }
    return View::INRUN_THRESHOLD;
}

}  // namespace

glm::vec4 HillCreatorManager::GetColor(ColorPickerType type, int index) const {
    HillData* hill = HillOpened::current_hill_mutable();
    if (HillOpened::IsNull() || !hill || !HillOpened::current_complex) return {0, 0, 0, 1};
    if (type == ColorPickerType::SLOPE_STAIRS) return hill->inrun.color.Color();
    const ColorS* color = Target(*HillOpened::current_complex, *hill, type, index);
    return color ? color->Color() : glm::vec4(0, 0, 0, 1);
}

void HillCreatorManager::SetColor(ColorPickerType type, int index, glm::vec4 color, bool and_save) {
    HillData* hill = HillOpened::current_hill_mutable();
    if (HillOpened::IsNull() || !hill || !HillOpened::current_complex) return;
    if (ColorS* target = Target(*HillOpened::current_complex, *hill, type, index)) *target = ColorS(color);
    HillCreatorLiveViewManager* live = LiveView();
    if (!live) return;
    if (and_save) live->CallChangeMade();
    live->ChangeCamera(ViewOf(type));
}

void HillCreatorManager::RefreshBackgroundColorsPreset() {
    if (!HillOpened::current_complex) return;
    const std::vector<glm::vec4>& colors =
        ParallaxPresets::Get(HillOpened::current_complex->background.color_preset).Colors();
    for (int i = 0; i < 5 && i < static_cast<int>(colors.size()); ++i)
        SetColor(static_cast<ColorPickerType>(static_cast<int>(ColorPickerType::BACKGROUND_0) + i), 0,
                 colors[static_cast<size_t>(i)], true);
    RefreshProperties(true);
}
