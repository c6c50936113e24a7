// ResultsItemsViewTypeManager: what an expanded row of the results table shows under its results:
// the competitor's statistics (option 0) or the rewards of the place (option 1). Choosing one
// expands the rows until the next scene, without changing the stored row size.
#pragma once

#include "ui/results/results_iterator_switch.h"

class ResultsItemsViewTypeManager : public ResultsIteratorSwitch {
public:
    ResultsItemsViewTypeManager() : ResultsIteratorSwitch("ResultsViewTypeLastIterator") {}

    void OnClickGesture() override;
    void SceneChangedCall() override;
    void SetFunc(int option);
};
