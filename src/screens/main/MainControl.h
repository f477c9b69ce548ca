#pragma once
// The main screen's rules: hiring worker ants for gold or by a rewarded ad, publicity taps and
// the ad-paid auto publicity that call customers to the branch, the publicity mask and camera
// move, the finger hint, the merge tutorial's trigger and the three window buttons.
#include <memory>

#include "core/bus/IBindable.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "screens/main/IMainView.h"
#include "uikit/view/ViewBaseControl.h"

class GameMain;
namespace Nq::Game::Data {
class UserAllTimeInfo;
class UserAntInfos;
class UserBranchTimeInfo;
class UserInfo;
class UserResInfo;
class NormalAntInfo;
}  // namespace Nq::Game::Data

class MainControl : public ViewBaseControl<IMainView> {
public:
    class BindProcesser_MC : public IBindable {
    public:
        explicit BindProcesser_MC(MainControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageEndBuildHouseMsg(Message& msg);
        void ReceiveMessageSwitchMapBranchSuccessMsg(Message& msg);
        void ReceiveMessageMainViewButtonShowMsg(Message& msg);
        void RecriveMessageUpdateUserResGoldMsg(Message& msg);
        void RecriveMessageUpdateUserResGoldByBoxMsg(Message& msg);
        void Receive_Add_One_Ant_Message(Message& msg);
        MainControl* m_control;
    };

    explicit MainControl(IMainView* view) : ViewBaseControl(view) {}
    ~MainControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlStart() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void Init();
    void UpdatePanel();
    void ChechHire();
    void HireClickAction();
    void MergeClickAction();
    void AnimalClickAction();
    void HouseResearchClickAction();
    // Publicity and auto publicity.
    void PublicityClickAction();
    void AutoPublicityClickAction();
    void MaskExitClickAction();
    void CameraMove();
    void CameraReset();
    void SetAutoPublicityCool(float time);

    // Where a hire takes the camera at the zoom `size`: over the branch's ant start point (the
    // hired ant comes out there, beside the colony's mouth), showing mostly the colony below; the
    // branch-1 point moved 200 per branch along x when the branch has no such point.
    TesselEngine::Vector3 HirePos(int branch, float size) const;
    // The publicity camera point of a branch: the branch-1 point moved 200 per branch along x.
    TesselEngine::Vector3 PublicityPos(int branch) const;

    int mapId = 1;
    int branchId = 1;
    bool isClickPublicity = false;
    bool isAutoPublicity = false;
    float publicityNum = 0.0f;
    float publicityDefault = 8.0f;
    TesselEngine::Vector3 publicityPos{5.0f, 47.3f, -71.2f};
    TesselEngine::Vector3 hirePos{-17.8f, 47.3f, -71.2f};
    float size = 25.0f;
    float curSize = 10.0f;
    float lastSize = 0.0f;
    TesselEngine::Vector3 lastPos{0.0f};

private:
    friend class BindProcesser_MC;
    void OnHireAd(int result);
    void OnAutoPublicityAd(int result);
    void AntDataChanged();
    void StratMegreAntGuide(const std::vector<std::shared_ptr<Nq::Game::Data::NormalAntInfo>>& ants);
    void AutoPublicityUnlockOnWake();
    void AutoPublicityUnlockOnBuild();
    void RestoreCooling();
    void FetchRecords();
    int RemainingCooling() const;
    float WaitPointHeight() const;
    void ShowWindow(const char* name);
    TesselEngine::RoutineHandle Start(TesselEngine::Routine r);
    void Stop(TesselEngine::RoutineHandle& h);
    void Post(int what, int arg1, int arg2);
    static int Param(const char* key);

    TesselEngine::Routine CameraMove_IE();
    TesselEngine::Routine PublicityValue_IE(int time);
    TesselEngine::Routine AutoPublicityCool_IE();
    TesselEngine::Routine PublicytyFinger_IE();

    std::shared_ptr<Nq::Game::Data::UserAllTimeInfo> userAllTimeInfo;
    Nq::Game::Data::UserBranchTimeInfo* userBranchTimeInfo = nullptr;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;
    std::shared_ptr<Nq::Game::Data::UserAntInfos> userAntInfos;
    TesselEngine::RoutineHandle enumerator_AutoPublicity, enumerator_PublicityValue, enumerator_CamereMove;
    std::shared_ptr<BindProcesser_MC> m_BindProcesser;
    int m_BindID = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_started = false;
};
