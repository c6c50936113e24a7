/*
 * Edits UTF-8 text between an anchor and a caret, both counted in code points, and keeps the
 * label, placeholder, caret and selection images in step with it. Keys run from ProcessFocusedKeys
 * through ProcessText and ProcessKey to Replace, which filters the input and reports through
 * Changed. Focus is recorded both in the field's own flag and in the event system, and the two are
 * set and cleared together. LateUpdate ends the edit once another object is selected, then redraws
 * the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/rich_text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"

#include <algorithm>

namespace {
// Counts code points, not bytes: "é" takes two bytes but counts as one.
int Length(const std::string& utf8) { return int(DecodeUtf8(utf8).size()); }
}  // namespace

InputField* InputField::Focused() {
    UiModule* ui = UiModule::Find();
    InputField* f = ui ? ui->Events().FocusedField() : nullptr;
    // The event system's record alone is not enough: a field that has already cleared its own flag
    // does not count as focused.
    return f && f->focused ? f : nullptr;
}

void InputField::SetTextComponent(Text* label) {
    textComponent = label;
    RefreshLabel();
}
void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder = graphic;
    RefreshLabel();
}
Text* InputField::TextComponent() const { return textComponent.Get(); }
Graphic* InputField::Placeholder() const { return placeholder.Get(); }

void InputField::SetText(std::string value) {
    if (value == text) return;
    SetTextWithoutNotify(std::move(value));
    Changed();
}

void InputField::SetTextWithoutNotify(std::string value) {
    std::u32string code = DecodeUtf8(value);
    // Cutting the decoded text keeps a multi-byte character from being split.
    if (characterLimit > 0 && int(code.size()) > characterLimit) code.resize(size_t(characterLimit));
    text = EncodeUtf8(code);
    caret = anchor = int(code.size());
    RefreshLabel();
}

void InputField::SetCaretPosition(int position) {
    SKIJUMP_ASSERT(position >= 0 && position <= Length(text));
    MoveCaret(position, false);
}

void InputField::MoveCaret(int position, bool extend) {
    // The clamp lets the arrow keys pass caret - 1 or caret + 1 at either end of the text. With
    // extend the anchor stays put, so the range between the two becomes the selection.
    caret = std::clamp(position, 0, Length(text));
    if (!extend) anchor = caret;
}

void InputField::SelectAll() {
    anchor = 0;
    caret = Length(text);
}

std::string InputField::SelectedText() const {
    const std::u32string code = DecodeUtf8(text);
    const int from = std::min(anchor, caret), to = std::max(anchor, caret);
    // Both ends must lie within the text, as substr throws when the start is past the end. This
    // holds because each change of the text also resets caret and anchor.
    return EncodeUtf8(std::u32string_view(code).substr(size_t(from), size_t(to - from)));
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // The other field ends its edit first, so its end-edit event is raised before this one takes
    // the focus.
    if (InputField* other = Focused(); other && other != this) other->DeactivateInputField();
    // Activating a field that is already focused keeps its caret and selection.
    if (!focused) {
        focused = true;
        MoveCaret(Length(text), false);
    }
    EventSystem& events = UiModule::Get().Events();
    events.SetFocusedField(this);
    // LateUpdate ends the edit when the selected object is not this one, so focus without
    // selection would last only until then.
    events.SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event is raised, so a handler that deactivates the field again returns
    // early and end-edit is raised once per edit.
    focused = false;
    // The record is cleared only while it names this field, so another field's focus is left
    // alone.
    if (UiModule* ui = UiModule::Find(); ui && ui->Events().FocusedField() == this)
        ui->Events().SetFocusedField(nullptr);
    anchor = caret;
    onEndEdit.Invoke(text);
}

// Puts the accepted characters in place of the selection, or at the caret when there is none. An
// empty insert over a selection deletes it, which is how Backspace and Delete work.
void InputField::Replace(std::u32string_view insert) {
    std::u32string code = DecodeUtf8(text);
    const int from = std::min(anchor, caret), to = std::max(anchor, caret);
    std::u32string accepted;
    for (char32_t c : insert) {
        if (c == U'\n' && !multiLine) continue;
        if (c < 0x20 && c != U'\n') continue;
        if (contentType == InputContentType::INTEGER_NUMBER) {
            // A minus is accepted only as the very first character and only once: typed at the
            // start of "12" it gives "-12", but at the start of "-12" it is dropped.
            const bool sign = c == U'-' && from == 0 && accepted.empty() && (code.empty() || code[0] != U'-');
            if (!(c >= U'0' && c <= U'9') && !sign) continue;
        }
        accepted.push_back(c);
    }
    if (characterLimit > 0) {
        // The selected characters are about to go, so they count as room: with a limit of 5,
        // "hello" and two characters selected, 5 - (5 - 2) = 2 may come in. Room can be negative
        // when the limit was lowered under an existing text.
        const int room = characterLimit - (int(code.size()) - (to - from));
        if (room < int(accepted.size())) accepted.resize(size_t(std::max(room, 0)));
    }
    // Nothing to insert and nothing to delete, so no value-changed event is raised.
    if (accepted.empty() && from == to) return;
    code.replace(size_t(from), size_t(to - from), accepted);
    text = EncodeUtf8(code);
    caret = anchor = from + int(accepted.size());
    Changed();
}

void InputField::ProcessText(std::string_view utf8) {
    if (!focused || utf8.empty()) return;
    Replace(DecodeUtf8(utf8));
}

void InputField::ProcessKey(KeyCode key, bool shift, bool control) {
    if (!focused) return;
    const int length = Length(text);
    switch (key) {
    case KeyCode::BACKSPACE:
        // Without a selection the character before the caret is selected, then deleted: in "abc"
        // with the caret at 3 the anchor goes to 2 and "c" is removed. At 0 the range stays empty
        // and Replace does nothing.
        if (anchor == caret && caret > 0) anchor = caret - 1;
        Replace(U"");
        break;
    case KeyCode::DELETE:
        if (anchor == caret && caret < length) anchor = caret + 1;
        Replace(U"");
        break;
    // Without shift, an arrow collapses a selection to its edge instead of stepping: with anchor 1
    // and caret 4, left goes to 1 and right to 4.
    case KeyCode::LEFT_ARROW: MoveCaret(anchor != caret && !shift ? std::min(anchor, caret) : caret - 1, shift); break;
    case KeyCode::RIGHT_ARROW: MoveCaret(anchor != caret && !shift ? std::max(anchor, caret) : caret + 1, shift); break;
    case KeyCode::HOME: MoveCaret(0, shift); break;
    case KeyCode::END: MoveCaret(length, shift); break;
    case KeyCode::A:
        if (control) SelectAll();
        break;
    case KeyCode::RETURN:
    case KeyCode::KEYPAD_ENTER:
        if (multiLine)
            Replace(U"\n");
        else
            DeactivateInputField();
        break;
    default: break;
    }
}

void InputField::Changed() {
    // The label is refreshed first, so handlers find it already showing the new text.
    RefreshLabel();
    onValueChanged.Invoke(text);
}

std::string InputField::Displayed(int codePoints) const {
    // One star per code point, so a prefix measured for the caret lines up with the masked label.
    if (contentType == InputContentType::PASSWORD) return std::string(size_t(codePoints), '*');
    const std::u32string code = DecodeUtf8(text);
    return EncodeUtf8(std::u32string_view(code).substr(0, size_t(std::clamp(codePoints, 0, int(code.size())))));
}

void InputField::RefreshLabel() {
    if (Text* label = textComponent.Get()) {
        label->SetText(Displayed(Length(text)));
        // Markup typed by the user is shown as plain characters.
        label->richText = false;
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::Start() {
    Selectable::Start();
    RefreshLabel();
}

void InputField::LateUpdate() {
    // A press on anything else ends the edit, as a tap outside a phone's text box does.
    if (focused)
        if (UiModule* ui = UiModule::Find(); ui && ui->Events().CurrentSelected() != &GetGameObject())
            DeactivateInputField();
    RefreshCaret();
}

void InputField::RefreshCaret() {
    Text* label = textComponent.Get();
    // The images are made on first focus. Once they exist, an unfocused field still goes on, as
    // this is where they get hidden.
    if (!label || (!focused && !caretImage)) return;
    auto part = [&](Ref<UiImage>& ref, const char* name, glm::vec4 color) {
        if (!ref) {
            GameObject* object = GameObject::Create(name, &label->GetGameObject());
            object->AddComponent<RectTransform>();
            UiImage* image = object->AddComponent<UiImage>();
            // The images lie over the label and must not take the presses meant for the field.
            image->raycastTarget = false;
            ref = image;
        }
        ref->SetColor(color);
        return &ref->Rect();
    };
    const bool blinkOn = std::fmod(Time::UnscaledTime(), 1.0) < 0.5;
    RectTransform* caretRect = part(caretImage, "Caret", caretColor);
    RectTransform* selectionRect = part(selectionImage, "Selection", selectionColor);
    // Hidden the toolkit's own way, by scale 0.
    caretImage->GetTransform().SetLocalScale(glm::vec3(focused && blinkOn && anchor == caret ? 1.0f : 0.0f));
    selectionImage->GetTransform().SetLocalScale(glm::vec3(focused && anchor != caret ? 1.0f : 0.0f));
    if (!focused) return;

    TextSettings settings = label->Settings();
    // Measured as the label is drawn, without markup; otherwise the caret would drift from the
    // glyphs.
    settings.richText = false;
    const float lineHeight = LayoutText("X", settings).size.y;
    const TextBlock whole = LayoutText(Displayed(Length(text)), settings);
    const float box = label->Rect().Size().x;
    auto place = [&](int codePoints) {
        const TextBlock prefix = LayoutText(Displayed(codePoints), settings);
        const float lineWidth = prefix.lines.empty() ? 0 : prefix.lines.back().width;
        // Alignment depends on the whole line, not on the part before the caret. In a box 200
        // wide, a centred line of 100 starts at 50, so a prefix of 40 puts the caret at 90.
        const float fullWidth =
            whole.lines.empty() ? 0 : whole.lines[std::min(prefix.lines.size(), whole.lines.size()) - 1].width;
        const int column = int(label->alignment) % 3;
        const float start = column == 0 ? 0 : column == 1 ? (box - fullWidth) * 0.5f : box - fullWidth;
        return glm::vec2(start + lineWidth, float(std::max<size_t>(prefix.lines.size(), 1) - 1) * lineHeight);
    };
    // Lines hang from the label's top, or sit centred in a single-line field.
    const int row = int(label->alignment) / 3;
    const float blockTop = row == 0   ? 0
                           : row == 1 ? (label->Rect().Size().y - whole.size.y) * 0.5f
                                      : label->Rect().Size().y - whole.size.y;
    auto put = [&](RectTransform* rect, float x0, float x1, float lineFromTop) {
        // With anchors and pivot at the upper left, the position is an offset from the label's top
        // left corner; y is negated because it grows upwards.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({std::max(x1 - x0, caretWidth), lineHeight});
        rect->SetAnchoredPosition({x0, -(blockTop + lineFromTop)});
    };
    const glm::vec2 at = place(caret);
    put(caretRect, at.x - caretWidth * 0.5f, at.x + caretWidth * 0.5f, at.y);
    if (anchor != caret) {
        const glm::vec2 from = place(std::min(anchor, caret));
        const glm::vec2 to = place(std::max(anchor, caret));
        put(selectionRect, from.x, from.y == to.y ? to.x : box, from.y);
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit like any other way, with the end-edit event.
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::ProcessFocusedKeys() {
    InputField* field = Focused();
    if (!field) return;
    field->ProcessText(Input::InputString());
    const bool shift = Input::GetKey(KeyCode::LEFT_SHIFT) || Input::GetKey(KeyCode::RIGHT_SHIFT);
    const bool control = Input::GetKey(KeyCode::LEFT_CONTROL) || Input::GetKey(KeyCode::RIGHT_CONTROL);
    // Focus is checked again for each key, because Return or a value-changed handler may end the
    // edit or move the focus; the remaining keys are then dropped.
    for (KeyCode key : {KeyCode::BACKSPACE, KeyCode::DELETE, KeyCode::LEFT_ARROW, KeyCode::RIGHT_ARROW, KeyCode::HOME,
                        KeyCode::END, KeyCode::A, KeyCode::RETURN, KeyCode::KEYPAD_ENTER})
        if (Input::GetKeyDown(key) && Focused() == field) field->ProcessKey(key, shift, control);
}
