/*
 * Links an input field to the hill browsers in both directions: Start copies the stored filter
 * into the field, and each finished edit is cleaned and handed back to them.
 */
#include "online/hills/set_hill_creator_filter.h"

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "online/hills/online_hills_manager.h"

#include <cctype>

void SetHillCreatorFilter::Start() {
    auto* input = GetComponent<InputField>();
    if (!input) return;
    const auto browsers = GameObject::FindObjectsOfType<OnlineHillsManager>(true);
    // Set without notifying, so showing the stored text does not count as an edit.
    input->SetTextWithoutNotify(browsers.empty() ? "" : browsers.back()->GetFilterCustom());
    input->onEndEdit.AddListener([this](const std::string&) { SetCustomFilter(); });
}

void SetHillCreatorFilter::SetCustomFilter() {
    const auto* input = GetComponent<InputField>();
    if (!input) return;
    const std::string cleaned = Clean(input->GetText());
    // Length is judged after cleaning: "a b" becomes "ab" and is ignored, while an empty result
    // passes and clears the filter.
    if (cleaned.size() == 1 || cleaned.size() == 2) return;
    for (OnlineHillsManager* browser : GameObject::FindObjectsOfType<OnlineHillsManager>(true))
        browser->SetFilterCustom(cleaned);
}

std::string SetHillCreatorFilter::Clean(std::string_view typed) {
    std::string kept;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && (std::isalnum(byte) || c == '-')) kept += c;
    }
    return kept;
}
