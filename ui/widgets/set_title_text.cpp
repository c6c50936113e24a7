/*
 * Fills version and title labels once, when their components start. With version "1.2" the title
 * block shows "beta-v1.2" and the short label "b1.2".
 */
#include "ui/widgets/set_title_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"

#include <string>

namespace {

void SetLabel(GameObject& block, const char* name, const std::string& text) {
    GameObject* part = block.FindChild(name);
    // A block without this part, or a part without a Text, is skipped, so blocks may carry fewer
    // labels.
    if (Text* label = part ? part->GetComponent<Text>() : nullptr) label->SetText(text);
}

}  // namespace

void SetTitleText::Start() {
    SetLabel(GetGameObject(), "Title", GameTitle);
    SetLabel(GetGameObject(), "SubTitle", GameSubtitle);
    SetLabel(GetGameObject(), "Version", "beta-v" + GlobalVariables::GetGameVersion());
}

void SetTextS1::Start() {
    if (Text* label = GetGameObject().GetComponentInChildren<Text>())
        label->SetText('b' + GlobalVariables::GetGameVersion());
}
