// CreatorViewState: which venue, hill, screen and venue extent the creator edits. It outlives the
// creator scene because the venue loader, the cameras, the terrain and the back key read it; the
// creator controller exposes it as its own statics.
#pragma once

#include "creator/manager/hc_view.h"

struct CreatorViewState {
    // The stored setting that keeps the last chosen view type across runs.
    static constexpr const char* ViewTypeKey = "HC_CV";

    // -1 while the edited venue has not been stored yet.
    static inline int CurrentCID = -1;
    static inline int CurrentHID = 0;
    static inline ViewTypeEnum ViewType = ViewTypeEnum::HILL;
    static inline HCView cur_view = HCView::HILL;

    // Reads the stored view type the first time the creator's state is used after a reset.
    static void EnsureLoaded();
    // Chooses the view type and stores it.
    static void SetViewType(int value);
    static void ResetCIDHID();
    // Stores the open venue under CurrentCID; a venue not stored yet has no id to be saved under.
    static void SaveOpenVenue();
    // True exactly while the arrange screen is shown.
    static bool ArrangeMode() { return cur_view == HCView::TERRAIN_ARRANGE; }

    static void Reset();

private:
    static inline bool loaded = false;
};
