#include "ui/home/home_card.h"

#include "engine/ui/rect_mask.h"
#include "ui/pickers/scroll_rect_adjust.h"

#include <algorithm>

namespace HomeCard {

UiNode Build(UiNode strip, const std::string& name, int page, std::string_view picture, glm::vec4 fill,
             const Shape& shape) {
    UiNode card = strip.Image(name, fill).Size(Width, shape.height).Position(ScrollRectAdjust::PageWidth * page, 0);
    UiNode art = card.Node("Art").Stretch(Inset, shape.Foot(), Inset, Inset);
    art.Object()->AddComponent<RectMask>();
    // Cut to fill: the picture grows until it covers the area both ways, centred on it.
    const glm::vec2 area(Width - 2 * Inset, std::max(shape.height - shape.Foot() - Inset, 1.0f));
    const float scale = std::max(area.x / PictureAspect, area.y);
    art.Image("Picture", glm::vec4(1), picture).Anchor({0.5f, 0.5f}).Size(scale * PictureAspect, scale);
    return card;
}

}  // namespace HomeCard
