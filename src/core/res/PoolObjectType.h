/*
 * Kind recorded with a parked object; GameObjectPool handles both alike.
 */
#pragma once
#include <cstdint>

enum class PoolObjectType : std::int32_t {
    POT_Effect = 0,
    POT_Prefab = 1,
};
