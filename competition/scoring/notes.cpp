/*
 * Builds a jump's notes and marks the two that are dropped. Both constructors end in SettleNotes,
 * whose marks GetIndex and CountedSum read, so a value changed later needs SettleNotes again.
 */
#include "competition/scoring/notes.h"

#include "foundation/helpers/common_functions.h"

#include <algorithm>

Notes::Notes(const std::vector<float>& values) {
    for (float v : values) notes.emplace_back(v);
    SettleNotes();
}

Notes::Notes(int) : notes(5) { SettleNotes(); }

void Notes::SettleNotes() {
    // The search below starts from notes 0 and 1, so it needs two; a single note keeps its type.
    if (notes.size() < 2) return;
    for (Note& n : notes) n.type = NoteType::COUNT;
    std::vector<std::pair<float, int>> order;
    for (int i = 0; i < static_cast<int>(notes.size()); ++i)
        order.emplace_back(CommonFunctions::RandomRange(0.0f, 1.0f), i);
    std::sort(order.begin(), order.end());
    int lowest = 0;
    int highest = 1;
    // For 18, 17, 17, 19, 18 the random order decides which 17 is dropped; the 19 goes too, and 53
    // is counted.
    for (const auto& [key, i] : order) {
        if (notes[i].value < notes[lowest].value) lowest = i;
        if (notes[i].value > notes[highest].value) highest = i;
    }
    // A strictly lower or higher note moves the marks, so they land on two different notes even
    // when all notes are equal.
    notes[lowest].type = NoteType::MIN;
    notes[highest].type = NoteType::MAX;
}

int Notes::GetIndex(NoteType type) const {
    for (int i = 0; i < static_cast<int>(notes.size()); ++i)
        if (notes[i].type == type) return i;
    return 0;
}

float Notes::CountedSum() const {
    float sum = 0;
    for (const Note& n : notes)
        if (n.type == NoteType::COUNT) sum += n.value;
    return sum;
}
