#pragma once
// One branch of the branch map: a locked face, an opened branch's face with its number, and the
// next branch's face while the medals are short or once they suffice, with its price.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace TesselEngine

class MapBranchItem : public TesselEngine::Behaviour {
public:
    void Init();
    void SetMapBranchItemLock();
    void SetMapBranchItemMap(int branchId);
    void SetMapBranchItemUnlocking(bool animation, int idleNum);
    void SetMapBranchItemUnlock(bool animation, int idleNum);
    // Drops every click action added at run time, then adds this one.
    void AddListener(std::function<void()> action);

    // The face shown: "Lock", "Map", "Unlocking", "Unlock" or "" before the first layout.
    const char* Face() const { return m_face; }

private:
    void ShowFace(const char* face);
    using Obj = TesselEngine::ObjectRef<TesselEngine::GameObject>;
    Obj go_Lock, go_Map, go_Unlocking, go_Unlock;
    TesselEngine::ObjectRef<TesselEngine::Image> img_MapIcon;
    TesselEngine::ObjectRef<TesselEngine::Text> text_MapId, text_UnlockingPrice, text_UnlockPrice;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_Unlocking, animator_Unlock;
    TesselEngine::ObjectRef<TesselEngine::Button> button;
    std::vector<int> m_listeners;
    const char* m_face = "";
    bool m_inited = false;
};
