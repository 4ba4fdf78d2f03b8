/*
 * Drives the UI from ProcessInput: it settles the layouts, hit-tests each pointer against the
 * overlay graphics, turns presses into handler events and offers new pointers that missed the UI
 * to the joysticks. Layout has to come first so that hit tests see final rectangles. Canvases,
 * joysticks and layouts are held as handles in registration lists, and each use skips the expired
 * or disabled ones. presses_ remembers by pointer id which objects took a press, from Begin until
 * Finish, while overUI_ is rebuilt on every call.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Disabled implementations do not count, so FindHandler passes over an object that has only those
// and goes on to its parents.
template <class Interface>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (ComponentType::Cast<Interface>(component.get()) && component->enabledInLifecycle()) return true;
    }
    return false;
}

// The nearest object from `start` upwards with an enabled component that implements the interface.
template <class Interface>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object;) {
        if (HasHandler<Interface>(*object)) return object;
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every enabled implementation on the object. A handler that throws is logged and the rest still run.
template <class Interface, class Call>
void Send(GameObject* object, const char* what, Call&& call) {
    if (!object || !object->activeInHierarchy()) return;
    // The receivers are collected before any call, because a handler may add or remove components
    // and upset a loop over the live list.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object->components()) {
        if (ComponentType::Cast<Interface>(component.get())) receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.get();
        // Checked right before the call: an earlier handler may have destroyed or disabled this
        // component.
        if (!component || !component->enabledInLifecycle()) continue;
        try {
            call(*ComponentType::Cast<Interface>(component));
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " of " + component->TypeName() + " on '" + object->name() +
                       "' failed: " + e.what());
        } catch (...) {
            Log::Error(std::string(what) + " of " + component->TypeName() + " on '" + object->name() +
                       "' failed with an unknown error");
        }
    }
}

// Whether the layout pass reaches the object: an enabled root canvas on it or above it, with nothing but
// rects on the way down.
bool ReachedByLayout(const GameObject& object) {
    // The object itself is not tested for being a rect, which RunLayouts does beforehand. A canvas
    // on a parent without a rect is not found, as the walk ends below it.
    for (const Transform* node = &object.transform(); node;) {
        for (const auto& component : node->gameObject().components()) {
            const Canvas* canvas = ComponentType::Cast<const Canvas>(component.get());
            if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) return true;
        }
        const Transform* parent = node->parent();
        node = parent && ComponentType::Cast<const RectTransform>(parent) ? parent : nullptr;
    }
    return false;
}

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(&engine) {}

UISystem::~UISystem() = default;

void UISystem::ProcessInput(Input& input) {
    UpdateLayout();
    // With no pointer on the screen nothing is hit-tested, so the targets are gathered only when one is.
    const std::vector<Graphic*> targets = input.pointers().empty() ? std::vector<Graphic*>{} : Targets();
    overUI_.clear();
    // Handles rather than raw pointers, since a handler run for one pointer may destroy the
    // graphic that another pointer hit.
    std::vector<Handle<Graphic>> hits;
    for (const Pointer& pointer : input.pointers()) {
        Graphic* hit = HitTest(targets, pointer.position);
        hits.emplace_back(hit);
        if (hit) overUI_.insert(pointer.id);
    }
    // Routing starts only once all pointers are hit-tested, so handlers already find overUI_
    // complete.
    for (std::size_t i = 0; i < input.pointers().size(); ++i) Route(input.pointers()[i], hits[i].get());

    // Needs the overUI_ filled above to leave out pointers that belong to the UI.
    FeedJoysticks(input);
}

void UISystem::UpdateLayout() {
    const Vector2 screen = engine_->input().screenSize();
    Canvases(layoutCanvases_);
    for (Canvas* canvas : layoutCanvases_) {
        if (!canvas->isRootCanvas()) continue;
        RectTransform* rect = canvas->rectTransform();
        if (!rect) {
            // insert reports true only for a new id, so each canvas is logged once and not on
            // every pass.
            if (reported_.insert(canvas->GetInstanceID()).second)
                Log::Error("Canvas on '" + canvas->name() +
                           "' has no RectTransform; it is left out of the UI");
            continue;
        }
        // Only overlay canvases are fitted to the screen; other root canvases keep their own size
        // and place.
        if (canvas->renderMode() == RenderMode::ScreenSpaceOverlay) {
            auto* scaler = canvas->gameObject().GetComponent<CanvasScaler>();
            canvas->SetScaleFactor(scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFactorFor(screen)
                                                                          : 1.0f);
            FitCanvas(*canvas, screen);
        }
    }
    // Runs after the canvases are fitted, because the rectangles below them derive their sizes
    // from the canvas size.
    RunLayouts();
}

void UISystem::RunLayouts() {
    // A node's fitter runs before its group, and both before those of the nodes below it; only the first
    // fitter and the first group of an object take part.
    layoutOrder_.Clear();
    for (const Handle<Component>& handle : layouts_) {
        Component* layout = handle.get();
        if (!layout || !layout->enabledInLifecycle()) continue;
        GameObject& object = layout->gameObject();
        if (!object.activeInHierarchy() || !ComponentType::Cast<RectTransform>(&object.transform())) continue;
        auto* fitter = ComponentType::Cast<ContentSizeFitter>(layout);
        // GetComponent returns a single component per object, so any further fitter or group fails
        // this comparison and is skipped.
        if (fitter ? object.GetComponent<ContentSizeFitter>() != fitter
                   : object.GetComponent<LayoutGroup>() != ComponentType::Cast<LayoutGroup>(layout))
            continue;
        if (!ReachedByLayout(object)) continue;
        // The last argument orders layouts on the same object: the fitter with 0 comes before the
        // group with 1.
        layoutOrder_.Add(*engine_, *layout, fitter ? 0 : 1);
    }
    layoutOrder_.Sort();
    // Every group looks at its children first, so that a change deep down also reaches the layouts above.
    // A fitter reads its children only through the group beside it.
    for (int i = 0; i < layoutOrder_.size(); ++i) {
        if (auto* group = ComponentType::Cast<LayoutGroup>(layoutOrder_[i]))
            group->watch_.Look(*ComponentType::Cast<RectTransform>(&group->transform()));
    }
    ++layoutPass_;
    layoutRuns_ = 0;
    for (int i = 0; i < layoutOrder_.size(); ++i) {
        Component* layout = layoutOrder_[i];
        LayoutWatch& watch = Watch(*layout);
        const RectTransform& rect = *ComponentType::Cast<RectTransform>(&layout->transform());
        // Due is asked before Seen, and Seen is told of the pass even when the layout is then
        // skipped.
        const bool due = watch.Due(rect, layoutPass_);
        watch.Seen(layoutPass_);
        // The cast is unchecked, so whatever is registered as a layout has to be a Behaviour.
        if (!due || !static_cast<Behaviour*>(layout)->isActiveAndEnabled()) continue;
        if (auto* fitter = ComponentType::Cast<ContentSizeFitter>(layout))
            fitter->Fit();
        else
            ComponentType::Cast<LayoutGroup>(layout)->SetLayout();
        // Called after the run, when the rect already carries the stamps raised by the layout's
        // own changes.
        watch.Ran(rect);
        ++layoutRuns_;
    }
}

// Anything that is not a fitter is taken to be a LayoutGroup without a check, so only these two
// kinds may be registered as layouts.
LayoutWatch& UISystem::Watch(Component& layout) {
    if (auto* fitter = ComponentType::Cast<ContentSizeFitter>(&layout)) return fitter->watch_;
    return ComponentType::Cast<LayoutGroup>(&layout)->watch_;
}

void UISystem::Register(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    // Removes all entries of this canvas and, in passing, the handles whose canvas is gone.
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

void UISystem::Register(FloatingJoystick& joystick) {
    joysticks_.emplace_back(&joystick);
}

void UISystem::Unregister(FloatingJoystick& joystick) {
    std::erase_if(joysticks_, [&](const Handle<FloatingJoystick>& h) { return !h || h.get() == &joystick; });
}

// Overload resolution sends a Canvas or a FloatingJoystick to its own list; other components land
// here.
void UISystem::Register(Component& layout) {
    layouts_.emplace_back(&layout);
}

void UISystem::Unregister(Component& layout) {
    std::erase_if(layouts_, [&](const Handle<Component>& h) { return !h || h.get() == &layout; });
}

void UISystem::Canvases(std::vector<Canvas*>& out) const {
    // canvasOrder_ is a scratch buffer shared by all calls, so the result is copied to the
    // caller's vector before the next call overwrites it.
    canvasOrder_.Clear();
    for (const Handle<Canvas>& handle : canvases_) {
        Canvas* canvas = handle.get();
        if (canvas && canvas->isActiveAndEnabled()) canvasOrder_.Add(*engine_, *canvas);
    }
    canvasOrder_.Sort();
    out.clear();
    for (int i = 0; i < canvasOrder_.size(); ++i) out.push_back(static_cast<Canvas*>(canvasOrder_[i]));
}

// Keeps registration order, which decides in FeedJoysticks who is offered a pointer first.
std::vector<FloatingJoystick*> UISystem::Joysticks() const {
    std::vector<FloatingJoystick*> out;
    for (const Handle<FloatingJoystick>& handle : joysticks_)
        if (FloatingJoystick* joystick = handle.get(); joystick && joystick->isActiveAndEnabled())
            out.push_back(joystick);
    return out;
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const {
    // Gathers the targets anew on each call, whereas ProcessInput uses one list for all its
    // pointers.
    return HitTest(Targets(), screenPoint);
}

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
    // Each layer's place is read once: both settings come from the canvases above it.
    struct Layer {
        bool overlay;
        int sortingOrder;
        Canvas* canvas;
    };
    std::vector<Canvas*> canvases;
    Canvases(canvases);
    std::vector<Layer> keyed;
    for (Canvas* canvas : canvases) {
        // Only a canvas that is its own sorting canvas makes a layer, and one without a rect is
        // left out.
        if (canvas->rectTransform() && canvas->sortingCanvas() == canvas)
            keyed.push_back(
                {canvas->renderMode() == RenderMode::ScreenSpaceOverlay, canvas->sortingOrder(), canvas});
    }
    // Back to front: non-overlay layers first, then by rising sorting order. A non-overlay layer
    // of order 5 thus comes before overlays of order 0 and 1. The stable sort keeps the order from
    // Canvases for ties.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Layer& a, const Layer& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        return a.sortingOrder < b.sortingOrder;
    });
    std::vector<Canvas*> layers;
    layers.reserve(keyed.size());
    for (const Layer& layer : keyed) layers.push_back(layer.canvas);
    return layers;
}

std::vector<Graphic*> UISystem::Targets() const {
    std::vector<Graphic*> targets;
    std::vector<Graphic*> graphics;
    auto layers = CanvasesInDrawOrder();
    // Layers and their graphics are both walked backwards, so the list runs front to back and
    // HitTest can stop at its first match.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if ((*layer)->renderMode() != RenderMode::ScreenSpaceOverlay) continue;
        graphics.clear();
        (*layer)->CollectGraphics(graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if (!(*g)->raycastTarget()) continue;
            CanvasGroup::State groups = CanvasGroup::Gather((*g)->gameObject());
            // A graphic in a group that is not interactable is no target either: the pointer
            // passes through to what lies behind it.
            if (groups.blocksRaycasts && groups.interactable) targets.push_back(*g);
        }
    }
    return targets;
}

Graphic* UISystem::HitTest(const std::vector<Graphic*>& targets, Vector2 screenPoint) {
    for (Graphic* target : targets)
        if (target->Raycast(screenPoint)) return target;
    return nullptr;
}

void UISystem::FitCanvas(Canvas& canvas, Vector2 screen) {
    RectTransform& rect = *canvas.rectTransform();
    const float scale = canvas.scaleFactor();
    const Vector2 centre{0.5f, 0.5f};
    // Each setting is compared before it is written, so a canvas that already fits is left
    // untouched and its layouts are not marked again.
    if (rect.anchorMin() != centre || rect.anchorMax() != centre) rect.SetAnchors(centre, centre);
    if (rect.pivot() != centre) rect.SetPivot(centre);
    // A 1920 x 1080 screen at scale 1.5 gives a canvas of 1280 x 720 units, which the local scale
    // below enlarges back to the full screen.
    const Vector2 size = screen / scale;
    if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
    const Vector3 middle{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (rect.position() != middle) rect.SetPosition(middle);
    if (rect.rotation() != Quaternion::identity()) rect.SetRotation(Quaternion::identity());
    Vector3 parentScale = rect.parent() ? rect.parent()->lossyScale() : Vector3::one();
    // Divides out the parent's scale so that the canvas ends up at the wanted world scale: 2 under
    // a parent scaled by 4 needs 0.5. A zero parent scale cannot be divided out, so the plain
    // factor is used.
    Vector3 local{parentScale.x != 0.0f ? scale / parentScale.x : scale,
                  parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f};
    if (rect.localScale() != local) rect.SetLocalScale(local);
}

void UISystem::Route(const Pointer& pointer, Graphic* hit) {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    data.delta = pointer.delta;
    data.pressPosition = pointer.pressPosition;
    data.hovered = hit ? &hit->gameObject() : nullptr;

    // A press that hits nothing is not recorded, so the pointer's later phases find no entry and
    // send no events, even if it moves over the UI.
    if (pointer.phase == PointerPhase::Began) {
        if (hit) Begin(pointer, data, hit);
        return;
    }
    auto it = presses_.find(pointer.id);
    if (it == presses_.end()) return;
    if (pointer.ended()) {
        // Copied and erased before any handler runs, so the press is over whatever the handlers
        // do.
        Press press = it->second;
        presses_.erase(it);
        Finish(pointer, data, press, hit);
        return;
    }
    Press& press = it->second;
    data.dragging = press.dragging;
    // Measured in a straight line from the press point, not along the path. With a threshold of
    // 10, a press at (100, 100) turns into a drag at (106, 108).
    if (press.drag && !press.dragging &&
        Vector2::Distance(pointer.position, pointer.pressPosition) >= dragThreshold_) {
        press.dragging = true;
        data.dragging = true;
        Send<IBeginDragHandler>(press.drag.get(), "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data); });
        // Dragging something other than what was pressed takes the press back: no click follows.
        if (press.down != press.drag) {
            Send<IPointerUpHandler>(press.down.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
            press.down.Reset();
            press.click.Reset();
        }
    }
    // Also reached in the frame the drag began, so OnDrag can directly follow OnBeginDrag. A
    // pointer held still sends nothing.
    if (press.dragging && pointer.delta != Vector2::zero())
        Send<IDragHandler>(press.drag.get(), "OnDrag", [&](auto& h) { h.OnDrag(data); });
}

void UISystem::Begin(const Pointer& pointer, const PointerEventData& data, Graphic* hit) {
    GameObject* start = &hit->gameObject();
    Press press;
    press.click = FindHandler<IPointerClickHandler>(start);
    GameObject* down = FindHandler<IPointerDownHandler>(start);
    // With no down handler, the click object stands in as the pressed one, so it can get
    // OnPointerUp without an OnPointerDown before it.
    press.down = down ? down : press.click.get();
    press.drag = FindHandler<IDragHandler>(start);
    // Stored before the event goes out, so the press is on record while the handlers run. An older
    // entry with the same id is replaced.
    presses_[pointer.id] = press;
    Send<IPointerDownHandler>(down, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
}

void UISystem::Finish(const Pointer& pointer, PointerEventData& data, Press& press, Graphic* hit) {
    data.dragging = press.dragging;
    // Delivers the movement of the release frame, which Route no longer sends. A drag is not
    // started here: a pointer that first passes the threshold in its release frame gets no drag
    // events.
    if (pointer.phase == PointerPhase::Ended && press.dragging && pointer.delta != Vector2::zero())
        Send<IDragHandler>(press.drag.get(), "OnDrag", [&](auto& h) { h.OnDrag(data); });
    // Sent for every way a pointer can end, like OnEndDrag below, so handlers can let go of their
    // state. The last OnDrag and the click need the Ended phase.
    Send<IPointerUpHandler>(press.down.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
    // The graphic under the release may differ from the pressed one, as long as both lead up to
    // the same click handler.
    if (pointer.phase == PointerPhase::Ended && press.click && hit &&
        FindHandler<IPointerClickHandler>(&hit->gameObject()) == press.click.get()) {
        Send<IPointerClickHandler>(press.click.get(), "OnPointerClick",
                                   [&](auto& h) { h.OnPointerClick(data); });
    }
    if (press.dragging)
        Send<IEndDragHandler>(press.drag.get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
}

void UISystem::FeedJoysticks(Input& input) {
    auto joysticks = Joysticks();
    // Starts with the pointers that joysticks already hold, so none of them is offered to a second
    // joystick.
    std::set<int> taken;
    for (FloatingJoystick* joystick : joysticks)
        if (auto id = joystick->pointerId()) taken.insert(*id);
    for (const Pointer& pointer : input.pointers()) {
        if (pointer.phase != PointerPhase::Began || IsPointerOverUI(pointer.id) || taken.count(pointer.id))
            continue;
        for (FloatingJoystick* joystick : joysticks) {
            // The first joystick that accepts the pointer gets it, and the others are not asked.
            if (joystick->TryBegin(pointer, input.screenSize())) {
                taken.insert(pointer.id);
                break;
            }
        }
    }
    // Comes after the assignment, so a joystick that has just taken a pointer is tracked in the
    // same frame.
    for (FloatingJoystick* joystick : joysticks) joystick->Track(input);
}

}  // namespace engine
