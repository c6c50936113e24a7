/*
 * Runs the reveal of the judges' notes as coroutines that change label colours, with transparency
 * as the hidden state. SetNotes writes the values and hides them, NotesAnimation plays the timed
 * sequence, and NotesAnimationSkip jumps to its end. Both ways finish in Dim, and the shared state
 * tells a skip whether there is anything left to hurry.
 */
#include "competition/panel/notes_dimmer.h"

#include "competition/panel/score_panel_texts.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace {

// From the start, the notes begin to fade in at 1.75, 1.85, 1.95, 2.05 and 2.15 s, and the dimming
// begins at 2.75 s.
constexpr double HiddenWhileShowingUp = 1.75;
constexpr float FadeInSeconds = 0.3f;
constexpr double BetweenNotes = 0.1;
// Together with BetweenNotes this must outlast FadeInSeconds, or the last fade-in and the dimming
// would colour the same label at once.
constexpr double BeforeDimming = 0.5;
constexpr float DimSeconds = 0.2f;

// Compares the squared distance, so tiny float differences still count as equal.
bool Same(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Text* LabelOf(GameObject* note) { return note ? note->GetComponentInChildren<Text>(true) : nullptr; }

}  // namespace

void NotesDimmer::FindNotes(GameObject& row) {
    for (int i = 0; i < NotesCount; ++i) {
        Transform* child = row.transform.GetChild(static_cast<size_t>(i));
        // A row with fewer children leaves null entries, which the colour and text steps skip.
        notes_tr[i] = child ? &child->Owner() : nullptr;
    }
}

void NotesDimmer::SetNotes(const Notes& given) {
    notes = given;
    for (int i = 0; i < NotesCount && i < static_cast<int>(notes.notes.size()); ++i)
        if (Text* label = LabelOf(notes_tr[i])) label->SetText(ScorePanelTexts::Note(notes.notes[i].value, false));
    SetAll(off);
}

void NotesDimmer::NotesAnimation() {
    // Ends a run still going, so that two sequences never colour the same notes.
    StopAllCoroutines();
    StartCoroutine(NotesRoutine());
}

Routine NotesDimmer::NotesRoutine() {
    SetAll(off);
    co_await WaitForSecondsRealtime(HiddenWhileShowingUp);
    for (GameObject* note : notes_tr) {
        // Started without waiting for its end: a fade lasts 0.3 s and the next begins after 0.1 s,
        // so they overlap.
        StartCoroutine(SmoothTransition(note, off, on, FadeInSeconds));
        co_await WaitForSecondsRealtime(BetweenNotes);
    }
    co_await WaitForSecondsRealtime(BeforeDimming);
    Dim();
}

void NotesDimmer::NotesAnimationSkip() {
    // Dim sets DIMMED as it starts, so a second tap leaves the running dimming alone.
    if (state == NotesState::DIMMED) return;
    StopAllCoroutines();
    SetAll(on);
    Dim();
}

void NotesDimmer::SetAll(glm::vec4 colour) {
    // A colour that is neither on nor off leaves the state unchanged.
    if (Same(colour, on))
        state = NotesState::ON;
    else if (Same(colour, off))
        state = NotesState::OFF;
    for (GameObject* note : notes_tr) SetColor(note, colour);
}

void NotesDimmer::Dim() {
    state = NotesState::DIMMED;
    if (notes.notes.empty()) return;
    for (NoteType dropped : {NoteType::MIN, NoteType::MAX}) {
        const int index = notes.GetIndex(dropped);
        // The fade starts from on, so the notes must be fully shown before Dim is called.
        if (index < NotesCount) StartCoroutine(SmoothTransition(notes_tr[index], on, dim, DimSeconds));
    }
}

void NotesDimmer::SetColor(GameObject* note, glm::vec4 colour) {
    if (Text* label = LabelOf(note)) label->SetColor(colour);
}

Routine NotesDimmer::SmoothTransition(GameObject* note, glm::vec4 start, glm::vec4 end, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
        SetColor(note, glm::mix(start, end, std::clamp(elapsed / seconds, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    // The loop ends before the mix reaches 1, so the end colour is set here. With frames of 0.1 s
    // over 0.2 s the mix is 0, then 0.5, then this line. A length of 0 skips the loop and its
    // division.
    SetColor(note, end);
}
