/*
 * Lets the player set wind strength and direction on a panel and keeps both in the Store, under
 * separate keys for training and creator testing. Awake wires the strength buttons and loads the
 * values, and Start writes defaults if none were set. Each later change ends in SetTextAndArrow,
 * which redraws the panel and saves.
 */
#include "foundation/games/game_settings.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Key(const std::string& prefix, const char* name) { return prefix + name; }

}  // namespace

std::string GameSettings::Prefix() {
    return GlobalVariables::CompareScene(ScenesNumeration::LevelsScene) ? "TRAINING" : "CREATORTEST";
}

// C++ % keeps the sign, hence the second step: -1 becomes 15, and 16 becomes 0.
float GameSettings::GetWindAngle(int index) { return angleValues[static_cast<size_t>(((index % 16) + 16) % 16)]; }

void GameSettings::Awake() {
    Ref<GameSettings> self(this);
    for (auto [name, up] : {std::pair{"WindValue+", true}, std::pair{"WindValue-", false}}) {
        GameObject* child = GetGameObject().FindChild(name);
        Button* button = child ? child->GetComponent<Button>() : nullptr;
        if (!button) continue;
        // Without this, a repeated Awake would make one press step twice.
        button->onClick.RemoveAllListeners();
        // The listener holds a Ref, not this, so a press after the panel is gone does nothing.
        button->onClick.AddListener([self, up = up] {
            if (GameSettings* panel = self.Get()) panel->SwitchWindStrength(up);
        });
    }
    LoadWindProp();
}

void GameSettings::Start() {
    // The defaults are the values Awake has just loaded, written for both prefixes, whereas
    // SaveWindProp writes only the current scene's.
    if (GlobalVariables::PrefNotSetYet("windIteratorsSet")) SetDefaultProp();
    LoadWindProp();
    windAngle = GetWindAngle(iterator);
    SetTextAndArrow();
}

void GameSettings::LoadWindProp() {
    std::string prefix = Prefix();
    iterator = Store::Current().GetInt(Key(prefix, "iterator"));
    windStrength = Store::Current().GetFloat(Key(prefix, "currentWindValue"));
    // A stored 0 counts as not set, so calm wind cannot be kept as a choice.
    if (windStrength == 0) windStrength = MaximumStrength;
}

void GameSettings::SaveWindProp() {
    std::string prefix = Prefix();
    Store::Current().SetInt(Key(prefix, "iterator"), iterator);
    Store::Current().SetFloat(Key(prefix, "currentWindValue"), windStrength);
}

void GameSettings::SetDefaultProp() {
    for (const char* prefix : {"CREATORTEST", "TRAINING"}) {
        Store::Current().SetInt(Key(prefix, "iterator"), iterator);
        Store::Current().SetFloat(Key(prefix, "currentWindValue"), windStrength);
    }
}

void GameSettings::SetTextAndArrow() {
    if (Text* text = GetGameObject().GetComponent<Text>()) text->SetText(FormatFixed(windStrength, 1) + " m/s");
    windAngle = GetWindAngle(iterator);
    if (GameObject* arrow = GetGameObject().FindChild("WindArrow"))
        arrow->transform.SetLocalEulerAngles({0, 0, windAngle});
    SaveWindProp();
}

void GameSettings::SwitchWindStrength(bool IsUp) {
    // A tenth of a metre per second per press, kept on that grid.
    const bool steps = IsUp ? windStrength < MaximumStrength : windStrength > 0.2f;
    if (steps) {
        windStrength += IsUp ? 0.1f : -0.1f;
        if (stepSound) stepSound(IsUp);
    }
    // Repeated float steps of 0.1 drift, so 1.3000001 is brought back to 1.3. This also lets the
    // 0.2 test above compare exactly: at 0.2 a minus press no longer steps or sounds.
    windStrength = std::clamp(std::round(windStrength * 10.0f) / 10.0f, MinimumStrength, MaximumStrength);
    SetTextAndArrow();
}

void GameSettings::SwitchWindDirection(bool IsUp) {
    // Directions form a ring: up from 15 gives 0, down from 0 gives 15.
    iterator = IsUp ? (iterator >= 15 ? 0 : iterator + 1) : (iterator <= 0 ? 15 : iterator - 1);
    windAngle = GetWindAngle(iterator);
    if (stepSound) stepSound(IsUp);
    SetTextAndArrow();
}

float GameSettings::GetSettingsWindStregth() {
    LoadWindProp();
    return windStrength;
}

float GameSettings::GetSettingsWindAngle() {
    LoadWindProp();
    return windAngle;
}
