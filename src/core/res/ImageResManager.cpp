/*
 * Turns a picture kind into a folder under ImagePath and leaves loading the numbered sprite to
 * CommonTool.
 */
#include "core/res/ImageResManager.h"

#include "core/tools/CommonTool.h"

std::shared_ptr<const TesselEngine::Sprite> ImageResManager::GetImage(ImageResType imageResType, int resId) {
    // Stays empty for a value outside the enum, and is then passed on as it is.
    std::string folder;
    switch (imageResType) {
        case ImageResType::IRT_HouseType: folder = std::string(ImagePath) + "HouseType"; break;
        case ImageResType::IRT_AnimalType: folder = std::string(ImagePath) + "AnimalType"; break;
    }
    return CommonTool::LoadSprite(folder, resId);
}
