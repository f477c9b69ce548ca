#pragma once
// Each map has a garden beside the colony that the player fills with pieces bought in the
// garden catalogue. It unlocks by itself once branch 1 of the map has more than two open rooms,
// and from then on the garden entrance (the letterbox) shows on every branch of the map. The
// garden manager loads the garden model with the pieces not yet bought hidden, plays the show
// of a new piece (the garden camera glides to it, an effect plays, the piece appears), and
// switches between the colony view and the garden view on the bottom menu's messages.
#include <memory>
#include <string>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "world/IManager.h"

namespace TesselEngine {
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {
namespace Data {
class UserGardenInfo;
class UserGardenItemInfo;
class UserMapInfos;
}  // namespace Data
class GardenCameraControl;

class GardenManager : public SingletonOfMono<GardenManager>, public IManager {
public:
    static constexpr const char* gardenPfbPath = "Prefab/Map/Garden_{0}";
    // Branch 1 needs more open rooms than this.
    static constexpr int kUnlockOpenHouseNum = 2;

    // --- life-cycle ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    // Lights the new branch's entrance when the garden is open and the branch is on the shown
    // map (only its models are loaded).
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;

    // --- the garden ---
    void LoadGarden(int mapId);
    void JudgeGardenCanUnlock();
    void UnclockGarden();
    void InitGardenGo();
    void BuyGardenItem(int itemId);
    void OpenGarden();
    void CloseGarden();
    void OpenOrCloseMenuUI(bool IsOpen);
    void EndBuildHouse(int branchId, int houseId);

    // --- state, for the views and tests ---
    bool IsShowEnd() const { return m_IsShowEnd; }
    bool IsIntoGarden() const { return isIntoGarden; }
    bool IsUnlock() const;
    TesselEngine::GameObject* GardenGo() const { return m_GardenGo.get(); }
    TesselEngine::Transform* ItemParent() const { return m_TF_GardenItemParent.get(); }
    GardenCameraControl* GardenCamera() const { return m_GardenCameraCtrl.get(); }

    // The bus receiver.
    class BindProcesse_GardenManager : public IBindable {
    public:
        explicit BindProcesse_GardenManager(GardenManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_End_Build_House_Message(Message& msg);
        void Receive_Garden_Buy_New_Item_Msg(Message& msg);
        void Receive_Open_Garden_Scene_Msg(Message& msg);
        void Receive_Close_Garden_Scene_Msg(Message& msg);

    private:
        TesselEngine::ObjectRef<GardenManager> m_GardenManager;
    };

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The rule: branch 1 of the map has more than two open rooms.
    bool CanUnlock() const;
    TesselEngine::Routine ShowGardenItem(std::shared_ptr<Data::UserGardenItemInfo> userItemInfo);

    std::shared_ptr<Data::UserMapInfos> m_UserMapInfos;
    std::shared_ptr<Data::UserGardenInfo> m_UserGardenInfo;
    TesselEngine::ObjectRef<GardenCameraControl> m_GardenCameraCtrl;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_GardenGo;
    TesselEngine::ObjectRef<TesselEngine::Transform> m_TF_GardenItemParent;
    TesselEngine::RoutineHandle m_CorShowGardenItem;
    bool m_IsShowEnd = true;
    bool isIntoGarden = false;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_GardenMenuView;
    std::shared_ptr<BindProcesse_GardenManager> m_BindProcesser;
    int m_BindId = 0;
};

}  // namespace Nq::Game
