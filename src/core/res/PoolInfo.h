#pragma once
// One bucket of parked objects, in the order they were first parked. Objects are held weakly:
// one destroyed behind the pool's back reads as null and is dropped.
#include <utility>
#include <vector>

#include "core/res/PoolGameObjectInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

class PoolInfo {
public:
    struct Entry {
        TesselEngine::ObjectRef<TesselEngine::GameObject> gameObj;
        PoolGameObjectInfo info;
    };
    std::vector<Entry> m_PoolGame_Dic;

    // The record of `gameObj`, or null.
    Entry* Find(const TesselEngine::GameObject* gameObj) {
        for (auto& e : m_PoolGame_Dic)
            if (e.gameObj.get() == gameObj) return &e;
        return nullptr;
    }
};
