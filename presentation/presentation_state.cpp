#include "presentation/presentation_state.h"

void ResetPresentationState() {}
