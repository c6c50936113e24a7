// WindManager: the 26 wind sources of a built hill: the main generator with the game's wind, which
// drifts within the game's wind lock, and the 25 fixed preset winds the test jumpers fly against.
// The hill's wind holder owns one and updates it every frame; jumpers pick their source by index.
#pragma once

#include "jumper/wind/wind_data_properties.h"
#include "jumper/wind/wind_generator.h"

#include <array>

class WindManager {
public:
    static constexpr float MaximumWindStrength = WindDataProperties::MaximumWindStrength;
    static constexpr float HalfMaximumWindStrength = WindDataProperties::HalfMaximumWindStrength;

    // The presets get their fixed winds; the main generator stays calm until given the game's.
    WindManager();

    void SetMainWind(float angle, float strength, LockWindState lock);
    WindGenerator& GetWindGenerator(WindIndex index);
    const WindGenerator& GetWindGenerator(WindIndex index) const;
    void SetWindInfluence(float coeff);
    // The drift of every generator, once a frame.
    void Update();

private:
    std::array<WindGenerator, WindDataProperties::PresetCount> generators;
    WindGenerator mainGenerator;
};
