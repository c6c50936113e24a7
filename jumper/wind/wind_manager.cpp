/*
 * Keeps one main generator apart from an array of presets and hands out either by index. The
 * constructor gives each preset its wind and its index; later calls can replace the main wind,
 * while influence and updates reach the main generator and the presets alike.
 */
#include "jumper/wind/wind_manager.h"

WindManager::WindManager() {
    mainGenerator.SetWindProperties(0, 0, LockWindState::NONE);
    mainGenerator.SetMyWindIndex(WindIndex::MAIN);
    for (int i = 0; i < WindDataProperties::PresetCount; ++i) {
        WindData preset = WindDataProperties::Get(static_cast<WindIndex>(i));
        generators[i].SetWindProperties(preset.wind_angle, preset.wind_strength, LockWindState::STATIC);
        generators[i].SetMyWindIndex(static_cast<WindIndex>(i));
    }
}

void WindManager::SetMainWind(float angle, float strength, LockWindState lock) {
    mainGenerator.SetWindProperties(angle, strength, lock);
}

WindGenerator& WindManager::GetWindGenerator(WindIndex index) {
    int i = static_cast<int>(index);
    // An index outside the array, such as PresetCount itself, yields the main generator instead of
    // an out-of-range read.
    if (i < 0 || i >= WindDataProperties::PresetCount) return mainGenerator;
    return generators[i];
}

const WindGenerator& WindManager::GetWindGenerator(WindIndex index) const {
    int i = static_cast<int>(index);
    if (i < 0 || i >= WindDataProperties::PresetCount) return mainGenerator;
    return generators[i];
}

void WindManager::SetWindInfluence(float coeff) {
    mainGenerator.SetWindInfluence(coeff);
    for (WindGenerator& g : generators) g.SetWindInfluence(coeff);
}

void WindManager::Update() {
    mainGenerator.Update();
    for (WindGenerator& g : generators) g.Update();
}
