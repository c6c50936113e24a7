// BackKeySteps: the back-key chain's steps that belong to the creator, which sits above the
// interface: its object picker closes before the pop-up windows, its pinned arrange arrows after
// them. The creator installs each step; each answers whether it closed something.
#pragma once

#include <functional>

struct BackKeySteps {
    using Step = std::function<bool()>;

    static inline Step closeTool;
    static inline Step unpinArrows;

    static bool Run(const Step& step) { return step && step(); }
    static void Reset() {
        closeTool = {};
        unpinArrows = {};
    }
};
