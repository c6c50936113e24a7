// TableItemManager: one row of the results table, "TableItem (i)": the state stripe with the
// place, the name, both distances and the points of a competitor on the current hill, in the
// colours of who jumped (the player, a computer, the leader).
#pragma once

#include "competition/match/competitor_member.h"
#include "engine/core/component.h"
#include "engine/ui/ui_node.h"

#include <string>

class TableItemManager : public Component {
public:
    static constexpr float Width = 1060;

    // A row under `content` at its place in the table, compact or expanded.
    static TableItemManager* Create(UiNode content, int index, float height);
    static std::string RowName(int index) { return "TableItem (" + std::to_string(index) + ")"; }

    void FillData(const CompetitorMember& cm, int hillIndex, int rounding, bool network);
    // The stripe in the colour of the competitor's turn. Only a match server makes spectators;
    // offline every competitor carries the flag from its creation, so it counts in network games.
    void SetState(const CompetitorMember& cm, bool network);
    static glm::vec4 StateColor(const CompetitorMember& cm, bool network);
    static std::string StateToString(const CompetitorMember& cm, bool network);
};
