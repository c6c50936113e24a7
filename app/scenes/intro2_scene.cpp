#include "app/scenes/intro_canvas.h"
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/startup/intro2.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "profile/screen/set_user_name.h"
#include "ui/pickers/select_menu.h"
#include "ui/widgets/screen_header.h"

#include <array>

namespace {

// The difficulty options in the order the start-up maps them: the computer field's strength and
// whether the own jumper gets the easy mode's help.
constexpr std::array<const char*, 4> Difficulties = {"BEGINNER", "CASUAL", "NORMAL", "EXPERT"};
constexpr float Row = 150;

// Centred in portrait; in landscape both columns hang from the same line below the top edge.
UiNode Column(UiNode parent, const char* name, float anchorX, float width, bool landscape) {
    UiNode column = parent.VerticalList(name, ScreenHeader::Gap).Size(width, 0);
    if (landscape)
        column.Anchor({anchorX, 1}).Pivot({0.5f, 1}).Position(0, -2 * ScreenHeader::Margin);
    else
        column.Anchor({anchorX, 0.5f});
    column.Get<VerticalLayoutGroup>()->fitContent = true;
    return column;
}

// The prompt a new player sees before the first jump: a name, a difficulty and the way on, which
// shows once the name is long enough. One column in portrait; name and choice side by side in
// landscape.
void BuildPrompt() {
    const ScreenPalette palette;
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = UiNode::OrientedCanvas("CanvasIntro", 90, !landscape);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    UiNode prompt = canvas.Node("NamePrompt").Stretch();
    prompt.Image("Background", palette.background).Stretch();
    const float width = landscape ? 840 : 1080 - 2 * ScreenHeader::Margin;
    UiNode left = Column(prompt, "Column", landscape ? 0.27f : 0.5f, width, landscape);
    UiNode right = landscape ? Column(prompt, "Choice", 0.73f, width, landscape) : left;

    UiNode title = left.Label("Title", "WELCOME TO THE HILL", 64).Size(width, Row).Color(palette.text);
    title.Get<Text>()->font = Font::Bold();
    left.Label("NameCaption", "WHAT IS YOUR NAME?", 44).Size(width, 90).Color(palette.text);
    left.InputField("InputName", "YOUR NAME", 48).Size(width, 130).Object()->AddComponent<SetUserName>();

    right.Label("DifficultyCaption", "HOW STRONG ARE YOUR RIVALS?", 44).Size(width, 90).Color(palette.text);
    UiNode choices = right.VerticalList("Difficulty", ScreenHeader::Gap).Size(width, 0);
    choices.Get<VerticalLayoutGroup>()->fitContent = true;
    for (size_t i = 0; i < Difficulties.size(); ++i) {
        UiNode option = choices.Button("Option " + std::to_string(i), Difficulties[i], palette.secondary, 44);
        option.Size(width, 130).Find("Text").Color(palette.text);
        // The radio group paints the chosen option green and the others in this secondary grey.
        option.Object()->AddComponent<RequireTheming>()->type = ThemingColorType::SECONDARY;
        option.Get<Button>()->onClick.AddPersistentListener([i] {
            if (Intro2* intro = GameObject::FindObjectOfType<Intro2>()) intro->difficultyChoice = static_cast<int>(i);
        });
    }
    // Nothing is chosen at first; a player who chooses nothing plays NORMAL.
    choices.Object()->AddComponent<SelectMenu>();

    UiNode advance = right.Button("AdvanceIntroButton", "<b>LET'S JUMP</b>", palette.accent, 52).Size(width, 160);
    advance.Find("Text").Color(palette.onAccent);
    advance.Get<Button>()->onClick.AddPersistentListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
}

}  // namespace

void BuildIntro2Scene(Scene& scene) {
    BuildCanvasInit();
    BuildManagers(scene);
    // The start-up hides the prompt as it wakes, so the prompt comes first.
    BuildPrompt();
    GameObject::Create("Intro")->AddComponent<Intro2>();
}
