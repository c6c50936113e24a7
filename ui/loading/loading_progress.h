// LoadingProgress: the percentage and the done-of-all counter on the start-up canvas while the
// built-in venues are converted. Until the total is known it shows "0 %"; at 100 % both texts clear.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <utility>

class LoadingProgress : public Component {
public:
    int all = 0;
    int done = 0;

    void UpdateAll(int val);
    void UpdateDone(int val);
    void ResetCount();

    // The two texts, "<p> %" and "[done/all]".
    static std::pair<std::string, std::string> Texts(int done, int all);

private:
    void Refresh();
};
