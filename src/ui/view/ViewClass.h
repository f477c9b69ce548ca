#pragma once
// Stand-in until the view framework lands: only the part of a view the game scene reads
// (its layer). The real ViewClass replaces this file.
#include "engine/object/Behaviour.h"
#include "ui/view/UILayerType.h"

class ViewClass : public TesselEngine::Behaviour {
public:
    UILayerType m_UILayer = UILayerType::UILT_DefaultLayer;
};
