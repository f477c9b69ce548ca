#pragma once
// Sprites of the room-type and animal pictures by id.
#include <memory>
#include <string>

#include "core/res/ImageResType.h"
#include "core/app/Singleton.h"

namespace TesselEngine {
class Sprite;
}

class ImageResManager : public Singleton<ImageResManager> {
    friend class Singleton<ImageResManager>;

public:
    static constexpr const char* ImagePath = "Images/";

    // The sprite of texture `resId` (decimal) in ImagePath + "HouseType" or "AnimalType"; null when missing.
    std::shared_ptr<const TesselEngine::Sprite> GetImage(ImageResType imageResType, int resId);

private:
    ImageResManager() = default;
};
