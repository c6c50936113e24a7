// HomeCard: the card that each page of the home menu's pagers shows: a picture over the card's
// foot, where the builders put a mode's title and button or a server tile's texts. Its sizes
// follow the orientation the menu is built for; a short landscape card has a lower foot, so that
// its picture keeps room.
#pragma once

#include "engine/ui/ui_node.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace HomeCard {

inline constexpr float Width = 560;
// The card pictures' shape (width over height); the card shows the middle of a picture cut to
// fill its picture area.
inline constexpr float PictureAspect = 1.5f;
inline constexpr float Inset = 16;

struct Shape {
    float height = 0;
    bool landscape = false;

    float Foot() const { return landscape ? 222 : 300; }
};

// The card `name` at `page` of a pager's strip, in `fill`, with `picture` in its masked "Art".
UiNode Build(UiNode strip, const std::string& name, int page, std::string_view picture, glm::vec4 fill,
             const Shape& shape);

}  // namespace HomeCard
