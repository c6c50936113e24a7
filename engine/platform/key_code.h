// KeyCode: the keyboard keys the game reads (letters, digits, arrows, modifiers and the editing
// keys of input fields). The phone's back button arrives as ESCAPE.
#pragma once

enum class KeyCode {
    NONE,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    ALPHA0, ALPHA1, ALPHA2, ALPHA3, ALPHA4, ALPHA5, ALPHA6, ALPHA7, ALPHA8, ALPHA9,
    UP_ARROW, DOWN_ARROW, LEFT_ARROW, RIGHT_ARROW,
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT,
    ESCAPE, RETURN, KEYPAD_ENTER, BACKSPACE, DELETE, TAB, SPACE, HOME, END,
    COUNT
};
