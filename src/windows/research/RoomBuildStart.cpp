/*
 * Posts the close and then the unlock message, and for room 1 moves the map camera to the point
 * FirstRoomView works out.
 */
#include "windows/research/RoomBuildStart.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "engine/object/Object.h"
#include "engine/world/Camera.h"
#include "world/common/ResSpend.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

void RoomBuildStart::FirstRoomView(int branchId, float size, float& x, float& y, float& z) {
    // The fallback steps 200 in x per branch: branch 1 gives 200 - 200 - 14.8 = -14.8, branch 2
    // gives 185.2.
    x = 200.0f * static_cast<float>(branchId) - 200.0f - 14.8f;
    y = 43.3f;
    z = -71.2f;
    auto* map = Nq::Game::MapManager::Instance();
    auto* cam = Nq::Game::MapCameraControl::Instance();
    if (!map || !cam || map->GetMapInfo(branchId) == nullptr) return;
    const TesselEngine::Vector3 at = Nq::Game::CameraFraming::UndergroundView(*cam, map->GetHousePos(branchId, 1), size);
    // Only x and y follow the room; z keeps the fixed -71.2.
    x = at.x;
    y = at.y;
}

void RoomBuildStart::Start(int branchId, int houseId, Nq::Game::Data::HouseType type) {
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Build_Select_View_Msg));
    // The any holds a HouseType, so a reader has to cast it to exactly that type and not to int.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, branchId, houseId, std::any(type)));
    if (houseId != 1) return;
    auto* cam = TesselEngine::Object::FindObjectOfType<Nq::Game::MapCameraControl>();
    if (!cam) return;
    // The zoom stays as it is.
    const TesselEngine::Camera* main = TesselEngine::Camera::main();
    const float size = main ? main->orthographicSize() : 0.0f;
    float x = 0, y = 0, z = 0;
    FirstRoomView(branchId, size, x, y, z);
    cam->MovePositionAndDistance(TesselEngine::Vector3(x, y, z), size, kMoveSeconds, kMoveSeconds, nullptr);
}
