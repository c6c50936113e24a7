/*
 * Drives an input field by two routes: touches, keys and text that reach it through engine frames,
 * and direct calls to its editing methods, which need no frame. The fixture builds one 800 x 120
 * field in the middle of the canvas and records what its two events report in shared lists, so a
 * test can compare the text and the order of the notifications. The editing tests focus the field
 * first, by a tap or by ActivateInputField. Later checks in a test build on the text and caret
 * that earlier ones left.
 */
#include "ui_test_support.h"

#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace {

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        canvas = UiNode::Canvas("CanvasDialog");
        field = canvas.InputField("InputField", "LIST NAME").Size(800, 120).Get<InputField>();
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        Frame();
    }
    // The engine outlives this fixture's lists, and tearing it down ends a focused edit, so the
    // recording listeners must go first.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        Frame();
    }
    // The key goes down in one frame and up in the next, so a second Press of the same key is a
    // new keystroke and not a held one.
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        Frame();
        Input::InjectKey(key, false);
        Frame();
    }
    std::string Shown() const { return field->TextComponent()->GetText(); }

    UiNode canvas{nullptr};
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TapFocusesThenEveryKeystrokeRaisesValueChangedAndReturnEndsTheEdit) {
    EXPECT_TRUE(field->Placeholder()->Enabled());
    // On the 1080 x 1920 screen the field covers x 140 to 940 and y 900 to 1020, so this point
    // hits it, while a tap at y 200 misses it.
    Tap({540, 960});
    ASSERT_TRUE(field->IsFocused());
    Type("a");
    Type("b");
    Type("c");
    Press(KeyCode::BACKSPACE);
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "ab"}));
    EXPECT_FALSE(field->Placeholder()->Enabled());
    EXPECT_EQ(Shown(), "ab");
    Press(KeyCode::RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    // Unfocused, typing changes nothing.
    Type("x");
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEdit) {
    Tap({540, 960});
    Type("KOWALSKI");
    Tap({540, 200});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"KOWALSKI"}));
}

TEST_F(InputFieldTest, CaretAndSelectionEditing) {
    field->ActivateInputField();
    field->ProcessText("SKI JUMP");
    // The first flag extends the selection, as shift does, and the second makes A select
    // everything, as control does.
    field->ProcessKey(KeyCode::HOME, false, false);
    field->ProcessKey(KeyCode::RIGHT_ARROW, true, false);
    field->ProcessKey(KeyCode::RIGHT_ARROW, true, false);
    field->ProcessKey(KeyCode::RIGHT_ARROW, true, false);
    EXPECT_EQ(field->SelectedText(), "SKI");
    field->ProcessText("FLY");
    EXPECT_EQ(field->GetText(), "FLY JUMP");
    EXPECT_EQ(field->CaretPosition(), 3);
    field->ProcessKey(KeyCode::DELETE, false, false);
    EXPECT_EQ(field->GetText(), "FLYJUMP");
    field->ProcessKey(KeyCode::END, false, false);
    field->ProcessKey(KeyCode::LEFT_ARROW, false, false);
    // END and one step left put the caret between M and P, and a letter outside ASCII must go in
    // there as one character.
    field->ProcessText("é");
    EXPECT_EQ(field->GetText(), "FLYJUMéP");
    field->ProcessKey(KeyCode::A, false, true);
    field->ProcessKey(KeyCode::BACKSPACE, false, false);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(changes.back(), "");
}

TEST_F(InputFieldTest, PasswordLimitAndNumbers) {
    field->contentType = InputContentType::PASSWORD;
    field->characterLimit = 5;
    field->ActivateInputField();
    field->ProcessText("secret!");
    EXPECT_EQ(field->GetText(), "secre");
    EXPECT_EQ(Shown(), "*****");

    field->contentType = InputContentType::INTEGER_NUMBER;
    // Zero lifts the limit; it does not forbid input.
    field->characterLimit = 0;
    field->SetText("");
    // The letter and the second minus are dropped, since a minus is taken only at the start.
    field->ProcessText("-12a3-4");
    EXPECT_EQ(field->GetText(), "-1234");
    // SetText notifies; the silent form does not, and an unchanged text is no change.
    const size_t before = changes.size();
    // The silent write comes first so that the notifying call finds the same text and has nothing
    // to report.
    field->SetTextWithoutNotify("7");
    field->SetText("7");
    EXPECT_EQ(changes.size(), before);
}

TEST_F(InputFieldTest, CaretFollowsTheTextAndSelectionIsDrawnWhileFocused) {
    // There is no caret until the field is first focused, so its node can be looked up only after
    // the tap.
    EXPECT_EQ(canvas.Find("InputField/Text Area/Text/Caret").Object(), nullptr);
    Tap({540, 960});
    Frame();
    UiNode caret = canvas.Find("InputField/Text Area/Text/Caret");
    UiNode selection = canvas.Find("InputField/Text Area/Text/Selection");
    ASSERT_TRUE(caret.Valid() && selection.Valid());
    const float emptyX = caret.Rect().GetWorldCorners()[0].x;
    Type("WWW");
    const float typedX = caret.Rect().GetWorldCorners()[0].x;
    EXPECT_GT(typedX, emptyX + 60);
    // An unused selection is hidden by a scale of 0; its node stays in place and can be checked at
    // any time.
    EXPECT_EQ(selection.Object()->transform.LocalScale().x, 0);
    field->SelectAll();
    Frame();
    EXPECT_EQ(selection.Object()->transform.LocalScale().x, 1);
    // The highlight reaches from the caret's place in the empty field to its place after the last
    // W.
    EXPECT_NEAR(selection.Rect().Size().x, typedX - emptyX, 3);
    Press(KeyCode::RETURN);
    EXPECT_EQ(caret.Object()->transform.LocalScale().x, 0);
}

TEST_F(InputFieldTest, NonInteractableFieldCannotBeFocused) {
    field->SetInteractable(false);
    Tap({540, 960});
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
