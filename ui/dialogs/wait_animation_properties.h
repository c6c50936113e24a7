// WaitAnimationProperties: the cover of a busy indicator. The parent's "Hider" image first hides
// the indicator in the theme's background colour and fades away after half a second, so that a
// short wait shows nothing moving. The wait dialog's spinner carries it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_node.h"

class UiImage;

class WaitAnimationProperties : public Component {
public:
    static constexpr float CoverSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.5f;

    // A turning square of `size` under `busy`, on a plate of `plate` and under its cover.
    static void Build(UiNode busy, glm::vec4 plate, float size);

    void Start() override;
    // Starts a further fade; the cover keeps its colour for the first half second of it.
    void ShowAnim();

private:
    Routine Fade();

    Ref<UiImage> hider;
};
