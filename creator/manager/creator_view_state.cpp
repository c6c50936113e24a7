/*
 * Keeps the creator's static view state in step with the stored view type. EnsureLoaded reads the
 * store once, and Reset arms it to read again.
 */
#include "creator/manager/creator_view_state.h"

#include "engine/store/store.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"

#include <algorithm>

void CreatorViewState::EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    CurrentCID = -1;
    CurrentHID = 0;
    cur_view = HCView::HILL;
    // Going through SetViewType also repairs the store: a stored 5 becomes 0 and is written back.
    SetViewType(Store::Current().GetInt(ViewTypeKey));
}

void CreatorViewState::SetViewType(int value) {
    // A stored value from another build of the game can be out of range: it reads as the hill alone.
    const int type = value >= 0 && value < ViewTypeCount ? value : 0;
    ViewType = static_cast<ViewTypeEnum>(type);
    Store::Current().SetInt(ViewTypeKey, type);
}

void CreatorViewState::SaveOpenVenue() {
    if (HillOpened::current_complex && CurrentCID != -1)
        HillLoaderXml::SaveCurrentComplexPass(*HillOpened::current_complex, CurrentCID);
}

void CreatorViewState::ResetCIDHID() {
    CurrentCID = -1;
    CurrentHID = 0;
}

void CreatorViewState::Reset() {
    // Only memory is reset; the stored view type survives for the next EnsureLoaded.
    loaded = false;
    CurrentCID = -1;
    CurrentHID = 0;
    ViewType = ViewTypeEnum::HILL;
    cur_view = HCView::HILL;
}
