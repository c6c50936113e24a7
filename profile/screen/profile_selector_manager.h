// ProfileSelectorManager: one skill row of the profile screen: the profile's chosen level of the
// row's kind against the levels the player owns (three sectors: locked, owned, chosen), stepped
// by "Buttons/Up" and "Buttons/Down". At the owned level, Up offers the next level for coins.
#pragma once

#include "engine/core/component.h"
#include "foundation/player/level.h"

#include <glm/vec4.hpp>

#include <string>

struct SkiJumperProfile;

class ProfileSelectorManager : public Component {
public:
    static constexpr int MaxLevel = 3;
    static constexpr glm::vec4 locked{0.8f, 0.8f, 0.8f, 1};
    static constexpr glm::vec4 unlocked{0.3137255f, 0.4509804f, 0.4f, 1};
    static glm::vec4 Selected();

    void Start() override { RefreshButton(Kind()); }

    void Refresh(const SkiJumperProfile& profile);
    void RefreshButton(Level kind);
    void SetMyLevel(Level kind, int chosen);
    void Buy(Level kind, int price);
    void BuyConfirmed(Level kind, int price);
    static std::string GetName(Level kind);
    // The question asked before a level-up is bought.
    static std::string PurchaseQuestion(Level kind, int price);

private:
    Level Kind() const;
    bool KnownKind() const;
};
