#pragma once
// Keeps objects the game no longer shows so the next request of the same kind reuses one
// instead of copying its template again. Parked objects are switched off under the pool's own
// object (far below the world, kept across scenes), become reusable after 0.2 s and are
// destroyed after half an hour parked. Pooled by template folder and name, or by a template
// object the caller holds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/res/PoolInfo.h"
#include "core/res/PoolObjectType.h"
#include "core/res/ResAsset.h"
#include "core/app/SingletonOfMono.h"

class GameObjectPool : public SingletonOfMono<GameObjectPool> {
public:
    using GameObject = TesselEngine::GameObject;

    // A reusable object released under path and name, else a new copy of template path/name;
    // null when either is empty or the template cannot be had.
    GameObject* GetGo(const std::string& path, const std::string& name);
    void ReleaseGo(PoolObjectType poolObjType, const std::string& path, const std::string& name, GameObject* gameObj);
    // A reusable parked copy of `pfbGo`, else a new copy named exactly like it.
    GameObject* GetGoFromPfb(GameObject* pfbGo);
    void ReleaseGoFromPfb(PoolObjectType poolObjType, GameObject* gameObj);
    // Loads the template path/name into the cache ahead of need.
    void ProLoadGo(const std::string& path, const std::string& name);
    // Forgets every parked object (they are not destroyed).
    void Clear();

    // Number of parked objects in all buckets (tests, diagnostics).
    size_t ParkedCount() const;
    bool IsParked(const GameObject* gameObj) const;

    float m_CachTimeMax = 1800.0f;
    static constexpr float kReuseDelay = 0.2f;
    static constexpr float kTickInterval = 0.1f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static GameObject* TakeReusable(std::map<std::string, PoolInfo>& pools, const std::string& bucket,
                                    const std::string& name);
    void Park(std::map<std::string, PoolInfo>& pools, const std::string& bucket, PoolObjectType poolObjType,
              const std::string& name, GameObject* gameObj);
    std::shared_ptr<ResAsset> CachedTemplate(const std::string& path, const std::string& name);
    void AgeBucket(PoolInfo& pool, std::vector<TesselEngine::ObjectRef<GameObject>>& destroyList);
    static void EnablePoolGameObjcet(GameObject* gameObj, PoolGameObjectInfo& record);
    void DisablePoolGameObject(GameObject* gameObj, PoolGameObjectInfo& record);

    std::map<std::string, PoolInfo> m_Pool_Dic;
    std::vector<TesselEngine::ObjectRef<GameObject>> m_DestroyPool_List;
    std::map<std::string, PoolInfo> m_PrefabPool_Dic;
    std::vector<TesselEngine::ObjectRef<GameObject>> m_DestroyPrefabPool_List;
    std::map<std::string, std::shared_ptr<ResAsset>> m_LoadObjPool_Dic;
    float m_IntervalTime = 0.0f;
};
