// RecordsTopManager: the records section of the statistics scene: steps through the built-in
// hills and shows each one's ten best records from the top-ten reply of all of them.
#pragma once

#include "engine/core/component.h"

#include <map>
#include <string>
#include <utility>

class RecordsTopManager : public Component {
public:
    int hpI = 0;
    std::map<std::pair<int, int>, std::string> currentData;

    void ShowDataOf(int venue, int hill);
    void DataDownloaded(const std::string& message);
    void SwitchHill(bool up);
};
