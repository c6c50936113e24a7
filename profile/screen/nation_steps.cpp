#include "profile/screen/nation_steps.h"

#include "foundation/player/countries_data_class.h"

bool NationSteps::Exists(int nation) {
    return nation >= 0 && nation <= CountriesCount &&
           CountriesDataClass::CountriesData().contains(static_cast<DataModel::Countries>(nation));
}

DataModel::Countries NationSteps::Step(DataModel::Countries nation, bool up) {
    int value = static_cast<int>(Shown(nation));
    // At most one full turn: the unknown nation always exists, so the loop ends there at worst.
    for (int tries = 0; tries <= CountriesCount; ++tries) {
        value = up ? (value + 1) % (CountriesCount + 1) : value - 1;
        if (value < 0) value = CountriesCount;
        if (Exists(value)) break;
    }
    return static_cast<DataModel::Countries>(value);
}

DataModel::Countries NationSteps::Shown(DataModel::Countries nation) {
    return Exists(static_cast<int>(nation)) ? nation : DataModel::Countries::UNKNOWN;
}
