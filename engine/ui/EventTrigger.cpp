#include "engine/ui/EventTrigger.h"

namespace TesselEngine {

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type) {
    triggers.emplace_back();
    triggers.back().eventID = type;
    return triggers.back();
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    // Copies, so a callback may change the list (remove its own entry) while it runs.
    std::vector<UIEvent<PointerEventData&>> todo;
    for (auto& t : triggers)
        if (t.eventID == type) todo.push_back(t.callback);
    for (auto& c : todo) c.Invoke(e);
}

} // namespace TesselEngine
