/*
 * Drives one cell of the branch map by switching on one of four child objects and filling in its
 * number or price. Init caches the children and must run before the setters and AddListener, which
 * otherwise find empty references and change nothing on screen. The setters go through ShowFace,
 * so showing one face hides the other three.
 */
#include "screens/main/MapBranchItem.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
template <typename T>
T* At(TesselEngine::GameObject* root, const char* path) {
    TesselEngine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
TesselEngine::GameObject* ObjAt(TesselEngine::GameObject* root, const char* path) {
    TesselEngine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void MapBranchItem::Init() {
    if (m_inited) return;
    // Set before the lookups, so a child that is missing now is not searched for again by a later
    // Init.
    m_inited = true;
    TesselEngine::GameObject* g = gameObject();
    go_Lock = ObjAt(g, "Lock");
    go_Map = ObjAt(g, "Map");
    img_MapIcon = At<TesselEngine::Image>(g, "Map/Icon");
    text_MapId = At<TesselEngine::Text>(g, "Map/Id/Id");
    // The number's text may sit on a child of Id or on Id itself; the child wins when both exist.
    if (!text_MapId.get()) text_MapId = At<TesselEngine::Text>(g, "Map/Id");
    go_Unlocking = ObjAt(g, "Unlocking");
    text_UnlockingPrice = At<TesselEngine::Text>(g, "Unlocking/Price");
    animator_Unlocking = At<TesselEngine::Animator>(g, "Unlocking");
    go_Unlock = ObjAt(g, "Unlock");
    text_UnlockPrice = At<TesselEngine::Text>(g, "Unlock/Price");
    animator_Unlock = At<TesselEngine::Animator>(g, "Unlock");
    button = g->GetComponent<TesselEngine::Button>();
}

void MapBranchItem::ShowFace(const char* face) {
    // Only the pointer is kept, so face must outlive the item, as the literals passed by the
    // setters do.
    m_face = face;
    const std::string f(face);
    if (auto* o = go_Lock.get()) o->SetActive(f == "Lock");
    if (auto* o = go_Map.get()) o->SetActive(f == "Map");
    if (auto* o = go_Unlocking.get()) o->SetActive(f == "Unlocking");
    if (auto* o = go_Unlock.get()) o->SetActive(f == "Unlock");
}

void MapBranchItem::SetMapBranchItemLock() { ShowFace("Lock"); }

void MapBranchItem::SetMapBranchItemMap(int branchId) {
    ShowFace("Map");
    if (auto* t = text_MapId.get()) t->SetText(std::to_string(branchId));
}

void MapBranchItem::SetMapBranchItemUnlocking(bool animation, int idleNum) {
    ShowFace("Unlocking");
    if (auto* t = text_UnlockingPrice.get()) t->SetText(std::to_string(idleNum));
    if (animation) {
        if (auto* a = animator_Unlocking.get()) a->SetTrigger("Idle");
    } else if (auto* t = text_UnlockingPrice.get()) {
        t->gameObject()->SetActive(true);
    }
}

void MapBranchItem::SetMapBranchItemUnlock(bool animation, int idleNum) {
    ShowFace("Unlock");
    if (auto* t = text_UnlockPrice.get()) t->SetText(std::to_string(idleNum));
    if (animation) {
        if (auto* a = animator_Unlock.get()) a->SetTrigger("Idle");
    } else if (auto* t = text_UnlockPrice.get()) {
        t->gameObject()->SetActive(true);
    }
}

void MapBranchItem::AddListener(std::function<void()> action) {
    TesselEngine::Button* b = button.get();
    if (!b) return;
    // Only handles added here are removed, so a repeated layout leaves one action per item and
    // handlers from elsewhere stay.
    for (int h : m_listeners) b->onClick.RemoveListener(h);
    m_listeners.clear();
    m_listeners.push_back(b->onClick.AddListener(std::move(action)));
}
