// InputField: a one-line or multi-line text entry. A tap focuses it (caret at the end); typed text
// and the editing keys change it, raising the value-changed event once per keystroke; Return (on a
// single-line field), a tap elsewhere or code ends the edit and raises the end-edit event with the
// final text. The label shows the text (masked with '*' for passwords) and the placeholder shows
// while the text is empty; while focused a blinking caret and the selection are drawn over the
// label (its children "Caret" and "Selection"). Caret and selection count code points.
#pragma once

#include "engine/core/object.h"
#include "engine/platform/key_code.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

class Graphic;
class Text;
class UiImage;

enum class InputContentType { STANDARD, PASSWORD, INTEGER_NUMBER };

class InputField : public Selectable, public PointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    InputContentType contentType = InputContentType::STANDARD;
    int characterLimit = 0;  // 0: none
    bool multiLine = false;
    float caretWidth = 3;
    glm::vec4 caretColor{0.2f, 0.2f, 0.2f, 1};
    glm::vec4 selectionColor{0.66f, 0.81f, 1.0f, 0.6f};

    const std::string& GetText() const { return text; }
    // Raises value-changed when the text differs; the caret moves to the end.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    void SetTextComponent(Text* label);
    void SetPlaceholder(Graphic* graphic);
    Text* TextComponent() const;
    Graphic* Placeholder() const;

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    int CaretPosition() const { return caret; }
    // From 0 (before the first code point) to the text's length (after the last).
    void SetCaretPosition(int position);
    // Selected code points run from min(anchor, caret) to max(anchor, caret).
    int SelectionAnchor() const { return anchor; }
    void SelectAll();
    std::string SelectedText() const;

    // Editing, as the focused field receives it; the UI module feeds the keyboard here each frame.
    void ProcessText(std::string_view utf8);
    void ProcessKey(KeyCode key, bool shift, bool control);

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

    static InputField* Focused();
    static void ProcessFocusedKeys();

private:
    void Replace(std::u32string_view insert);
    void MoveCaret(int position, bool extend);
    void Changed();
    void RefreshLabel();
    void RefreshCaret();
    std::string Displayed(int codePoints) const;

    std::string text;
    int caret = 0;
    int anchor = 0;
    bool focused = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Ref<UiImage> caretImage;
    Ref<UiImage> selectionImage;
};
