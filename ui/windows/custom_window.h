// Area ui/windows: pop-up windows over the current screen, the colour picker and the tag notifiers.
// CustomWindow: what the three window components share: the frame under "All", the theme colours,
// the placement on the screen and the close that runs the caller's actions and removes the window
// 0.2 s later. The back-key chain closes windows through CloseWindow.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <vector>

class GameObject;
class RectTransform;

class CustomWindow : public Component {
public:
    using Action = std::function<void()>;
    using ActionList = std::vector<Action>;

    static constexpr const char* WindowTag = "CustomWindow";
    static constexpr const char* HideState = "CustomWindowHide";
    static constexpr float RemovalDelay = 0.2f;

    GameObject* allItemsHolder = nullptr;
    ActionList toRun;

    void Awake() override;
    void Start() override;

    void SetColors();
    void RunOnClose(ActionList actions) { toRun = std::move(actions); }
    // Runs the actions once: a second close while the window is going away is ignored, so no
    // caller's close actions (a save, a colour handed back) run twice.
    void CloseWindow();
    // For a window replaced by another: its actions run as on a close, and it goes at once.
    void CloseNow();
    bool IsClosing() const { return closing; }

    // The object tagged "CustomWindow" above a window part, or the part's own root.
    static GameObject* Root(GameObject& part);
    // The sorting order of the first canvas below a window's root.
    static int Layer(GameObject& root);
    static void SetLayer(GameObject& root, int layer);
    // Every window's root but `keep`'s goes, each after its own close actions.
    static void ReplaceOthers(const CustomWindow& keep);

protected:
    // The close actions after the shared steps; each kind has its own failure rule.
    virtual void RunCloseActions() {}
    // Logs after each of `toRun`; the kinds word the lines differently.
    virtual void LogRun(bool ok, const char* error);
    RectTransform* WindowRect() const;
    // Placed on the screen: anchored at (0, -200), but moved up and scaled down so that no part of
    // the frame falls into the screen's safe margin.
    void Place();

private:
    void RunShared();
    bool closing = false;
};
