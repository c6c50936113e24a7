// Area ui/loading: what the player sees while something loads.
// LoadingPanelManager: the hill card of the loading screen before a jump: the hill's name, size, K
// point and flag, a title for special game modes and the global and the player's record on the
// hill. Filled once, when the loading screen is made.
#pragma once

#include "engine/core/component.h"
#include "foundation/player/record_data.h"

#include <string>
#include <string_view>

class GameModel;
struct HillData;

class LoadingPanelManager : public Component {
public:
    static constexpr const char* GRTD = "GLOBAL BEST:";
    static constexpr const char* LRTD = "LOCAL BEST:";
    static constexpr const char* ContentPath = "View/HillPickNew/Content";

    void Awake() override;
    void Fill();
    // Without a hill the card stays neutral: no size, K point or flag.
    void SetData(const HillData* hill, std::string_view caption1, std::string_view value1, std::string_view caption2,
                 std::string_view value2, std::string_view title);

    // "<name> (<distance with two decimals> m)".
    static std::string RecordLine(const RecordData& record);

    // What the card says of a game on a hill: a title for the special modes, else the global
    // record (row 1, built-in hills) and the player's own (row 2), each only past 1 m.
    struct Rows {
        std::string caption1, value1, caption2, value2, title;
        RecordData global;  // the record of row 1, when it shows
    };
    static Rows RowsFor(const GameModel& game, const HillData& hill);
    // The current game and its hill, or null when there is no valid game or hill.
    static const HillData* CurrentHill(const GameModel*& game);

private:
    void SetColors();
    void SetLabel(std::string_view path, std::string_view text);
};
