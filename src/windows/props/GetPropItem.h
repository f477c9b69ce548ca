#pragma once
// One cell of the props received window: the prop's icon with its badge, its count in the
// prop kind's own form and its name. A prop id without a shop row leaves the cell blank.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Image;
class Text;
}  // namespace TesselEngine

class GetPropItem : public TesselEngine::Behaviour {
public:
    // Fills the cell; false (logged, the cell blank) for an id without a row.
    bool Fill(int propId, int propNum);
    void Clear();
    void FindParts();

protected:
    void Awake() override;

private:
    bool m_Found = false;
    TesselEngine::ObjectRef<TesselEngine::Image> Icon, ExIcon;
    TesselEngine::ObjectRef<TesselEngine::Text> Number, Name;
};
