/*
 * Runs one countdown on a canvas that is found by its name. Build makes the labels and the
 * component, StartCountdown sets the time and the action, and Update takes off the frame time
 * until nothing is left, then runs the action once. Show changes only the scale, so a hidden
 * counter goes on counting and still runs its action.
 */
#include "ui/widgets/countdown.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "ui/widgets/clock_tick.h"

#include <cmath>

Countdown* Countdown::Find() {
    GameObject* counter = GameObject::Find(std::string(CanvasName) + "/" + ObjectName, true);
    return counter ? counter->GetComponent<Countdown>() : nullptr;
}

Countdown* Countdown::Build(GameObject& canvas) {
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>()->sortingOrder = SortingOrder;
    canvas.AddComponent<CanvasScaler>();
    UiNode counter = UiNode(&canvas).Node(ObjectName).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(400, 150);
    counter.Position(0, -220);
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    counter.Label("Description", "", 36).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 50).Color(ink);
    UiNode time = counter.Label("Time", "", 64).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 90).Color(ink);
    time.Get<Text>()->font = Font::Bold();
    auto* countdown = counter.Object()->AddComponent<Countdown>();
    countdown->Show(false);
    return countdown;
}

// Replaces a countdown already running and drops its action uncalled. With 2 seconds or fewer the
// new action is dropped too, not run at once, and the label shows 00:00:00.
void Countdown::StartCountdown(float seconds, std::function<void()> atZero) {
    running = seconds > LeastSeconds;
    remaining = running ? seconds : 0;
    action = running ? std::move(atZero) : nullptr;
    WriteTime();
}

// A missing label is ignored, but one that is found must carry a Text.
void Countdown::SetCountdownDesc(const std::string& text) {
    if (GameObject* label = GetGameObject().FindChild("Description")) label->GetComponent<Text>()->SetText(text);
}

void Countdown::Show(bool on) { UiNode(&GetGameObject()).Scale(on ? 1 : 0); }

void Countdown::Update() {
    if (!running) return;
    remaining -= Time::DeltaTime();
    if (remaining > 0) {
        WriteTime();
        return;
    }
    remaining = 0;
    running = false;
    WriteTime();
    // The action may start a countdown again; it must not be the one being cleared.
    std::function<void()> atZero = std::move(action);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly.
    action = nullptr;
    if (atZero) atZero();
}

void Countdown::WriteTime() {
    // Rounded up, so 0.4 s left still reads 00:00:01 and zero appears only when the countdown has
    // ended.
    if (GameObject* label = GetGameObject().FindChild("Time"))
        label->GetComponent<Text>()->SetText(ClockTick::Format(static_cast<int>(std::ceil(remaining)), false));
}
