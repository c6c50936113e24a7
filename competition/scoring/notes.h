// Note and Notes: the five judges' style notes of one jump. Building them marks one lowest note
// MIN and one highest note MAX; the other three are COUNT and make the style points. The judges,
// the points, the score panel and the match protocol use them.
#pragma once

#include <vector>

enum class NoteType { MIN = 0, MAX = 1, COUNT = 2 };

struct Note {
    float value = 0;
    NoteType type = NoteType::COUNT;

    Note() = default;
    explicit Note(float v) : value(v) {}
    void ChangeType(NoteType t) { type = t; }
};

struct Notes {
    std::vector<Note> notes;

    Notes() = default;
    explicit Notes(const std::vector<float>& values);
    // Five notes of 0 (a jump that gets no style).
    explicit Notes(int);

    // Marks one lowest note MIN and one highest note MAX, visiting the notes in a random order so
    // that among equal notes no judge is always the one dropped.
    void SettleNotes();
    // The index of the first note of that type; 0 when there is none.
    int GetIndex(NoteType type) const;
    // The sum of the notes that count (the three middle ones).
    float CountedSum() const;
};
