#pragma once
// A cell of the research grid: while its toggle is on, the cell's animal plays the animation
// of the type its name carries after "#".
#include "engine/object/Behaviour.h"

class HouseResearchViewItem : public TesselEngine::Behaviour {
public:
    // The type number read after "#" in the cell's name; -1 when there is none.
    int TypeNumber() const;
    void OnToggle(bool on);

protected:
    void Start() override;

private:
    bool m_bound = false;
};
