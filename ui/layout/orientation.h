// Area ui/layout: fitting the screens to the screen's shape in portrait and landscape, and world UI drawn on top.
// Orientation: the persistent layout service on "CanvasOrientationCheck". Every layout is authored
// for a reference width of 1080 units; the service re-fits lists, canvas scalers, the HUD and the
// split screens after every scene load and 0.25 s after the screen's size last changed, so that a
// rotation (or a burst of window resizes) gives one pass.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

class CanvasScaler;
struct ScreenShape;

class Orientation : public Component {
public:
    static constexpr const char* ObjectName = "CanvasOrientationCheck";
    static constexpr const char* PassName = "ChangeOrientation";
    static constexpr float SettleDelay = 0.25f;

    static void SetOrientationPublicPass();
    static void CalculateAspectRatio();
    static void SetMyAspectRatio(CanvasScaler& cs);

    // The screen height in reference units, int(HW x 1080), and the rest of the shape the layouts read.
    static int ReferenceHeight();
    static ScreenShape CurrentShape();

    // Restarts the settling delay; the size watch calls it on every change.
    void CallSetOrientation();
    int PassCount() const { return passes; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static Orientation* Instance() { return instance.Get(); }
    static void Reset() { instance = {}; }

private:
    void SetOrientation();
    static void ArrangeHud(bool portrait);

    static inline Ref<Orientation> instance;
    glm::ivec2 lastSize{-1};
    int passes = 0;
};
