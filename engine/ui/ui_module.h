// UiModule: the engine module that runs the UI each frame: at the input phase it lays the canvases
// out and routes pointers and keys (EventSystem); at the end of the frame it lays them out again
// and hands every root canvas, in sorting order, and the text overlay to the renderer. A canvas is
// laid out only when something in it has changed since its last pass (LayoutChanges), and only
// the part that places a node when nothing but that node's text has changed. It adds
// itself to the engine the first time anything asks for it, ahead of the renderer so that its
// lists reach the frame they were built in.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_overlay.h"
#include "engine/ui/ui_texture_cache.h"

#include <vector>

class Canvas;
class GameObject;
class LayoutGroup;

class UiModule : public EngineModule {
public:
    UiModule();
    ~UiModule() override;

    static UiModule& Get();
    // Null when no engine runs or the module was never used.
    static UiModule* Find();

    void BeginFrame() override;
    void EndFrame() override;

    // Returns the canvas's place in enabling order.
    uint64_t Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled root canvases, lowest sorting order first (drawn first, hit last).
    std::vector<Canvas*> RootCanvases() const;
    // Lays out every root canvas that something has changed since its last pass.
    void LayoutAll();
    // A change of the node that moves nothing outside the layout groups around it (a new text): the
    // next pass of its canvas lays out only the subtree that places the node.
    void LayOutAround(GameObject& node);
    // Enabled layout groups, whose settings LayoutAll looks at.
    void Watch(LayoutGroup& group);
    void Unwatch(LayoutGroup& group);
    // Builds and submits the draw lists of every root canvas and of the text overlay.
    void Draw();

    EventSystem& Events() { return events; }
    TextOverlay& Overlay() { return overlay; }
    UiTextureCache& Textures() { return textures; }

private:
    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> groups;
    std::vector<Ref<GameObject>> changedInside;
    uint64_t nextSequence = 1;
    EventSystem events;
    TextOverlay overlay;
    UiTextureCache textures;
};
