#pragma once
// The tap catcher a tutorial step puts on a scene object: a touch (or mouse press) that began
// on the object's collider and is released over that same collider raises ClickEvent. The
// tutorial's mask lets such touches through to the world. Destroying the component drops its
// subscribers.
#include "engine/object/Behaviour.h"
#include "engine/ui/UIEvent.h"

class GuideClick : public TesselEngine::Behaviour {
public:
    TesselEngine::UIEvent<> ClickEvent;

    void ReadProperties(const nlohmann::json& /*props*/) override {}

protected:
    void Update() override;
    void OnDestroy() override { ClickEvent.RemoveAllListeners(); }

private:
    // This object's collider under the screen point (pixels, origin bottom-left).
    bool Hits(float x, float y) const;
    bool m_pressed = false;
};
