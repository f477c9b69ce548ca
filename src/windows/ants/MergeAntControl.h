#pragma once
// The merge ants window's rules on its view: the grid of the map's ant places, the merge of three
// selected ants, the hand-offs to the place unlock, the high-level ant purchase, the ant kinds
// help and the shop, and the one-time merge reward on the first closing. While the window is
// open, pop-ups taken by the queue show over it and the world's effects on the main screen rest.
#include <memory>
#include <vector>

#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "data/tables/ShopBaseInfos.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IMergeAntView.h"

class GameMain;
namespace Nq::Game::Data {
class UserAntInfos;
class UserInfo;
class UserResInfo;
}  // namespace Nq::Game::Data

class MergeAntControl : public ViewBaseControl<IMergeAntView> {
public:
    static constexpr float kLaterTimer = 0.6f;

    class BindProcesser_MAC : public IBindable {
    public:
        explicit BindProcesser_MAC(MergeAntControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageUnlockMergeAntMsg(Message& msg);
        void ReceiveMessageShowHighAntMsg(Message& msg);
        void ReceiveMessgaeUpdateUserResDiamond(Message& msg);
        MergeAntControl* m_control;
    };

    using ViewBaseControl::ViewBaseControl;
    ~MergeAntControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlUpdate() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void PanelUpdate();
    void MergeClickAction();
    void HelpClickAction();
    void ShopClickAction();
    void ExitClickAction();
    void UnlockPlaceRequest(int index, int houseId, bool canUnlock);
    void ShopAntRequest(int propId);

    bool isModify = false;
    int mapId = 1, branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<Nq::Game::Data::UserAntInfos> userAntInfos;
    bool mergeReward = false;
    TesselEngine::ObjectRef<TesselEngine::GameObject> helpInfoView;
    bool laterUpdate = false;
    float latertime = 0.0f;
    float latertimer = kLaterTimer;
    std::vector<int> propIdList{34, 35, 36, 37};
    std::vector<Nq::Game::Data::PropBaseInfo> propBaseInfoList;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;

private:
    void Unbind();
    void QueueMergeReward();

    std::shared_ptr<BindProcesser_MAC> m_BindProcesser;
    int m_BindId = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
