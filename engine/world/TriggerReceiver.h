#pragma once
// Mixed into a behaviour (class Chest : public Behaviour, public TriggerReceiver) that wants
// to hear about trigger contacts of the colliders on its object. Calls come once per fixed
// step, after FixedUpdate. Like the messages of the familiar engine, they also reach
// receivers that are disabled, as long as the object is active.
namespace TesselEngine {

class Collider;

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    // `other` is the collider met (its object's layer tells what it is).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace TesselEngine
