/*
 * Fits a list to the screen in two stages: a rule that only computes, then a step that applies it.
 * RefreshSize takes the current shape, adds the anchored y of "PlayerHills" if that object exists,
 * and passes it to FitFor, which picks by list kind and hands the scene-dependent kinds to
 * Generic. Those two read nothing but the component's fields and the given shape, so they work
 * without any scene objects. An empty part of the returned ListFit leaves the matching property as
 * it was.
 */
#include "ui/layout/rect_size_change.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "ui/layout/orientation.h"

namespace {

using S = ScenesNumeration;

ListFit Fit(std::optional<glm::vec2> at, float w, float h, std::optional<float> top, std::optional<float> bottom) {
    return ListFit{at, {w, h}, top, bottom};
}

// Only y changes; the fade keeps its own x. A missing object, a missing rect or an empty y leaves
// everything in place.
void MoveFade(const char* name, std::optional<float> y) {
    GameObject* fade = GameObject::Find(name);
    auto* rect = fade ? fade->GetComponent<RectTransform>() : nullptr;
    if (rect && y) rect->SetAnchoredPosition({rect->AnchoredPosition().x, *y});
}

}  // namespace

std::optional<ListFit> RectSizeChange::Generic(const ScreenShape& s) const {
    const bool wide = s.wide;
    const int n = s.n;
    switch (s.scene) {
    case S::StatsScene: {
        // The bottom fade lies 200 units further down than the top fade plus the height: with n =
        // 1920 on a narrow screen h is 1210 and the fade goes to -1520.
        const float h = wide ? 1300 : n - 710;
        return Fit(glm::vec2(0, -110), 980, h, -110, -310 - h);
    }
    case S::CreatorAllView: {
        // The y is cut to whole units toward zero. At -450.7 with n = 1920 on a narrow screen, y0
        // is -450, h is 920, and the fades go to -550 and -1670.
        const float y0 = static_cast<float>(static_cast<int>(s.playerHillsY));
        const float h = wide ? 1200 : y0 + n - 550;
        return Fit(glm::vec2(0, y0 - 100), 980, h, y0 - 100, y0 - h - 300);
    }
    case S::LevelsScene: {
        const float h = wide ? 900 : static_cast<int>(s.hw * 600) - 100;
        return Fit(std::nullopt, 980, h, -300, -300 - h);
    }
    case S::InstructionsScene:
    case S::SettingsScene: {
        const float h = wide ? 1500 : n;
        return Fit(std::nullopt, 980, h, -200, -200 - h);
    }
    case S::CreatorScene: {
        const bool hills = _type == RectType::HILLS_LIST;
        // height_minuser comes off in both orientations: a narrow hill list with n = 1920 and a
        // value of 100 gets 1470.
        const float h = (wide ? 1400 : n - (hills ? 350 : 500)) - height_minuser;
        return Fit(glm::vec2(0, -250), hills ? 980 : 1080, h, -250, -250 - h);
    }
    case S::ChatScene: {
        const float h = wide ? 1300 : n - 600;
        return Fit(std::nullopt, 980, h, -350, -350 - h);
    }
    case S::SeasonConfigurationScene: {
        const float h = wide ? 1200 : static_cast<int>(s.hw * 800) - 100;
        return Fit(std::nullopt, 980, h, -350, -350 - h);
    }
    default: {
        // A remainder under 300 is replaced by 1000, not by 300: n = 1100 gives 300, but n = 1050
        // gives 1000.
        const float h = wide ? 1000 : (n - 800 < 300 ? 1000 : n - 800);
        return Fit(std::nullopt, 1080, h, std::nullopt, std::nullopt);
    }
    }
}

std::optional<ListFit> RectSizeChange::FitFor(const ScreenShape& s) const {
    switch (_type) {
    case RectType::OLD:
        if (!setAlternative) return Generic(s);
        if (s.scene != S::StatsScene) return std::nullopt;
        {
            const float h = s.wide ? 1300 : s.n - 820;
            return Fit(glm::vec2(0, -220), 980, h, -220, -h - 420);
        }
    case RectType::HILLS_LIST:
    case RectType::HC_PARAMETERS: return Generic(s);
    case RectType::PLAYERS_LIST: {
        const float h = s.wide ? 1350 : s.n - 550;
        return Fit(glm::vec2(0, -350), 1080, h, -350, -h - 350);
    }
    case RectType::INVENTORY: {
        const float h = constant_size > 0 ? constant_size : (s.wide ? 1500 : s.n - 475);
        return Fit(std::nullopt, 1040, h, std::nullopt, std::nullopt);
    }
    case RectType::NEW_MIN_SIZE_AND_POSITION_PARAM:
    case RectType::MULTI_SELECT_TOOL: {
        // A positive constant_size beats both orientations. Otherwise a narrow screen adds up the
        // offsets: anchoredPosition_y = -300, n = 1920 and the others 0 give 1520, so a list
        // placed lower is also shorter.
        const float h = constant_size > 0 ? constant_size
                        : s.wide          ? min_size
                                          : topAddOffset_y + anchoredPosition_y + s.n + bottomOffset - 100;
        return Fit(glm::vec2(0, anchoredPosition_y), 1040, h, std::nullopt, std::nullopt);
    }
    case RectType::CONSTANT_SIZE_FROM_TRANSFORM: return std::nullopt;
    }
    return std::nullopt;
}

void RectSizeChange::RefreshSize() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    ScreenShape shape = Orientation::CurrentShape();
    if (GameObject* hills = GameObject::Find("PlayerHills"))
        if (auto* hillsRect = hills->GetComponent<RectTransform>())
            shape.playerHillsY = hillsRect->AnchoredPosition().y;
    const std::optional<ListFit> fit = FitFor(shape);
    if (!fit) return;
    if (fit->anchoredPosition) rect->SetAnchoredPosition(*fit->anchoredPosition);
    rect->SetSizeDelta(fit->size);
    // The fades move together, and only in a scene that has them.
    if (!GameObject::Find("FadeTexture")) return;
    MoveFade("FadeTexture", fit->topFade);
    MoveFade("FadeTexture (1)", fit->bottomFade);
}
