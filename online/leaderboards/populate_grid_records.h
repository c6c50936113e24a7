// PopulateGridRecords: the list of one hill's ten best records in the records section of the
// statistics scene, made from the hill's record text of the top-ten reply; a row opens its
// player's info window.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class GameObject;

class PopulateGridRecords : public Component {
public:
    // The venue, the hill and the date of the list's last update, as the header gives them.
    using Header = std::array<std::string, 3>;
    static constexpr float DateFontSize = 32;

    // Makes one row under the list: five text labels as its first five children and a button on
    // itself. Set with the screen.
    std::function<GameObject*(GameObject& list)> rowTemplate;

    std::optional<Header> PopulateTop10(const std::string& record);
};
