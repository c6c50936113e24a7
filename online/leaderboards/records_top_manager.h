// RecordsTopManager: the records section of the statistics scene: steps through the built-in
// hills and shows each one's ten best records from the top-ten reply of all of them. Its own
// object carries the hill's title; its parent holds the label "Date" and the list of records.
#pragma once

#include "engine/core/component.h"

#include <map>
#include <string>
#include <utility>

class PopulateGridRecords;
class Text;

class RecordsTopManager : public Component {
public:
    static constexpr const char* NotAvailable = "NOT AVAILABLE YET";
    static constexpr const char* LastUpdate = "LAST UPDATE: ";

    int hpI = 0;
    std::map<std::pair<int, int>, std::string> currentData;

    void Start() override;

    void ShowDataOf(int venue, int hill);
    void DataDownloaded(const std::string& message);
    void SwitchHill(bool up);

private:
    Text* Title() const;
    Text* DateLabel() const;
    PopulateGridRecords* List() const;
};
