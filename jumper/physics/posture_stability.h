// PostureStability: how steadily the jumper holds the flying angle. Sampled every physics step in
// flight: calm angles let it recover, jerky steering costs it. Its current value scales the lift;
// its running mean and minimum go to the judges. Held by the jumper's BodyController.
#pragma once

class PostureStability {
public:
    void SetCeilings(float maximum, float maximumAvailable) {
        maximumStabilityValue = maximum;
        maximumStabilityValueAvailable = maximumAvailable;
    }
    void SetEasyMode(bool easy) { easyMode = easy; }
    // Turning metering on restarts the mean and minimum.
    void EnableStability(bool enabled);
    void ResetStabilityMeters();
    void Sample(float flyingAngle);

    float GetStability() const { return Stability; }
    float GetStabilityAvg() const { return StabilityAverage; }
    float GetStabilityMin() const { return StabilityMinimal; }
    bool IsEnabled() const { return StabilityEnabled; }

private:
    float maximumStabilityValue = 1;
    float maximumStabilityValueAvailable = 1;
    bool easyMode = false;
    float Stability = 1;
    float FlyingAngleLast = 0;
    bool StabilityEnabled = false;
    int StabilityCount = 1;
    float StabilityAverage = 1;
    float StabilityMinimal = 1;
};
