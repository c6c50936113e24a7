// FrameRateMeter: the frame-rate history of the play scene: four measurements a second, the last
// 75 averaged (about 19 s), starting full of the locked rate so a slow game lowers the average
// gradually; and the one automatic adjustment a slow game gets. Pure logic; FPSController feeds
// it the frame times and applies its verdict.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

class FrameRateMeter {
public:
    static constexpr int fpsHistoryLength = 75;
    static constexpr float updateRate = 4;

    explicit FrameRateMeter(float lockedFrameRate = 60) { Restart(lockedFrameRate); }
    void Restart(float lockedFrameRate);

    // Adds one frame; true when it closed a measurement that was accepted (above 1 frame a second).
    bool AddFrame(float frameSeconds);

    float fps = 0;
    float avgFrameRate = 0;
    float minFR = std::numeric_limits<float>::max();
    float maxFR = -std::numeric_limits<float>::max();
    bool measured = false;
    float frameCount = 0;
    float dt = 0;
    int index = 0;
    std::array<float, fpsHistoryLength> fpsHistory{};
};

// What CheckFramerate does about an average frame rate.
struct FramerateVerdict {
    enum class Step { NONE, LOWER_SHADOWS, LOWER_BACKGROUND, WARN };
    Step step = Step::NONE;
    std::string message;
    float animationSpeed = 0;
};

struct FramerateSettings {
    int shadowsQuality = 0;     // ShadowsQuality: OFF 0 .. ULTRA 4
    int backgroundQuality = 0;  // BackgroundQuality: OFF 0, LOW 1, HIGH 2
    bool locked30 = false;
    int shownHintCount = 0;  // SHOWN_HINT_SWITCH_QUANT
};

// The slow-game check: shadows MED or HIGH drop one step below 48 frames a second (24 locked at
// 30), else a HIGH background drops to LOW, else below 40 (15) the warning is due, shown at the
// first two counts and every 50th.
FramerateVerdict CheckFramerate(float average, const FramerateSettings& settings);
bool WarningShown(int shownHintCount);
// "({fps} FPS), ({avg} AVG), ({min} - {max})" without decimals; 0 and 0 before any measurement.
std::string FrameRateText(const FrameRateMeter& meter);
