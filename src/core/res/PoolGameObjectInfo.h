#pragma once
// The record of one parked object.
#include <string>

#include "core/res/PoolObjectType.h"

class PoolGameObjectInfo {
public:
    std::string m_Name;  // only a request for this name may reuse the object
    float m_CacheTime = 0.0f;
    PoolObjectType m_PoolObjectType = PoolObjectType::POT_Effect;
    bool m_CanUse = false;
};
