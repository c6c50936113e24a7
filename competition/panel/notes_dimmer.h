// NotesDimmer: the row of the five judges' notes on the score panel. It fades the notes in one
// by one after the landing and then dims the lowest and the highest, the two that do not count;
// a tap hurries it to the end.
#pragma once

#include "competition/scoring/notes.h"
#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <array>

class NotesDimmer : public Component {
public:
    enum class NotesState { OFF = 0, ON = 1, DIMMED = 2 };
    static constexpr int NotesCount = 5;

    NotesState state = NotesState::OFF;
    std::array<GameObject*, NotesCount> notes_tr{};
    Notes notes;
    glm::vec4 on{0.9098039f, 0.9098039f, 0.9098039f, 1};
    glm::vec4 off{0.9098039f, 0.9098039f, 0.9098039f, 0};
    glm::vec4 dim{0.27058825f, 0.27058825f, 0.27058825f, 1};

    // The note objects are the first five children of `row`.
    void FindNotes(GameObject& row);
    // Writes each value with one decimal and hides all five.
    void SetNotes(const Notes& given);
    // Hidden for the panel's show-up, then one note after another, then the dimming.
    void NotesAnimation();
    void NotesAnimationSkip();
    void SetAll(glm::vec4 colour);
    void Dim();
    void SetColor(GameObject* note, glm::vec4 colour);

private:
    Routine NotesRoutine();
    Routine SmoothTransition(GameObject* note, glm::vec4 start, glm::vec4 end, float seconds);
};
