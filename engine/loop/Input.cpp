/*
 * Turns queued input events into a stable picture of one frame. The Inject functions only append
 * to a queue; BeginFrame clears last frame's edges, applies events in order and rebuilds the
 * visible touches, and the getters read the result until the next BeginFrame. An event that would
 * hide a change already made in this frame stays queued with everything behind it, so a fast press
 * and release are seen in two frames. Without real touches, the first mouse button can play the
 * part of a finger.
 */
#include "engine/loop/Input.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include <glm/geometric.hpp>

#include "engine/base/Debug.h"
#include "engine/loop/RealClock.h"

namespace TesselEngine {
namespace {

struct Event {
    enum class Kind { Touch, Button, Move, Scroll, Key } kind;
    int id = 0;  // finger, button or key
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    glm::vec2 value{0.0f, 0.0f};  // position or scroll delta
};

struct TrackedTouch {
    Touch touch;
    double beganAt = 0.0;
    bool changedThisFrame = false;  // began or ended in the current frame
};

// Describes the last touch if it counted as a tap; valid is false after a long or cancelled one.
struct TapMemory {
    bool valid = false;
    double endedAt = 0.0;
    glm::vec2 position{0.0f, 0.0f};
    int count = 0;
};

struct State {
    std::deque<Event> queue;
    std::vector<TrackedTouch> real;
    TrackedTouch simulated;
    // Active means a mouse press is being followed; visible means it is reported this frame. They
    // differ in the release frame, which is still visible but no longer active.
    bool simulatedActive = false;
    bool simulatedVisible = false;
    std::vector<Touch> visible;

    bool held[Input::kMouseButtons] = {};
    bool down[Input::kMouseButtons] = {};
    bool up[Input::kMouseButtons] = {};
    glm::vec2 mouse{0.0f, 0.0f};
    glm::vec2 scroll{0.0f, 0.0f};

    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    bool keyHeld[kKeys] = {};
    bool keyDown[kKeys] = {};
    bool keyUp[kKeys] = {};

    TapMemory tap;
    bool simulate = true;
    std::function<bool(int)> overUI;
};

State& S() {
    static State s;
    return s;
}

bool validButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
bool validKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }

// A touch continues the series only if it starts soon enough after the last tap ended and close
// enough to where it ended. A second quick tap on the same spot gets 2, and one too late or too
// far away starts again at 1.
int tapCountFor(glm::vec2 position, double now) {
    const auto& t = S().tap;
    if (t.valid && now - t.endedAt <= Input::kMultiTapSeconds &&
        glm::distance(position, t.position) <= Input::kMultiTapPixels)
        return t.count + 1;
    return 1;
}

// A touch held too long or cancelled wipes the memory, so the next touch counts as 1 again.
void rememberEnd(const TrackedTouch& t, double now) {
    auto& tap = S().tap;
    if (t.touch.phase == TouchPhase::Ended && now - t.beganAt <= Input::kMultiTapSeconds) {
        tap = {true, now, t.touch.position, t.touch.tapCount};
    } else {
        tap = {};
    }
}

void begin(TrackedTouch& t, int fingerId, glm::vec2 p, double now) {
    t.touch = Touch{fingerId, p, {0.0f, 0.0f}, TouchPhase::Began, tapCountFor(p, now)};
    t.beganAt = now;
    t.changedThisFrame = true;
}

TrackedTouch* findReal(int fingerId) {
    for (auto& t : S().real)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

bool isOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Applies one touch event; false when it must wait for the next frame.
bool applyTouch(const Event& e, double now) {
    auto& s = S();
    TrackedTouch* t = findReal(e.id);
    // A move for an unknown finger also starts a touch, so it is reported as Began first.
    if (e.phase == TouchPhase::Began || !t) {
        if (isOver(e.phase)) return true;  // ending a finger we never saw: nothing to end
        if (t) {
            // This finger already began or ended in this frame; starting it again now would
            // overwrite that phase before the game could read it.
            if (t->changedThisFrame) return false;
            // A new press on a finger still held: the backend lost its release.
            begin(*t, e.id, e.value, now);
        } else {
            s.real.emplace_back();
            begin(s.real.back(), e.id, e.value, now);
        }
        return true;
    }
    if (isOver(t->touch.phase)) return false;  // already ended this frame
    if (isOver(e.phase) && t->changedThisFrame) return false;  // began this frame: report Began first
    // Several moves in one frame add up: 10 to 14 to 19 gives a delta of 9. In the frame a touch
    // begins, the position follows but the delta stays zero. This must run before the position is
    // overwritten.
    if (t->touch.phase != TouchPhase::Began) t->touch.deltaPosition += e.value - t->touch.position;
    const bool moved = e.value != t->touch.position;
    t->touch.position = e.value;
    if (isOver(e.phase)) {
        t->touch.phase = e.phase;
        t->changedThisFrame = true;
        rememberEnd(*t, now);
    } else if (t->touch.phase != TouchPhase::Began && (e.phase == TouchPhase::Moved || moved)) {
        t->touch.phase = TouchPhase::Moved;
    }
    return true;
}

void updateSimulated(glm::vec2 previousMouse, double now) {
    auto& s = S();
    s.simulatedVisible = false;
    // A real touch drops the simulated one without an Ended phase, and the mouse button must be
    // pressed anew to start another.
    if (!s.simulate || !s.real.empty()) {
        s.simulatedActive = false;
        return;
    }
    auto& t = s.simulated;
    // BeginFrame lets a button change once per frame, so a press and a release cannot both be set
    // here.
    if (s.down[0]) {
        begin(t, 0, s.mouse, now);
        s.simulatedActive = true;
    } else if (!s.simulatedActive) {
        return;
    } else {
        t.touch.deltaPosition = s.mouse - previousMouse;
        t.touch.position = s.mouse;
        if (s.up[0]) {
            t.touch.phase = TouchPhase::Ended;
            rememberEnd(t, now);
            s.simulatedActive = false;
        } else {
            t.touch.phase = s.mouse != previousMouse ? TouchPhase::Moved : TouchPhase::Stationary;
        }
    }
    s.simulatedVisible = true;
}

} // namespace

// Tap times are compared across frames, so do not mix this overload with calls that pass a time
// from another clock.
void Input::BeginFrame() {
    using namespace std::chrono;
    BeginFrame(duration<double>(RealClock::Now().time_since_epoch()).count());
}

void Input::BeginFrame(double now) {
    auto& s = S();
    // A finished touch stays listed for the frame in which it ended and goes here, which also
    // frees its finger id for a new press.
    std::erase_if(s.real, [](const TrackedTouch& t) { return isOver(t.touch.phase); });
    for (auto& t : s.real) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {0.0f, 0.0f};
        t.changedThisFrame = false;
    }
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.scroll = {0.0f, 0.0f};
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    // Taken before the queue is applied, so the simulated touch's delta covers all mouse moves of
    // the frame.
    const glm::vec2 previousMouse = s.mouse;

    bool buttonChanged[kMouseButtons] = {};
    bool keyChanged[State::kKeys] = {};
    while (!s.queue.empty()) {
        const Event e = s.queue.front();
        bool applied = true;
        switch (e.kind) {
        case Event::Kind::Touch: applied = applyTouch(e, now); break;
        case Event::Kind::Button:
            // Leaves the switch with applied still true, so the repeated event is removed from the
            // queue.
            if (s.held[e.id] == e.down) break;  // no change, nothing to report
            // Press, release and press queued together take three frames, one change in each.
            if (buttonChanged[e.id]) {
                applied = false;
                break;
            }
            buttonChanged[e.id] = true;
            s.held[e.id] = e.down;
            (e.down ? s.down : s.up)[e.id] = true;
            break;
        case Event::Kind::Move: s.mouse = e.value; break;
        case Event::Kind::Scroll: s.scroll += e.value; break;
        case Event::Kind::Key:
            // As with buttons: a press and its release between two frames are two frames.
            if (s.keyHeld[e.id] == e.down) break;
            if (keyChanged[e.id]) {
                applied = false;
                break;
            }
            keyChanged[e.id] = true;
            s.keyHeld[e.id] = e.down;
            (e.down ? s.keyDown : s.keyUp)[e.id] = true;
            break;
        }
        // Events of other kinds wait too; otherwise a later mouse move could overtake the release
        // held back here.
        if (!applied) break;  // keep it and what follows, in order, for the next frame
        s.queue.pop_front();
    }

    // Needs the button edges and the list of real touches as the queue left them, so it runs after
    // the loop.
    updateSimulated(previousMouse, now);
    s.visible.clear();
    if (s.simulatedVisible) {
        s.visible.push_back(s.simulated.touch);
    } else {
        for (const auto& t : s.real) s.visible.push_back(t.touch);
    }
}

int Input::touchCount() { return static_cast<int>(S().visible.size()); }

// The list behind this reference is rebuilt by each BeginFrame; copy what must outlast the frame.
const std::vector<Touch>& Input::touches() { return S().visible; }

Touch Input::GetTouch(int index) {
    const auto& v = S().visible;
    if (index < 0 || index >= static_cast<int>(v.size())) {
        Debug::LogFormat(LogKind::Warning, "Input.GetTouch: index {0} out of range ({1} touches)", index, v.size());
        return Touch{};
    }
    return v[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int b) { return validButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return validButton(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return validButton(b) && S().up[b]; }
bool Input::GetKey(KeyCode k) { return validKey(k) && S().keyHeld[static_cast<int>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return validKey(k) && S().keyDown[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return validKey(k) && S().keyUp[static_cast<int>(k)]; }
glm::vec3 Input::mousePosition() { return {S().mouse, 0.0f}; }
glm::vec2 Input::mouseScrollDelta() { return S().scroll; }

// Takes effect at the next BeginFrame; the touches already visible do not change.
void Input::SetSimulateTouchWithMouse(bool on) { S().simulate = on; }
bool Input::simulateTouchWithMouse() { return S().simulate; }

void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    S().queue.push_back({Event::Kind::Touch, fingerId, phase, false, position});
}

void Input::InjectMouseButton(int button, bool down) {
    // Invalid ids must be stopped here, because BeginFrame uses the id as an array index without
    // checking it.
    if (!validButton(button)) return;
    S().queue.push_back({Event::Kind::Button, button, TouchPhase::Began, down, {0.0f, 0.0f}});
}

void Input::InjectMouseMove(glm::vec2 position) {
    S().queue.push_back({Event::Kind::Move, 0, TouchPhase::Began, false, position});
}

void Input::InjectScroll(glm::vec2 delta) {
    S().queue.push_back({Event::Kind::Scroll, 0, TouchPhase::Began, false, delta});
}

void Input::InjectKey(KeyCode key, bool down) {
    if (!validKey(key)) return;
    S().queue.push_back({Event::Kind::Key, static_cast<int>(key), TouchPhase::Began, down, {0.0f, 0.0f}});
}

void Input::SetPointerOverUIQuery(std::function<bool(int)> query) { S().overUI = std::move(query); }

bool Input::IsPointerOverGameObject(int fingerId) {
    const auto q = S().overUI;  // a copy: the hook may replace itself while answering
    return q ? q(fingerId) : false;
}

// Also discards queued events and the UI query, and turns mouse simulation back on.
void Input::Reset() { S() = State{}; }

} // namespace TesselEngine
