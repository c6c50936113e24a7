// WorldCupValueManager: the count of players in the online world cup, written beside its icon in
// the rich-text label "WCPlayers" among its parent's children, from the count the server last
// sent. The online services rewrite it once they have fetched a new count.
#pragma once

#include "engine/core/component.h"

class Text;

class WorldCupValueManager : public Component {
public:
    static constexpr const char* CountKey = "World_Cup_players_count";

    Text* playerCount = nullptr;

    void Start() override;
    void RefreshText();
};
