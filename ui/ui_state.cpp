#include "ui/ui_state.h"

#include "ui/navigation/navigation.h"
#include "ui/pickers/swipe_fields.h"

void ResetUiState() {
    Navigation::Reset();
    SwipeFields::Reset();
}
