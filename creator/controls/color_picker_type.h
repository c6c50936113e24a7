// ColorPickerType: the colours a colour cell of the creator stands for. The list-element kinds
// (fences, side shapes, in-run stairs) take the element's index with them; the creator
// controller maps each to its field of the open venue.
#pragma once

enum class ColorPickerType {
    IN_RUN = 0,
    COLUMN1 = 1,
    COLUMN2 = 2,
    INRUN_FENCE = 3,
    SLOPE_FENCE = 4,
    SIDE_SHAPE = 5,
    INRUN_TRACK = 6,
    INRUN_STAIRS = 7,
    // The slope stairs cell's kind; the venue holds no colour of its own for it.
    SLOPE_STAIRS = 8,
    BACKGROUND_0 = 9,
    BACKGROUND_1 = 10,
    BACKGROUND_2 = 11,
    BACKGROUND_3 = 12,
    BACKGROUND_4 = 13,
    INDI0 = 14,
    INDI1 = 15,
    INDI2 = 16,
    INDI3 = 17,
    INDI4 = 18,
    INDI5 = 19,
    INDIT0 = 20,
    INDIT1 = 21,
    INDIT2 = 22,
    INDIT3 = 23,
    INDIT4 = 24,
    INDIT5 = 25,
    LINES0 = 26,
    LINES1 = 27,
    LINES2 = 28,
    LINES3 = 29,
    LINES4 = 30,
    LINES5 = 31
};
