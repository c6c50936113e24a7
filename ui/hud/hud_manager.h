// HUDManager: the play scene's heads-up display on "HUDPanels": the take-off speed, the record,
// the distance to beat and the gate countdown, each a small panel shown and hidden by its own
// animator. It only fills, shows and hides; the jumper control, the rating and the game loop
// decide when.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class Text;
class UiAnimator;
class UiImage;

enum class HUDPanel { SPEED = 0, RECORD = 1, TO_BEAT = 2, COUNTDOWN = 3 };

class HUDManager : public Component {
public:
    static constexpr const char* ObjectName = "HUDPanels";
    static constexpr int PanelCount = 4;
    // Each panel's object under the HUD and its main text under the panel.
    static const char* PanelPath(HUDPanel panel);
    static const char* MainTextPath(HUDPanel panel);

    // The HUD of the scene, or null.
    static HUDManager* Find();

    void Awake() override;
    void Start() override;

    void SwitchUI(bool val);
    GameObject* GetPanel(HUDPanel panel) const;
    static int GetI(HUDPanel panel) { return static_cast<int>(panel); }

    void SetToBeat(float toBeat) { toBeatDistance = toBeat; }
    float ToBeat() const { return toBeatDistance; }
    void ShowToBeat();
    void HideToBeat(bool withAnim);
    void ShowSpeed(float speed);
    void HideSpeed(bool withAnim);
    void SetCountDown(float time);
    void ShowTime();
    void HideTime(bool withAnim);
    void HideAllShown(bool withAnim, std::optional<HUDPanel> except = std::nullopt);

    std::string MainTextOf(HUDPanel panel) const;
    UiAnimator* AnimatorOf(HUDPanel panel) const { return Animators[GetI(panel)]; }
    UiImage* CountDownImage = nullptr;
    bool TUTORIAL_ON = false;
    // The score panel's manager under "ResultPanels" hides its DSQ, SERIES1, SERIES2 and RESULT
    // panels, in that order; it installs this when it joins the HUD.
    std::function<void(bool withAnim)> resultPanelsHidden;

private:
    void Play(HUDPanel panel, const char* state);
    void Write(HUDPanel panel, std::string text);

    std::array<Ref<GameObject>, PanelCount> Panels{};
    std::array<UiAnimator*, PanelCount> Animators{};
    std::array<Text*, PanelCount> MainText{};
    float toBeatDistance = 0;
};
