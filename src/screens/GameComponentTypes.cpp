#include "screens/GameComponentTypes.h"

#include "ants/AntComponents.h"
#include "ants/AntManager.h"
#include "ants/BuildManager.h"
#include "ants/build/Baoxiang.h"
#include "ants/CarManager.h"
#include "ants/UFOManager.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/world/LayerMask.h"
#include "rooms/AnimalsManager.h"
#include "rooms/HouseCtrl.h"
#include "rooms/RoomComponents.h"
#include "rooms/SnackManager.h"
#include "rooms/customers/CustomerComponents.h"
#include "screens/guide/GuideComponents.h"
#include "screens/buffer/GameBufferItemView.h"
#include "screens/buffer/GameBufferView.h"
#include "uikit/load/UIStartup.h"
#include "screens/side/SideComponents.h"
#include "screens/main/MainScreenComponents.h"
#include "uikit/view/ViewRegistry.h"
#include "windows/skill/SkillView.h"
#include "world/GameBufferManager.h"
#include "world/GameManager.h"
#include "world/GardenManager.h"
#include "world/HouseModelInfo.h"
#include "world/MapCameraControl.h"
#include "world/MapInfo.h"
#include "world/MapManager.h"
#include "world/MedalGetManager.h"
#include "world/PathModelInfo.h"
#include "world/RandomEventManager.h"
#include "world/RoadModelInfo.h"
#include "world/TimeManager.h"
#include "world/camera/CameraCtrl.h"
#include "world/camera/GardenCameraControl.h"
#include "windows/WindowComponents.h"

void GameComponentTypes::RegisterAll() {
    using TesselEngine::ComponentRegistry;
    using namespace Nq::Game;
    // The UI framework's types and the ants' come first, so a game type of the same name wins.
    UIStartup::RegisterComponents();
    AntComponents::RegisterAll();
    // The scene's orchestrator, its ten managers and the map camera.
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<MapManager>("MapManager");
    ComponentRegistry::Register<AntManager>("AntManager");
    ComponentRegistry::Register<BuildManager>("BuildManager");
    ComponentRegistry::Register<AnimalsManager>("AnimalsManager");
    ComponentRegistry::Register<MedalGetManager>("MedalGetManager");
    ComponentRegistry::Register<RandomEventManager>("RandomEventManager");
    ComponentRegistry::Register<TimeManager>("TimeManager");
    ComponentRegistry::Register<SnackManager>("SnackManager");
    ComponentRegistry::Register<GardenManager>("GardenManager");
    ComponentRegistry::Register<GameBufferManager>("GameBufferManager");
    ComponentRegistry::Register<MapCameraControl>("MapCameraControl");
    ComponentRegistry::Register<GardenCameraControl>("GardenCameraControl");
    ComponentRegistry::Register<CameraCtrl>("CameraCtrl");
    // What the branch models carry.
    ComponentRegistry::Register<MapInfo>("MapInfo");
    ComponentRegistry::Register<Data::PathModelInfo>("PathModelInfo");
    ComponentRegistry::Register<Data::HouseModelInfo>("HouseModelInfo");
    ComponentRegistry::Register<Data::RoadModelInfo>("RoadModelInfo");
    ComponentRegistry::Register<UFOManager>("UFOManager");
    ComponentRegistry::Register<CarManager>("CarManager");
    // The treasure chest the dig manager takes from the pool.
    ComponentRegistry::Register<Baoxiang>("Baoxiang");
    ComponentRegistry::Register<HouseCtrl>("HouseCtrl");
    // The customers and the wealthy banner.
    CustomerComponents::RegisterAll();
    // The main screen: the bars, the bottom menu, the main view and their windows.
    MainScreenComponents::RegisterAll();
    ViewRegistry::Register<GameBufferView>("GameBufferView");
    ViewRegistry::Register<GameBufferItemView>("GameBufferItemView");
    ViewRegistry::Register<SkillView>("SkillView");
    // The feature windows.
    WindowComponents::RegisterAll();
    // The rooms' coins and the snack stands.
    RoomComponents::RegisterAll();
    // The main screen's side menus and the debug panel.
    SideComponents::RegisterAll();
    // The tutorial's view, its tap catcher and its motion.
    GuideComponents::RegisterAll();
    NameLayers();
}

void GameComponentTypes::NameLayers() {
    TesselEngine::LayerMask::SetLayerName(kCompObjLayer, "CompObj");
    TesselEngine::LayerMask::SetLayerName(kGardenLayer, "Garden");
    TesselEngine::LayerMask::SetLayerName(kAnimalLayer, "Animal");
    TesselEngine::LayerMask::SetLayerName(kGuideLayer, "Guide");
}
