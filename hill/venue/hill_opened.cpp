/*
 * Finds the played hill inside the open venue and empties the shared venue state, either the built
 * scene alone or all of it.
 */
#include "hill/venue/hill_opened.h"

const HillData* HillOpened::current_hill() { return current_hill_mutable(); }

HillData* HillOpened::current_hill_mutable() {
    if (!current_complex) return nullptr;
    const int index = current_complex->HID_to_play;
    // An empty hill list refuses index 0 too, so callers have to expect null.
    if (index < 0 || index >= static_cast<int>(current_complex->hills.size())) return nullptr;
    return &current_complex->hills[index];
}

void HillOpened::ClearNullHill() {
    tr.reset();
    hps.clear();
    wind = nullptr;
    wm = nullptr;
}

void HillOpened::Reset() {
    current_complex.reset();
    hps.clear();
    hill_model = HillModel::FULL_3D;
    wind = nullptr;
    wm = nullptr;
    tr.reset();
    hcm = {};
    currentHPGenerated = {};
}
