/*
 * Steps, stores and reads back one option under a key made of the switch's own prefix and the
 * table type of the scene active at the call. A click saves at once; a scene change loads and
 * writes nothing back.
 */
#include "ui/results/results_iterator_switch.h"

#include "engine/store/store.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"

ResultsType ResultsIteratorSwitch::CurrentType() {
    return GlobalVariables::GetActiveSceneBuildIndex() == ScenesNumeration::KVRCup ? ResultsType::KVR_CUP
                                                                                   : ResultsType::NORMAL;
}

std::string ResultsIteratorSwitch::GetStr(ResultsType type) const {
    return str + (type == ResultsType::KVR_CUP ? "KVR_CUP" : "NORMAL");
}

void ResultsIteratorSwitch::SetIter(int it, bool withSave) {
    iterator = it;
    if (withSave) Store::Current().SetInt(GetStr(CurrentType()), iterator);
}

void ResultsIteratorSwitch::OnClickGesture() {
    // With iMax at 2 the option runs 0, 1, 0; iMax must not be zero.
    SetIter((iterator + 1) % iMax, true);
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
}

void ResultsIteratorSwitch::Load() { iterator = Store::Current().GetInt(GetStr(CurrentType())); }

void ResultsIteratorSwitch::SceneChangedCall() { Load(); }
