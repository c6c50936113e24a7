// The settings rows' value texts, the bold last name word, and the login window's texts.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"
#include "ui/widgets/login_manager.h"
#include "ui/widgets/set_rich_text.h"
#include "ui/widgets/set_title_text.h"
#include "ui/widgets/switch_text.h"

#include <gtest/gtest.h>

namespace {

using T = SettingsType;

// Settings rows, names, the login window and the title block are small components that turn a
// value into text, so each is checked through the text it yields. Pure functions such as
// SwitchText::TextFor and SetRichText::Compose are called directly with tables of input. The
// others need an engine: a test builds the labels and fields by name, adds the component to the
// parent object and reads the labels afterwards.
TEST(SwitchTextTable, GivesEachRowsWords) {
    struct Case {
        T type;
        int value;
        const char* text;  // null: the row keeps its text
    };
    // The text is not always the value. Pixelation writes a plus on positive numbers only, the
    // cascades' value 2 reads 3, and flexibility shows its number as it is. A value past the end
    // of a list differs by row: background quality 3 gives no text at all, while the graphics
    // combination 9 gives question marks.
    const Case cases[] = {
        {T::MUSIC_ON, 1, "ON"},
        {T::CLOCK_UTC, 0, "OFF"},
        {T::CAMERA_PIXELATION, -2, "-2"},
        {T::CAMERA_PIXELATION, 0, "0"},
        {T::CAMERA_PIXELATION, 3, "+3"},
        {T::BACKGROUND_QUALITY, 2, "HIGH"},
        {T::BACKGROUND_QUALITY, 3, nullptr},
        {T::COMBO_GRA, 9, "???"},
        {T::COMBO_GRA, 6, "PC: ULTRA"},
        {T::CPU_DIFFICULTY, 1, "EASY\n(x0.5)"},
        {T::SHADOWS_CASCADES, 2, "3"},
        {T::RESOLUTION_SCALING, 0, "100%"},
        {T::LANGUAGE, 1, "POLISH (0.1 %)"},
        {T::DISTANCE_ROUNDING, 1, "~0.1: (98.6 m)"},
        {T::CAMERA_FLEXIBILITY, 7, "7"},
    };
    for (const Case& c : cases) {
        // An empty optional means that the row is to be left alone, which is different from an
        // empty string.
        const auto text = SwitchText::TextFor(c.type, c.value);
        if (c.text)
            EXPECT_EQ(text.value_or("<none>"), c.text) << static_cast<int>(c.type) << " " << c.value;
        else
            EXPECT_FALSE(text) << static_cast<int>(c.type) << " " << c.value;
    }
}

class SmallWidgetsTest : public EngineStoreTest {};

TEST_F(SmallWidgetsTest, ARowOutsideItsListKeepsItsTextAndTheDifficultyTakesTheSmallerFont) {
    UiNode row(GameObject::Create("Row"));
    row.Label("Value", "LOW");
    auto* text = row.Object()->AddComponent<SwitchText>();
    // Setting the field directly leaves the label at LOW, so the next call is the only one that
    // could change it.
    text->type = T::BACKGROUND_QUALITY;
    // The list ends at 2, so 3 yields no text and the label is not written.
    text->SetTextSpecial(3);
    EXPECT_EQ(row.Find("Value").Get<Text>()->GetText(), "LOW");
    // Stored before SetType, which is given only the type and shows the value held in the
    // settings.
    GlobalVariables::SetSettings(T::CPU_DIFFICULTY, 2);
    text->SetType(T::CPU_DIFFICULTY);
    EXPECT_EQ(row.Find("Value").Get<Text>()->GetText(), "NORMAL\n(x1.0)");
    EXPECT_EQ(row.Find("Value").Get<Text>()->fontSize, 38);
}

TEST(SetRichTextName, BoldsTheLastWordInUpperCase) {
    // A single word is returned untouched, even with its trailing space, and an empty name leaves
    // just the prefix. A double space between words comes out as one.
    EXPECT_EQ(SetRichText::Compose("red fox runs", ""), "red fox <b>RUNS</b>");
    EXPECT_EQ(SetRichText::Compose("solo ", ""), "solo ");
    EXPECT_EQ(SetRichText::Compose("ada  lovelace", "1. "), "1. ada <b>LOVELACE</b>");
    EXPECT_EQ(SetRichText::Compose("", "x"), "x");
}

TEST_F(SmallWidgetsTest, TheLoginWindowWordsItsResponses) {
    UiNode window(GameObject::Create("Login"));
    // The component is handed no pointers to these nodes, so they are built under their names
    // before it is added and runs its first frame.
    UiNode holder = window.Node("Holder");
    UiNode fields = holder.Node("Fields");
    fields.InputField("InputLogin", "LOGIN");
    fields.InputField("InputPassword (1)", "PASSWORD");
    fields.InputField("InputPassword (2)", "PASSWORD");
    holder.Label("Response", "");
    auto* login = window.Object()->AddComponent<LoginManager>();
    engine->RunFrame();
    // Both password fields are still empty and therefore equal, which counts as a match.
    EXPECT_TRUE(login->PasswordVerify());
    login->RefreshTxt(2);
    EXPECT_EQ(holder.Find("Response").Get<Text>()->GetText(), "PASSWORDS DOES NOT MATCH");
    // Code 9 has no wording, so the text of code 2 stays on the label.
    login->RefreshTxt(9);
    EXPECT_EQ(holder.Find("Response").Get<Text>()->GetText(), "PASSWORDS DOES NOT MATCH");
    login->TurnWindow(false);
    // Closing switches off the Holder node, which contains the fields and the response.
    EXPECT_FALSE(holder.Object()->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(SmallWidgetsTest, TheTitleBlockShowsTheGamesTitleAndVersion) {
    UiNode block(GameObject::Create("TitleBlock"));
    block.Label("Title", "");
    block.Label("SubTitle", "");
    block.Label("Version", "");
    block.Object()->AddComponent<SetTitleText>();
    engine->RunFrame();
    EXPECT_EQ(block.Find("Title").Get<Text>()->GetText(), SetTitleText::GameTitle);
    // The expected text is built from the current game version, so a new version number needs no
    // change here.
    EXPECT_EQ(block.Find("Version").Get<Text>()->GetText(), "beta-v" + GlobalVariables::GetGameVersion());
}

}  // namespace
