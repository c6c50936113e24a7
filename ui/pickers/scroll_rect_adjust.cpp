/*
 * Moves a strip of pages sideways and brings it to rest on one of them. Pointer events only record
 * the drag state; Update does the moving, choosing between a wheel turn and aligning after a
 * release, then gliding and clamping. Page i rests at x = -600 * i, so a higher page means a
 * smaller x. SetCurrentSelection keeps the page index in range and writes it to the store under
 * the pager's kind.
 */
#include "ui/pickers/scroll_rect_adjust.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui/pickers/section_picker_manager.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the value of Type, so the order must match the enum. The names are part of the store
// keys, for example LAST_SELECTED_POSITIONT0; changing one loses the remembered page.
constexpr const char* KindNames[] = {"T0", "T1", "T2", "NONE"};

}  // namespace

std::string ScrollRectAdjust::GetString(Type kind) {
    return std::string("LAST_SELECTED_POSITION") + KindNames[static_cast<int>(kind)];
}

int ScrollRectAdjust::GetLastPos(Type kind) { return Store::Current().GetInt(GetString(kind)); }

void ScrollRectAdjust::SetLastPos(Type kind, int value) { Store::Current().SetInt(GetString(kind), value); }

void ScrollRectAdjust::CreatePositions() {
    positions.clear();
    // Five screens give 0, -600, -1200, -1800 and -2400.
    for (int i = 0; i < screens; ++i) positions.push_back(-PageWidth * static_cast<float>(i));
    snapSpeed = 10;
    inertiaCutoffMagnitude = 0.1f;
}

void ScrollRectAdjust::SetCurSel() {
    // A stored page outside the range is ignored here, which leaves the index as it was. The
    // positions must exist by now, or every page would count as out of range.
    SetCurrentSelection(GetLastPos(type));
    if (currentSelectionIndex >= static_cast<int>(positions.size())) currentSelectionIndex = 0;
    if (!positions.empty()) SetStripX(positions[currentSelectionIndex]);
}

void ScrollRectAdjust::Start() {
    CreatePositions();
    scroll = GetComponent<ScrollRect>();
    if (GameObject* content = GetGameObject().FindChild("Viewport/Content"))
        tr = content->GetComponent<RectTransform>();
    SetCurSel();
    if (auto* bar = GetGameObject().Root().GetComponentInChildren<SectionPickerManager>(true))
        bar->SubscribeSectionChanged([self = Ref<ScrollRectAdjust>(this)](int tab, bool user) {
            if (ScrollRectAdjust* pager = self.Get()) pager->StateChanged(tab, user);
        });
}

// The kind's number is the tab's number: a T1 pager scrolls only while tab 1 is open.
void ScrollRectAdjust::StateChanged(int tab, bool) { SetEnabled(tab == static_cast<int>(type)); }

void ScrollRectAdjust::SetEnabled(bool val) {
    scrollingEnabled = val;
    ScrollRect* view = scroll.Get();
    if (!view) return;
    // Switching off settles the strip on its nearest page at once, as Update no longer runs the
    // glide. Clearing LerpH keeps an old glide from resuming when the tab opens again.
    if (!val) {
        const int nearest = NearestPage(StripX());
        SetCurrentSelection(nearest);
        LerpH = false;
        if (nearest < static_cast<int>(positions.size())) SetStripX(positions[nearest]);
    }
    view->SetEnabled(val);
}

void ScrollRectAdjust::SetCurrentSelection(int value) {
    if (value < 0 || value >= static_cast<int>(positions.size())) return;
    currentSelectionIndex = value;
    SetLastPos(type, value);
}

int ScrollRectAdjust::NearestPage(float x) const {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(positions.size()); ++i)
        if (std::abs(positions[i] - x) < std::abs(positions[nearest] - x)) nearest = i;
    return nearest;
}

void ScrollRectAdjust::BeginDrag() {
    // Both pointer down and drag begin arrive here. The first one wins, so dragStartNearest is the
    // page at the press, not where the drag was recognised.
    if (ds == DragState::DRAG_DOWN) return;
    dragStartNearest = NearestPage(StripX());
    LerpH = false;
    ds = DragState::DRAG_DOWN;
}

void ScrollRectAdjust::TurnPage(int direction) {
    // On the last of five pages, +1 asks for page 5, which is refused, and the strip glides back
    // to page 4.
    SetCurrentSelection(currentSelectionIndex + direction);
    GlideTo(currentSelectionIndex);
    // Ends a released drag, so that Align does not choose another page over this turn.
    ds = DragState::NONE;
}

void ScrollRectAdjust::GlideTo(int page) {
    if (page < 0 || page >= static_cast<int>(positions.size())) return;
    targetH = positions[page];
    LerpH = true;
}

void ScrollRectAdjust::Update() {
    ScrollRect* view = scroll.Get();
    if (!scrollingEnabled || !view || !tr.Get() || positions.empty()) return;
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel > 0) {
        TurnPage(-1);
    } else if (wheel < 0) {
        // After a release, Align waits until the strip is slower than alignSpeedTrigger. It then
        // runs on each such frame while ds stays DRAG_UP; a new press or a page turn ends that.
        TurnPage(1);
    } else if (ds == DragState::DRAG_UP && glm::length(view->Velocity()) < alignSpeedTrigger) {
        Align();
    }
    if (LerpH) {
        // At snapSpeed 10 and a frame of 0.02 s, t is 0.2, so a strip 600 units away moves 120.
        // The clamp makes a long frame land on the target instead of passing it.
        const float t = std::clamp(snapSpeed * Time::DeltaTime(), 0.0f, 1.0f);
        const float x = StripX();
        SetStripX(x + (targetH - x) * t);
        if (std::abs(StripX() - targetH) <= GlideEnd) LerpH = false;
    }
    // The strip may go 400 units past either end: with five pages x stays within -2800 and 400.
    // Beyond that the view's own movement is stopped too.
    const float first = positions.front() + Overscroll;
    const float last = positions.back() - Overscroll;
    const float x = StripX();
    if (x < last || x > first) view->StopMovement();
    SetStripX(std::clamp(x, last, first));
}

void ScrollRectAdjust::Align() {
    ScrollRect* view = scroll.Get();
    int page = NearestPage(StripX());
    const glm::vec2 velocity = view->Velocity();
    // Released still nearest the page it started on, but moving: a flick, worth one page.
    if (page == dragStartNearest && glm::length(velocity) > inertiaCutoffMagnitude) {
        // Pressed on page 1 (-600) and released at -700 moving left, the nearest page is still 1,
        // so the flick makes it 2 and the target -1200.
        if (velocity.x < 0) ++page;
        if (velocity.x > 0) --page;
    }
    page = std::clamp(page, 0, static_cast<int>(positions.size()) - 1);
    if (view->horizontal && snapInH) GlideTo(page);
    SetCurrentSelection(page);
}

float ScrollRectAdjust::StripX() const { return tr.Get()->AnchoredPosition().x; }

void ScrollRectAdjust::SetStripX(float x) {
    RectTransform* strip = tr.Get();
    if (!strip || strip->AnchoredPosition().x == x) return;
    strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
}
