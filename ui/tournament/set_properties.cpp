/*
 * Runs once at start: the object's own name picks a stored text, which goes to the first Text
 * found in it or below it, and a text of one character or none scales a node to zero instead.
 */
#include "ui/tournament/set_properties.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"

namespace {

// One character is what an unset text of the server's data comes as.
bool Sent(const std::string& text) { return text.size() > 1; }

}  // namespace

void SetProperties::Start() {
    GameObject& self = GetGameObject();
    Text* label = self.GetComponentInChildren<Text>(true);
    if (self.Name() == "KvrCupTimerange") {
        const std::string range = Store::Current().GetString(TimerangeKey, "");
        if (Sent(range)) {
            if (label) label->SetText(range);
        } else if (GameObject* parent = self.Parent()) {
            // The parent is scaled away with everything it holds, while missing prizes hide just
            // their own object.
            UiNode(parent).Scale(0);
        }
    } else if (self.Name() == "KvrCupPrizes") {
        const std::string prizes = Store::Current().GetString(PrizesKey, "");
        if (!Sent(prizes))
            UiNode(&self).Scale(0);
        else if (label)
            label->SetText("<voffset=-7><size=68><sprite=0></voffset><size=38> " + prizes);
    }
}
