/*
 * Selects the image folder used by ImageResManager::GetImage.
 */
#pragma once
#include <cstdint>

enum class ImageResType : std::int32_t {
    IRT_AnimalType = 0,
    IRT_HouseType = 1,
};
