// ResultsItemsSizeManager: the row size of the results table, compact (option 0, 100 high) or
// expanded (option 1, 200 high, with a line of statistics or rewards under the results). It sits
// on the results canvas beside the table's controller, which re-lays the rows out on a change.
#pragma once

#include "ui/results/results_iterator_switch.h"

#include <glm/glm.hpp>

class ResultsItemsSizeManager : public ResultsIteratorSwitch {
public:
    static constexpr glm::vec2 size1{1060, 100};
    static constexpr glm::vec2 size2{1060, 200};

    ResultsItemsSizeManager() : ResultsIteratorSwitch("ResultsViewLastIterator") {}

    void OnClickGesture() override;
    void SceneChangedCall() override;
    // The current option's size given to every row, the table re-sized, the icons refreshed.
    void SetFunc();
    glm::vec2 Size() const { return iterator == 1 ? size2 : size1; }
    int GetItemHeight() const { return static_cast<int>(Size().y); }
};
