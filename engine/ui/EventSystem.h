#pragma once
// Turns the frame's touches (or, without touches, the mouse as pointer -1) into pointer events
// on UI objects, once per frame in its Update. Each pointer hits the topmost graphic under it;
// events go to the first object from there upwards that handles them:
//   press: down (receiver = first down handler, else first click handler), potential drag;
//   move: exit/enter along the changed part of the hierarchy; past the drag threshold (pixels
//   from the press) begin-drag, then drag every moving frame — a drag that starts on another
//   object than the press receiver sends it up and cancels the click;
//   release: up, click when released over the same receiver and no drag took it, drop,
//   end-drag, exit. A cancelled touch never clicks.
// While enabled it answers Input::IsPointerOverGameObject.
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/loop/Touch.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace TesselEngine {

class EventSystem : public UIBehaviour {
public:
    static constexpr int kMousePointerId = -1;

    EventSystem();
    ~EventSystem() override;

    // The most recently enabled event system of the current engine (null when none).
    static EventSystem* current();

    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old and select to the new object.
    void SetSelectedGameObject(GameObject* g);

    // Whether a UI element is under the pointer (-1 the mouse, else a finger id that is on
    // the screen this frame).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    // The pointer's state (null for a pointer not seen).
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of pointer processing (Update calls it; tests may too).
    void Process();

    // {"pixelDragThreshold"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    PointerEventData& Data(int pointerId);
    RaycastResult RaycastTop(Vector2 p) const;
    void ProcessTouch(const Touch& t);
    void ProcessMouse();
    void ProcessPress(PointerEventData& d, bool pressed, bool released, bool canceled);
    void ProcessMove(PointerEventData& d);
    void ProcessDrag(PointerEventData& d);
    void HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    ObjectRef<GameObject> selected_;
    bool mouseSeen_ = false;
    Vector2 lastMouse_{0.0f};
};

} // namespace TesselEngine
