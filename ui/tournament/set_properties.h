// SetProperties: a label of the cup's own texts from the server's game data, chosen by its
// object's name: "KvrCupTimerange" shows the cup's time range, "KvrCupPrizes" its prizes beside
// the coin. A text the server has not sent hides its label.
#pragma once

#include "engine/core/component.h"

class SetProperties : public Component {
public:
    static constexpr const char* TimerangeKey = "KVR_CUP_TIMERANGE";
    static constexpr const char* PrizesKey = "KVR_CUP_PRIZES";

    void Start() override;
};
