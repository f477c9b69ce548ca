/*
 * Takes the selection once per enabling, so a click logs that remembered result even if the
 * selection has changed since; no event system counts as false.
 */
#include "screens/debug/TestPoint.h"

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"

void TestPoint::OnEnable() {
    TesselEngine::EventSystem* events = TesselEngine::EventSystem::current();
    TesselEngine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    isHire = selected && selected->name() == "Hire";
}

void TestPoint::OnPointerClick(TesselEngine::PointerEventData& /*e*/) {
    TesselEngine::Debug::Log(isHire ? "True" : "False");
}
