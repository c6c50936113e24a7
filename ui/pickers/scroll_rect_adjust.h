// ScrollRectAdjust: the horizontal pager of the home scene's main screens. It snaps its scroll
// view's strip ("Viewport/Content") to pages 600 units apart, turns a quick flick into one page,
// remembers its page per kind and scrolls only while its tab is the open tab of the scene's bar.
// TurnPage is how a swipe field, the mouse wheel or an arrow turns it by one page.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

#include <string>
#include <vector>

class RectTransform;
class ScrollRect;

class ScrollRectAdjust : public Component,
                         public BeginDragHandler,
                         public EndDragHandler,
                         public PointerDownHandler,
                         public PointerUpHandler {
public:
    enum class Type { T0 = 0, T1 = 1, T2 = 2, NONE = 3 };
    enum class DragState { NONE = 0, DRAG_DOWN = 1, DRAG_UP = 2 };
    static constexpr float PageWidth = 600;
    static constexpr float Overscroll = 400;
    static constexpr float GlideEnd = 0.05f;

    Type type = Type::NONE;
    int currentSelectionIndex = 0;
    int screens = 5;
    float snapSpeed = 1;
    float inertiaCutoffMagnitude = 0;
    bool LerpH = false;
    float targetH = 0;
    bool snapInH = true;
    int dragStartNearest = 0;
    bool scrollingEnabled = false;
    std::vector<float> positions;
    DragState ds = DragState::NONE;
    float alignSpeedTrigger = 1200;

    static std::string GetString(Type kind);
    static int GetLastPos(Type kind);
    static void SetLastPos(Type kind, int value);

    void Start() override;
    void Update() override;

    void CreatePositions();
    void SetCurSel();
    void SetCurrentSelection(int value);
    void SetEnabled(bool val);
    void StateChanged(int tab, bool isUserAction);
    // One page on (+1) or back (-1), gliding there; ignored past the first or last page.
    void TurnPage(int direction);
    int NearestPage(float x) const;

    void OnBeginDrag(PointerEventData&) override { BeginDrag(); }
    void OnEndDrag(PointerEventData&) override { EndDrag(); }
    void OnPointerDown(PointerEventData&) override { BeginDrag(); }
    void OnPointerUp(PointerEventData&) override { EndDrag(); }

private:
    void BeginDrag();
    void EndDrag() { ds = DragState::DRAG_UP; }
    void Align();
    void GlideTo(int page);
    float StripX() const;
    void SetStripX(float x);

    Ref<ScrollRect> scroll;
    Ref<RectTransform> tr;
};
