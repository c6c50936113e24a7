/*
 * Checks two components that sit on an input field and react when an edit ends. EndEdit() imitates
 * the end of typing, so no touch or keyboard is involved.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"
#include "ui/buttons/input_field_listener.h"
#include "ui/buttons/input_field_manager.h"

#include <string>
#include <vector>

namespace {

class InputFieldWrapperTest : public UiTest {
protected:
    InputFieldWrapperTest() {
        field = UiNode::Canvas("Canvas").InputField("Name", "NAME");
        field.Get<InputField>()->SetText("ADAM");
        Frame();
    }
    // The text is set before the event fires, so the field and the event's argument agree.
    void EndEdit(const std::string& text) {
        field.Get<InputField>()->SetText(text);
        field.Get<InputField>()->onEndEdit.Invoke(text);
    }

    UiNode field{nullptr};
};

TEST_F(InputFieldWrapperTest, TheListenerRunsOnlyWhenAnEditChangedTheText) {
    int runs = 0;
    field.Object()->AddComponent<InputFieldListener>()->AddListener([&] { ++runs; });
    EndEdit("ADAM");
    EXPECT_EQ(runs, 0);
    EndEdit("PIOTR");
    // Counts as a change because the previous edit left "PIOTR"; comparing with the text at the
    // start would give one run, not two.
    EndEdit("ADAM");
    EXPECT_EQ(runs, 2);
}

TEST_F(InputFieldWrapperTest, TheManagerShowsItsHintAndKeepsOnlyTheLastAction) {
    std::vector<std::string> first, second;
    auto* manager = field.Object()->AddComponent<InputFieldManager>();
    manager->SetProperties("FIRST HINT", [&](const std::string& text) { first.push_back(text); });
    manager->SetProperties("HILL NAME", [&](const std::string& text) { second.push_back(text); });
    EndEdit("ADAM");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"ADAM"});
    EXPECT_EQ(field.Find("Text Area/Placeholder").Get<Text>()->GetText(), "HILL NAME");
}

}  // namespace
