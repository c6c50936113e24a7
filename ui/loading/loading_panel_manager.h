// Area ui/loading: what the player sees while something loads.
// LoadingPanelManager: the hill card of the loading screen before a jump: the hill's name, size, K
// point and flag, a title for special game modes and the global and the player's record on the
// hill. Filled once, when the loading screen is made.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>

struct HillData;
struct RecordData;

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

private:
    void SetColors();
    void SetLabel(std::string_view path, std::string_view text);
};
