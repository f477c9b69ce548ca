#pragma once
// The boost bar: one icon per shown buffer of the branch on screen, laid out by the bar's child
// "AnimGo/LayoutGroup". Icons are copies of "Prefab/UI/ViewChild/GameBufferItem"; removed ones
// are hidden and reused. The bar stays open while the scene lives, also when empty.
#include <deque>
#include <map>
#include <memory>

#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewClass.h"
#include "world/buffer/IGameBufferBar.h"

namespace TesselEngine {
class GameObject;
class Template;
class Transform;
}  // namespace TesselEngine
class GameBufferInfo;
class GameBufferItemView;

class GameBufferView : public ViewClass, public IGameBufferBar {
public:
    static constexpr const char* kItemPath = "Prefab/UI/ViewChild";
    static constexpr const char* kItemName = "GameBufferItem";

    // Refreshes the buffer's icon, or makes one (nothing when the item template is missing).
    void AddBuffer(const GameBufferInfo& bufferInfo) override;
    // Hides the buffer's icon and keeps it for reuse.
    void RemoveBuffer(int bufferId) override;

    // The icon of a buffer id, or null (tests, diagnostics).
    GameBufferItemView* Item(int bufferId) const;
    std::size_t ItemCount() const { return m_GameBufferItem_Dic.size(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<const TesselEngine::Template> m_BufferItemPfb;
    TesselEngine::ObjectRef<TesselEngine::Transform> m_BufferItemParent;
    std::map<int, TesselEngine::ObjectRef<GameBufferItemView>> m_GameBufferItem_Dic;
    std::deque<TesselEngine::ObjectRef<GameBufferItemView>> m_NoActionBufferGo;
};
