// WindFlag: what the hill builder asks of the wind flag it makes from the shared flag template for
// every built hill, and what the in-run builder asks again after each rebuild. The flag's pole and
// cloth belong to the presentation, whose FlagController answers these calls.
#pragma once

#include "engine/core/component.h"

class WindFlag : public Component {
public:
    // At the in-run beside the gate of the hill the flag stands under; hidden on a hill without it.
    virtual void SetObjectPosition() = 0;
    virtual void DisableFlag() = 0;
    // The cloth shows the flag of the nation with this index.
    virtual void SetFlag(int location) = 0;
    // The cloth settles fast, then flutters at its slow rate.
    virtual void ResetFlagPass() = 0;
    // The cloth hangs still.
    virtual void StaticFlag() = 0;
};
