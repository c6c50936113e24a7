/*
 * Shows a profile name in an input field and, on each change, cleans the text and writes it into
 * the loaded profile. The active scene then decides what follows: the first-run screen shows or
 * hides its button by the length of the name, and other screens copy the name to their title.
 */
#include "profile/screen/set_user_name.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/startup/intro2.h"
#include "profile/screen/profile_title.h"

namespace {

bool OnFirstRunScreen() { return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::Intro2; }

// Letters, not bytes: a name of two accented letters is still too short.
size_t CharacterCount(const std::string& text) {
    // Skips UTF-8 continuation bytes, whose top two bits are 10: an accented letter of two bytes
    // counts once.
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void SetUserName::Start() {
    InputField* field = GetComponent<InputField>();
    if (!field) return;
    field->SetTextWithoutNotify(OnFirstRunScreen() ? ProfileLoaded::SJP_default.MSP.name
                                                   : ProfileLoaded::Get().MSP.name);
    field->onValueChanged.AddListener([this](const std::string&) { SetUserNameText(); });
}

void SetUserName::SetUserNameText() {
    InputField* field = GetComponent<InputField>();
    if (!field) return;
    const std::string name =
        CommonFunctions::CleanString(field->GetText(), CommonFunctions::StringCleanType::ONLY_CUT_SPECIAL);
    // The cleaned name is stored at every change, even when it is too short for the button; the
    // field's own text is not rewritten here.
    ProfileLoaded::Get().MSP.name = name;
    if (OnFirstRunScreen()) {
        // Three characters are enough: "Ann" shows the button, "Al" hides it.
        if (CharacterCount(name) > 2)
            Intro2::ShowButton();
        else
            Intro2::HideButton();
        return;
    }
    if (GameObject* title = ProfileTitle::Part("MainTitle"))
        if (Text* label = title->GetComponent<Text>()) label->SetText(name);
}

void SetMyNameHere::Start() {
    if (Text* label = GetComponent<Text>()) label->SetText(ProfileLoaded::SJP_default.MSP.name);
}
