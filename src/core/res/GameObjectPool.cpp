/*
 * Hands out game objects, preferring parked ones over new copies, and parks them again on release.
 * Two maps share the same helpers: m_Pool_Dic is bucketed by path, m_PrefabPool_Dic by object
 * name. TakeReusable removes the record of an object it hands out, so the pool does not know an
 * object in use until Park records it again. Update ages the records in ticks, and that step alone
 * makes them reusable or destroys their objects.
 */
#include "core/res/GameObjectPool.h"

#include <algorithm>

#include "core/res/ResManager.h"
#include "engine/object/Template.h"
#include "engine/loop/Time.h"

using TesselEngine::GameObject;
using TesselEngine::Object;
using TesselEngine::ObjectRef;

void GameObjectPool::Awake() {
    gameObject()->transform()->SetPosition(TesselEngine::Vector3(0.0f, -5000.0f, 0.0f));
    Object::DontDestroyOnLoad(gameObject());
}

void GameObjectPool::OnDestroy() {
    Clear();
    // Clear leaves the template cache alone, so it is emptied separately here.
    m_LoadObjPool_Dic.clear();
}

// Returns the first match in parking order. A path bucket can hold objects of several names, so
// the name is compared as well.
GameObject* GameObjectPool::TakeReusable(std::map<std::string, PoolInfo>& pools, const std::string& bucket,
                                         const std::string& name) {
    auto it = pools.find(bucket);
    if (it == pools.end()) return nullptr;
    auto& list = it->second.m_PoolGame_Dic;
    for (auto e = list.begin(); e != list.end(); ++e) {
        GameObject* go = e->gameObj.get();
        if (!go || e->info.m_Name != name || !e->info.m_CanUse) continue;
        // Copied because the erase destroys the entry, while enabling still needs its type. The
        // function returns right after, so the invalidated iterator is not used again.
        PoolGameObjectInfo record = e->info;
        list.erase(e);
        EnablePoolGameObjcet(go, record);
        return go;
    }
    return nullptr;
}

std::shared_ptr<ResAsset> GameObjectPool::CachedTemplate(const std::string& path, const std::string& name) {
    const std::string key = path + "/" + name;
    if (auto it = m_LoadObjPool_Dic.find(key); it != m_LoadObjPool_Dic.end()) {
        if (it->second->Exists()) return it->second;
        m_LoadObjPool_Dic.erase(it);  // destroyed since: load it again rather than fail for good
    }
    // A failed load or an asset of another kind is not cached, so the next request tries again.
    auto asset = ResManager::Instance()->Load(path, name, false);
    if (!asset || asset->kind() != ResAsset::Kind::Template) return nullptr;
    m_LoadObjPool_Dic[key] = asset;
    return asset;
}

GameObject* GameObjectPool::GetGo(const std::string& path, const std::string& name) {
    if (path.empty() || name.empty()) return nullptr;
    if (GameObject* reused = TakeReusable(m_Pool_Dic, path, name)) return reused;
    auto tpl = CachedTemplate(path, name);
    // The new copy is not recorded; the pool first learns of it when it is released.
    return tpl ? Object::Instantiate(tpl->AsTemplate()) : nullptr;
}

void GameObjectPool::ReleaseGo(PoolObjectType poolObjType, const std::string& path, const std::string& name,
                               GameObject* gameObj) {
    if (path.empty() || name.empty() || !gameObj || !gameObj->IsAlive() || gameObj->destroying()) return;
    Park(m_Pool_Dic, path, poolObjType, name, gameObj);
}

GameObject* GameObjectPool::GetGoFromPfb(GameObject* pfbGo) {
    if (!pfbGo || !pfbGo->IsAlive() || pfbGo->destroying()) return nullptr;
    const std::string name = pfbGo->name();
    if (GameObject* reused = TakeReusable(m_PrefabPool_Dic, name, name)) return reused;
    GameObject* copy = Object::Instantiate(*pfbGo);
    // ReleaseGoFromPfb finds the bucket by the object's name alone, so the copy must carry the
    // prefab's exact name. A copy renamed while in use would be parked where requests for this
    // prefab do not look.
    if (copy) copy->SetName(name);
    return copy;
}

void GameObjectPool::ReleaseGoFromPfb(PoolObjectType poolObjType, GameObject* gameObj) {
    if (!gameObj || !gameObj->IsAlive() || gameObj->destroying()) return;
    const std::string name = gameObj->name();
    Park(m_PrefabPool_Dic, name, poolObjType, name, gameObj);
}

void GameObjectPool::Park(std::map<std::string, PoolInfo>& pools, const std::string& bucket, PoolObjectType poolObjType,
                          const std::string& name, GameObject* gameObj) {
    // The holder (or an object above it) cannot be parked under itself.
    if (gameObject()->transform()->IsChildOf(gameObj->transform())) return;
    // An object lives in one bucket only: a release under another bucket moves its record.
    for (auto* dic : {&m_Pool_Dic, &m_PrefabPool_Dic})
        for (auto& [key, pool] : *dic) {
            // The target bucket is skipped so that an object already parked there keeps its place
            // in the list.
            if (dic == &pools && key == bucket) continue;
            std::erase_if(pool.m_PoolGame_Dic, [&](const PoolInfo::Entry& e) { return e.gameObj.get() == gameObj; });
        }
    PoolInfo& pool = pools[bucket];
    // Releasing an object twice finds its existing record and restarts its age, so it is not
    // listed twice and cannot be handed out to two callers.
    PoolInfo::Entry* entry = pool.Find(gameObj);
    if (!entry) {
        pool.m_PoolGame_Dic.push_back(PoolInfo::Entry{ObjectRef<GameObject>(gameObj), {}});
        // This pointer into the vector holds only until the next insertion or removal, so it must
        // not be kept beyond this call.
        entry = &pool.m_PoolGame_Dic.back();
    }
    entry->info = PoolGameObjectInfo{};
    entry->info.m_Name = name;
    entry->info.m_PoolObjectType = poolObjType;
    DisablePoolGameObject(gameObj, entry->info);
}

void GameObjectPool::ProLoadGo(const std::string& path, const std::string& name) {
    if (path.empty() || name.empty()) return;
    CachedTemplate(path, name);
}

void GameObjectPool::DisablePoolGameObject(GameObject* gameObj, PoolGameObjectInfo& record) {
    switch (record.m_PoolObjectType) {
        case PoolObjectType::POT_Effect:
        case PoolObjectType::POT_Prefab:
            gameObj->SetActive(false);
            gameObj->transform()->SetParent(gameObject()->transform(), true);
            break;
    }
    // Parking starts at age zero and not reusable; AgeBucket lifts that once the age exceeds
    // kReuseDelay.
    record.m_CacheTime = 0.0f;
    record.m_CanUse = false;
}

void GameObjectPool::EnablePoolGameObjcet(GameObject* gameObj, PoolGameObjectInfo& record) {
    switch (record.m_PoolObjectType) {
        case PoolObjectType::POT_Effect:
        case PoolObjectType::POT_Prefab:
            gameObj->SetActive(true);
            // Detaches the object from the pool's holder, under which it was parked.
            gameObj->transform()->SetParent(nullptr, true);
            break;
    }
}

// Ages one bucket by the time gathered since the last tick, then destroys what has been parked too
// long. The list passed in is scratch space, emptied on entry.
void GameObjectPool::AgeBucket(PoolInfo& pool, std::vector<ObjectRef<GameObject>>& destroyList) {
    destroyList.clear();
    auto& list = pool.m_PoolGame_Dic;
    // Objects destroyed behind the pool's back are simply forgotten.
    std::erase_if(list, [](const PoolInfo::Entry& e) { return !e.gameObj; });
    for (auto& e : list) {
        // The whole tick is added even to an object parked partway through it. With ticks of 0.11
        // s the age reads 0.11, then 0.22, so the object becomes reusable at the second tick.
        e.info.m_CacheTime += m_IntervalTime;
        if (e.info.m_CacheTime > m_CachTimeMax)
            destroyList.push_back(e.gameObj);
        else if (e.info.m_CacheTime > kReuseDelay)
            e.info.m_CanUse = true;
    }
    // Removal waits until the ageing loop is done, as erasing inside it would invalidate its
    // iterators. If a reference has turned null by now, the comparison drops the dead records and
    // nothing is destroyed.
    for (auto& ref : destroyList) {
        GameObject* go = ref.get();
        std::erase_if(list, [&](const PoolInfo::Entry& e) { return e.gameObj.get() == go; });
        if (go) Object::DestroyImmediate(go);
    }
}

void GameObjectPool::Update() {
    m_IntervalTime += TesselEngine::Time::deltaTime();
    // Frames of 0.04 s add up to 0.04, 0.08 and 0.12, so the buckets are aged on the third frame,
    // by 0.12.
    if (m_IntervalTime <= kTickInterval) return;
    for (auto& [key, pool] : m_Pool_Dic) AgeBucket(pool, m_DestroyPool_List);
    for (auto& [key, pool] : m_PrefabPool_Dic) AgeBucket(pool, m_DestroyPrefabPool_List);
    // Reset only after both maps are done, because AgeBucket reads this value as the time to add.
    m_IntervalTime = 0.0f;
}

void GameObjectPool::Clear() {
    m_Pool_Dic.clear();
    m_DestroyPool_List.clear();
    m_PrefabPool_Dic.clear();
    m_DestroyPrefabPool_List.clear();
}

// Counts living objects only; records of destroyed ones stay in the lists until the next tick and
// are passed over here.
size_t GameObjectPool::ParkedCount() const {
    size_t n = 0;
    for (const auto* dic : {&m_Pool_Dic, &m_PrefabPool_Dic})
        for (const auto& [key, pool] : *dic)
            for (const auto& e : pool.m_PoolGame_Dic)
                if (e.gameObj) ++n;
    return n;
}

bool GameObjectPool::IsParked(const GameObject* gameObj) const {
    // Without this test a null argument would match the record of a destroyed object, whose
    // reference also reads null.
    if (!gameObj) return false;
    for (const auto* dic : {&m_Pool_Dic, &m_PrefabPool_Dic})
        for (const auto& [key, pool] : *dic)
            for (const auto& e : pool.m_PoolGame_Dic)
                if (e.gameObj.get() == gameObj) return true;
    return false;
}
