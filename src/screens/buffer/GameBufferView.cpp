/*
 * Keeps a map from buffer id to live icon and a queue of hidden icons. AddBuffer refreshes a
 * mapped icon, else takes one from the queue, else instantiates the template; RemoveBuffer moves
 * an icon from the map to the queue.
 */
#include "screens/buffer/GameBufferView.h"

#include <string>

#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "screens/buffer/GameBufferItemView.h"
#include "world/buffer/GameBufferInfo.h"

void GameBufferView::Awake() {
    std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load(kItemPath, kItemName, true);
    m_BufferItemPfb = asset ? asset->AsTemplate() : nullptr;
    TesselEngine::GameObject* parent = gameObject()->FindChild("AnimGo/LayoutGroup");
    // Without the layout child, icons go directly below the bar.
    m_BufferItemParent = parent ? parent->transform() : transform();
}

void GameBufferView::AddBuffer(const GameBufferInfo& bufferInfo) {
    // Covers a call that comes before the parent is known.
    if (!m_BufferItemParent) Awake();
    // An entry whose icon no longer exists counts as absent and is overwritten at the end.
    if (auto it = m_GameBufferItem_Dic.find(bufferInfo.BufferId); it != m_GameBufferItem_Dic.end() && it->second) {
        it->second->ShowUI(bufferInfo);
        return;
    }
    GameBufferItemView* item = nullptr;
    // Discards queued references that have become null until a usable icon turns up.
    while (!item && !m_NoActionBufferGo.empty()) {
        item = m_NoActionBufferGo.front().get();
        m_NoActionBufferGo.pop_front();
    }
    if (!item) {
        if (!m_BufferItemPfb) return;
        TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(m_BufferItemPfb, m_BufferItemParent.get());
        if (!go) return;
        item = go->GetComponent<GameBufferItemView>();
        if (!item) item = go->AddComponent<GameBufferItemView>();
    }
    // Reused icons were deactivated by RemoveBuffer, and ShowUI starts a tween that OnDisable
    // would kill, so activation comes first.
    item->gameObject()->SetActive(true);
    item->gameObject()->SetName(std::to_string(bufferInfo.BufferId));
    item->ShowUI(bufferInfo);
    m_GameBufferItem_Dic[bufferInfo.BufferId] = item;
}

void GameBufferView::RemoveBuffer(int bufferId) {
    auto it = m_GameBufferItem_Dic.find(bufferId);
    if (it == m_GameBufferItem_Dic.end()) return;
    if (GameBufferItemView* item = it->second.get()) {
        item->gameObject()->SetActive(false);
        m_NoActionBufferGo.push_back(item);
    }
    m_GameBufferItem_Dic.erase(it);
}

GameBufferItemView* GameBufferView::Item(int bufferId) const {
    auto it = m_GameBufferItem_Dic.find(bufferId);
    return it == m_GameBufferItem_Dic.end() ? nullptr : it->second.get();
}
