// DialogType: the seven kinds of dialog the dialog manager shows. The values are fixed: callers
// and stored hints pass them as numbers.
#pragma once

enum class DialogType {
    INFORMATION = 0,
    CONFIRMATION = 1,
    CONFIRMATION_SINGLE_BUTTON = 2,
    GOTOSHOP = 3,
    WAIT = 4,
    INPUT = 5,
    SELECTION = 6,
};
