/*
 * Writes the time into one shared label every frame while the setting is on; SceneChanged
 * refreshes the switch.
 */
#include "ui/widgets/utc_clock.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"

void UTCClock::Awake() {
    if (Text* label = GetGameObject().GetComponentInChildren<Text>(true)) T = label;
}

void UTCClock::SceneChanged() {
    isOn = GlobalVariables::GetSettings(SettingsType::CLOCK_UTC) == 1;
    // Update stops writing once the clock is off, so the last time has to be blanked here.
    if (Text* label = T.Get(); label && !isOn) label->SetText("");
}

std::string UTCClock::Format(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%H:%M:%S [UTC]", &utc);
    return text;
}

void UTCClock::Update() {
    if (Text* label = T.Get(); label && isOn) label->SetText(Format(std::time(nullptr)));
}
