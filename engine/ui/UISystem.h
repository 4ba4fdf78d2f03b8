#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/HierarchyOrder.h"

namespace engine {

class Canvas;
class Component;
class ContentSizeFitter;
class LayoutGroup;
class LayoutWatch;
class Engine;
class FloatingJoystick;
class GameObject;
class Graphic;
class Input;
class RectTransform;
struct Pointer;
struct PointerEventData;

// Runs the UI of one engine each frame: sizes screen-space canvases to the screen, lays them out, and
// routes every pointer to the topmost raycast target under it (higher canvas sorting order first, then
// later in the hierarchy). Graphics that are not raycast targets, or sit under a canvas group that does
// not block raycasts or is not interactable, let the pointer through. Presses that no UI takes go to the
// floating joysticks. Only screen-space overlay canvases take pointers.
class UISystem {
public:
    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // Called by the engine right after input, every frame.
    void ProcessInput(Input& input);

    // Fits overlay canvases to the screen, applies scalers, size fitters and layout groups. Runs at the
    // start of ProcessInput; a renderer runs it again before drawing so that this frame's changes show.
    void UpdateLayout();

    // Whether the pointer was over a raycast target when this frame's input was routed.
    bool IsPointerOverUI(int pointerId) const { return overUI_.count(pointerId) > 0; }
    // The topmost raycast target at a screen point, now.
    Graphic* Raycast(Vector2 screenPoint) const;
    // The canvases that form layers, back to front: world-space ones first, then overlays, each kind by
    // sorting order and then by hierarchy order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // The active, enabled floating joysticks, in the order they were enabled.
    std::vector<FloatingJoystick*> Joysticks() const;

    // How many size fitters and layout groups the last layout pass ran; a frame where nothing that they
    // read changed runs none.
    int layoutRuns() const { return layoutRuns_; }

    // How far (pixels) a pointer must move from its press before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

private:
    friend class Canvas;
    friend class ContentSizeFitter;
    friend class FloatingJoystick;
    friend class LayoutGroup;
    // Enabled canvases, joysticks and layout components announce themselves, so a frame never searches
    // the scenes nor walks every rect.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(FloatingJoystick& joystick);
    void Unregister(FloatingJoystick& joystick);
    void Register(Component& layout);
    void Unregister(Component& layout);
    // Live registered canvases in hierarchy order (active scene first, then kept objects).
    void Canvases(std::vector<Canvas*>& out) const;

    struct Press {
        Handle<GameObject> down;
        Handle<GameObject> click;
        Handle<GameObject> drag;
        bool dragging = false;
    };

    // Raycast targets front to back.
    std::vector<Graphic*> Targets() const;
    // Runs the size fitters and layout groups that a root canvas reaches through rects, parents first.
    void RunLayouts();
    static LayoutWatch& Watch(Component& layout);
    static Graphic* HitTest(const std::vector<Graphic*>& targets, Vector2 screenPoint);
    void FitCanvas(Canvas& canvas, Vector2 screenSize);
    void Route(const Pointer& pointer, Graphic* hit);
    void Begin(const Pointer& pointer, const PointerEventData& data, Graphic* hit);
    void Finish(const Pointer& pointer, PointerEventData& data, Press& press, Graphic* hit);
    void FeedJoysticks(Input& input);

    Engine* engine_;
    float dragThreshold_ = 10.0f;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<FloatingJoystick>> joysticks_;
    std::vector<Handle<Component>> layouts_;
    // Kept from frame to frame so that a steady frame's layout allocates nothing.
    mutable HierarchyOrder canvasOrder_;
    HierarchyOrder layoutOrder_;
    std::vector<Canvas*> layoutCanvases_;
    std::uint64_t layoutPass_ = 0;
    int layoutRuns_ = 0;
    std::map<int, Press> presses_;
    std::set<int> overUI_;
    std::set<int> reported_;
};

}  // namespace engine
