// ResultsCanvasManager: the coins block of the results scene, "CanvasResults", in the panel under
// the table: the coins earned in this game and what this hill (or, in the final standings, the
// final place) added, the difficulty and advert multipliers, the total that will be paid, a duel's
// earnings, and the line naming the next hill.
#pragma once

#include "competition/control/result_manager.h"
#include "engine/core/component.h"
#include "engine/ui/ui_node.h"

#include <string>

class ResultsCanvasManager : public Component {
public:
    static constexpr const char* ObjectName = "CanvasResults";

    static ResultsCanvasManager* Build(UiNode parent, glm::vec4 ink);

    void Function(ResultManager::ResultsViewType view_type);
    // The advert multiplier and the total it gives, after a watched advert raised it.
    void RefreshBonus();
    void SetDuelEarningsText(bool isOn);
    void SetNextHillDesc();
    // "x1.0": a multiplier as the block writes it.
    static std::string MultiplierText(float value);
    // "NEXT HILL: [2 / 4] ..." for the hill after hill index 0 of 4.
    static std::string NextHillText(int currentIndex, int count, const std::string& name);
};
