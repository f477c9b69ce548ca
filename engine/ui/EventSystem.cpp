/*
 * Reads touches or the mouse once per frame and turns them into handler calls on UI objects. For
 * each pointer it keeps a PointerEventData between frames, which holds the press receiver, drag
 * receiver and hovered objects. Each step first stores the new position and topmost hit there,
 * then handles press and release, then hover, then drag; the later steps rely on what the earlier
 * ones stored. Handlers may change the scene, so objects are held by ObjectRef and read again
 * after calls. A registry of enabled systems decides which one is current.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

namespace {

constexpr double kMultiClickSeconds = 0.3;

// Enabled event systems in the order they were enabled, the latest last. The list is shared by all
// engines, so current() has to filter by engine.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

void Unregister(EventSystem* es) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), es), r.end());
    // With no system left, the query is removed from Input.
    if (r.empty()) Input::SetPointerOverUIQuery({});
}

// Finds the closest ancestor that both objects share, counting the objects themselves. For a
// button and its own label it returns the button; for objects in separate trees, null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a; x; x = x->parentObject())
        for (GameObject* y = b; y; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}

} // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() { Unregister(this); }

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    auto& r = Registry();
    // Walks backwards, so the latest enabled system of this engine wins.
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->engine() == e && (*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& r = Registry();
    // Removing the entry first keeps it unique and moves a system that is enabled again to the
    // end.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    r.push_back(this);
    // Captures no pointer: the system is looked up at each query, so the answer follows whichever
    // one is current then.
    Input::SetPointerOverUIQuery([](int id) {
        EventSystem* es = EventSystem::current();
        return es != nullptr && es->IsPointerOverGameObject(id);
    });
}

void EventSystem::OnDisable() {
    // Pointers in flight get their up/exit so no widget stays pressed.
    auto pointers = std::move(pointers_);
    // A moved-from map has no guaranteed content, so it is cleared explicitly. Handlers called
    // below then find no pointer through GetPointerData.
    pointers_.clear();
    for (auto& entry : pointers) {
        PointerEventData& d = *entry.second;
        if (d.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](auto& h) { h.OnPointerUp(d); });
        if (d.pointerDrag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(d); });
        HandlePointerExitAndEnter(d, nullptr);
    }
    Unregister(this);
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
    GameObject* old = selected_.get();
    if (old == g) return;
    // Stored before the handlers run, so an OnDeselect that asks for the selection already sees
    // the new object.
    selected_ = g;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    // OnDeselect may itself have selected something else; then g is no longer selected and gets no
    // OnSelect.
    if (g && selected_.get() == g) ExecuteEvents::Execute<ISelectHandler>(g, [](auto& h) { h.OnSelect(); });
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) const {
    GraphicRaycaster::RaycastAll(p, out, true);
}

RaycastResult EventSystem::RaycastTop(Vector2 p) const {
    std::vector<RaycastResult> hits;
    GraphicRaycaster::RaycastAll(p, hits, false);
    RaycastResult r;
    // A miss still carries the screen position, with the rest of the result at its defaults.
    r.screenPosition = p;
    return hits.empty() ? r : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    Vector2 pos;
    if (pointerId == kMousePointerId) {
        pos = Vector2(Input::mousePosition());
    } else {
        const auto& touches = Input::touches();
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
        if (it == touches.end()) return false;
        pos = it->position;
    }
    std::vector<RaycastResult> hits;
    // Casts afresh at the current position and does not use the hit stored by Process, so it also
    // works before this frame's processing.
    GraphicRaycaster::RaycastAll(pos, hits, true);
    return !hits.empty();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::Data(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    // Canvases are updated before the hit tests, so pointers are tested against this frame's
    // layout.
    Canvas::ForceUpdateCanvases();
    // Works on a copy, so the loop doesn't depend on Input's list while handlers run.
    const std::vector<Touch> touches = Input::touches();
    if (!touches.empty()) {
        // Any touch shuts out the mouse for this frame.
        for (const Touch& t : touches) ProcessTouch(t);
    } else {
        ProcessMouse();
    }
}

void EventSystem::ProcessTouch(const Touch& t) {
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (pressed) {
        // A pointer left over from a touch whose end was never seen starts afresh.
        if (auto it = pointers_.find(t.fingerId); it != pointers_.end()) {
            HandlePointerExitAndEnter(*it->second, nullptr);
            pointers_.erase(it);
        }
    }
    PointerEventData& d = Data(t.fingerId);
    // A new touch has no earlier position to measure from, so its delta is zero.
    d.delta = pressed ? Vector2(0.0f) : t.position - d.position;
    d.position = t.position;
    d.pointerCurrentRaycast = RaycastTop(t.position);
    ProcessPress(d, pressed, released, t.phase == TouchPhase::Canceled);
    // On release ProcessPress has already sent the exits. A further ProcessMove would enter the
    // object under the finger again, so the pointer is just dropped.
    if (!released) {
        ProcessMove(d);
        ProcessDrag(d);
    } else {
        pointers_.erase(t.fingerId);
    }
}

void EventSystem::ProcessMouse() {
    const Vector2 pos(Input::mousePosition());
    // Undrawn, a resting mouse only hovers (highlights nothing one sees): it is not followed
    // until it moves, presses, holds or scrolls.
    if (!Drawing::On() && mouseSeen_ && pos == lastMouse_ && !Input::GetMouseButtonDown(0) &&
        !Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0) && Input::mouseScrollDelta() == Vector2(0.0f))
        return;
    PointerEventData& d = Data(kMousePointerId);
    // The first frame has no last position; without this check the delta would be a jump from the
    // origin.
    d.delta = mouseSeen_ ? pos - lastMouse_ : Vector2(0.0f);
    mouseSeen_ = true;
    lastMouse_ = pos;
    d.position = pos;
    d.pointerCurrentRaycast = RaycastTop(pos);
    ProcessPress(d, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    ProcessMove(d);
    // Runs only while the button is held. In the release frame ProcessPress has already ended the
    // drag.
    if (Input::GetMouseButton(0)) ProcessDrag(d);
    d.scrollDelta = Input::mouseScrollDelta();
    if (d.scrollDelta != Vector2(0.0f))
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                                        [&](auto& h) { h.OnScroll(d); });
}

// Press and release may both be set in one frame, as with a quick mouse click; the press part then
// runs first and the release part finishes it.
void EventSystem::ProcessPress(PointerEventData& d, bool pressed, bool released, bool canceled) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = Vector2(0.0f);
        d.dragging = false;
        d.useDragThreshold = true;
        d.used = false;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        // The old selection is dropped before the down event, so a widget that selects itself in
        // OnPointerDown keeps its selection.
        DeselectIfSelectionChanged(over);
        // A new touch has not hovered anything yet, so its enter events are sent here, ahead of
        // the down event.
        if (d.pointerEnter.get() != over) HandlePointerExitAndEnter(d, over);
        // Read again because the enter and exit handlers may have destroyed the object.
        over = d.pointerCurrentRaycast.gameObject.get();
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(d); });
        // An object that handles clicks but not downs still becomes the press receiver, so that
        // the release can match it.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const double now = Time::unscaledTime();
        if (newPressed && newPressed == d.pointerPress.get() && now - d.clickTime < kMultiClickSeconds) ++d.clickCount;
        else d.clickCount = 1;
        d.clickTime = now;
        d.pointerPress = newPressed;
        d.rawPointerPress = over;
        // The drag receiver is looked up on its own and may differ from the press receiver:
        // pressing a button inside a scrolling list can give the button the press and the list the
        // drag.
        d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(d.pointerCurrentRaycast.gameObject.get());
        if (d.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                d.pointerDrag.get(), [&](auto& h) { h.OnInitializePotentialDrag(d); });
    }
    if (released) {
        if (d.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](auto& h) { h.OnPointerUp(d); });
        // Read again after OnPointerUp, which may have removed the object under the pointer.
        over = d.pointerCurrentRaycast.gameObject.get();
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The click needs the click handler under the pointer now to be the press receiver.
        // Pressing one button and releasing over another clicks neither.
        if (!canceled && d.pointerPress && d.pointerPress.get() == upHandler && d.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.get(), [&](auto& h) { h.OnPointerClick(d); });
        } else if (!canceled && d.pointerDrag && d.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                                          [&](auto& h) { h.OnDrop(d); });
        }
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
        // End-drag follows the drop, so the drop target acts while the drag still counts as
        // running.
        if (d.pointerDrag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(d); });
        d.dragging = false;
        d.pointerDrag.reset();
        // A lifted finger no longer hovers, but the mouse stays where it is and keeps its hover.
        if (d.pointerId != kMousePointerId) HandlePointerExitAndEnter(d, nullptr);
    }
}

void EventSystem::ProcessMove(PointerEventData& d) {
    HandlePointerExitAndEnter(d, d.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    // A pointer that rests sends no drag events, even in the middle of a drag.
    if (!d.IsPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging) {
        const Vector2 v = d.pressPosition - d.position;
        // A negative threshold counts as 0; squared below, it would otherwise act like a positive
        // one.
        const float t = static_cast<float>(std::max(pixelDragThreshold, 0));
        // Compares squares, which saves the square root. With threshold 10, a move of (6, 8) gives
        // 100 >= 100 and starts the drag; (6, 7) gives 85 and doesn't.
        if (!d.useDragThreshold || glm::dot(v, v) >= t * t) {
            ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    // The receiver is checked again because OnBeginDrag may have destroyed it.
    if (d.dragging && d.pointerDrag) {
        // The drag takes the press away from another object: that one gets its up event now and
        // can't be clicked on release. An object that receives both press and drag keeps the
        // press, so it can still be clicked.
        if (d.pointerPress.get() != d.pointerDrag.get()) {
            if (d.pointerPress)
                ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](auto& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.reset();
            d.rawPointerPress.reset();
        }
        if (d.pointerDrag) ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](auto& h) { h.OnDrag(d); });
    }
}

// Moves the hover from the old object to newEnter and notifies only the part of the hierarchy that
// changes. Going from button A to button B in one panel sends exit to A and enter to B; the panel
// gets neither. A null newEnter means the pointer leaves everything.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter || !d.pointerEnter) {
        // Iterates over a copy, since the stored list is cleared before the handlers run. This
        // branch also covers an old object that is gone: the ancestors still listed as hovered get
        // their exit.
        auto hovered = d.hovered;
        d.hovered.clear();
        for (auto& h : hovered)
            if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](auto& x) { x.OnPointerExit(d); });
        if (!newEnter) {
            d.pointerEnter.reset();
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter) return;
    GameObject* common = CommonRoot(d.pointerEnter.get(), newEnter);
    if (GameObject* old = d.pointerEnter.get()) {
        // The chain is collected before any handler runs, so a handler that moves objects in the
        // hierarchy can't alter the walk.
        std::vector<ObjectRef<GameObject>> leaving;
        for (GameObject* t = old; t && t != common; t = t->parentObject()) leaving.emplace_back(t);
        for (auto& t : leaving) {
            if (!t) continue;
            ExecuteEvents::Execute<IPointerExitHandler>(t.get(), [&](auto& x) { x.OnPointerExit(d); });
            d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), t), d.hovered.end());
        }
    }
    // Set before the enter events, so their handlers see the new object in the event data.
    d.pointerEnter = newEnter;
    std::vector<ObjectRef<GameObject>> entering;
    // Goes from the innermost object outwards, so a child gets its enter before its parent.
    for (GameObject* t = newEnter; t && t != common; t = t->parentObject()) entering.emplace_back(t);
    for (auto& t : entering) {
        if (!t) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(t.get(), [&](auto& x) { x.OnPointerEnter(d); });
        d.hovered.push_back(t);
    }
}

// Clears the selection unless the press lands on the selected object or on a child whose nearest
// select handler is that object. It never selects the new object; that is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ReadProperties(const nlohmann::json& props) {
    if (props.is_object()) UiJson::Read(props, "pixelDragThreshold", pixelDragThreshold);
}

} // namespace TesselEngine
