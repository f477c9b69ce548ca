/*
 * Runs the main screen: hiring ants for gold or a reward ad, the publicity bar with its camera
 * move and mask, auto publicity with its cooldown, and the buttons that open other windows. Bus
 * messages reach the control through a binder that lives from enable to disable. Records are
 * fetched again from the stores for the current map and branch before use, and changes are stored
 * before the messages that announce them. Routines run on the view's component and end when it is
 * hidden, while m_alive guards ad and camera callbacks that may come later still.
 */
#include "screens/main/MainControl.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/save/SharedString.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/formulas/EquationTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserDateText.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/GuideData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "services/ads/AdManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/effect/AnimPlayManager.h"
#include "uikit/lang/LanguageManager.h"
#include "world/guide/GuideManager.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using TesselEngine::Vector3;
using TesselEngine::WaitForSeconds;
using Nq::Tools::DateTimeTool;

namespace {

constexpr const char* kMainScenePath = "Prefab/UI/MainScene";

UserDataRoot& Root() { return UserDataRoot::Instance(); }

void Log(const Message& msg) { TesselEngine::Debug::Log("收到消息 " + std::to_string(msg.what)); }

// Prefers the map's own camera and falls back to the engine's main one. The result can still be
// null, so callers check it.
TesselEngine::Camera* MainCamera() {
    if (auto* cam = Nq::Game::MapCameraControl::Instance())
        if (auto* c = cam->MapCamera()) return c;
    return TesselEngine::Camera::main();
}

void MoveCamera(const Vector3& to, float distance, float posTime, float disTime) {
    if (auto* cam = Nq::Game::MapCameraControl::Instance())
        cam->MovePositionAndDistance(to, distance, posTime, disTime, nullptr);
}

}  // namespace

// --- bus ---

const MessageHandlerTable& MainControl::BindProcesser_MC::GetMessageHandlers() const {
    using D = GameMessageDefine;
    // One table serves all binders: it is built on the first call and names member functions, not
    // an object.
    static const MessageHandlerTable table =
        MessageHandlerTable("MainControl+BindProcesser_MC")
            .On(D::End_Build_House, "ReceiveMessageEndBuildHouseMsg", &BindProcesser_MC::ReceiveMessageEndBuildHouseMsg)
            .On(D::Swtich_Map_Branch_Success_Msg, "ReceiveMessageSwitchMapBranchSuccessMsg",
                &BindProcesser_MC::ReceiveMessageSwitchMapBranchSuccessMsg)
            .On(D::MainViewButtonShowMsg, "ReceiveMessageMainViewButtonShowMsg",
                &BindProcesser_MC::ReceiveMessageMainViewButtonShowMsg)
            .On(D::Update_User_Res_Gold, "RecriveMessageUpdateUserResGoldMsg",
                &BindProcesser_MC::RecriveMessageUpdateUserResGoldMsg)
            .On(D::Update_User_Res_Gold_By_Box, "RecriveMessageUpdateUserResGoldByBoxMsg",
                &BindProcesser_MC::RecriveMessageUpdateUserResGoldByBoxMsg)
            .On(D::Update_User_All_Ant_Data_Msg, "Receive_Add_One_Ant_Message",
                &BindProcesser_MC::Receive_Add_One_Ant_Message);
    return table;
}

void MainControl::BindProcesser_MC::ReceiveMessageEndBuildHouseMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    if (m_control) m_control->AutoPublicityUnlockOnBuild();
}

void MainControl::BindProcesser_MC::ReceiveMessageSwitchMapBranchSuccessMsg(Message& msg) {
    Log(msg);
    if (!m_control) return;
    // These values are only a first setting: Init runs next and overrules them wherever the stored
    // scene info has an entry. Both must be settled before FetchRecords, which looks records up by
    // them.
    m_control->mapId = msg.arg1;
    m_control->branchId = msg.arg2;
    m_control->Init();
    m_control->FetchRecords();
    m_control->UpdatePanel();
}

void MainControl::BindProcesser_MC::ReceiveMessageMainViewButtonShowMsg(Message& msg) {
    Log(msg);
    if (!m_control) return;
    auto& store = Root().GetData<UserData>();
    auto info = store.GetInfo(-1);
    // The flag is stored once, the first time a button is shown this way, so UpdatePanel keeps the
    // publicity button visible on later visits.
    if (info && !info->isPubblicityActive) {
        info->isPubblicityActive = true;
        store.UpdateInfo(info, -1);
    }
    std::string name;
    // Senders may pass the button's name as either string type, so both are tried.
    if (const auto* s = std::any_cast<std::string>(&msg.obj)) name = *s;
    else if (const auto* ss = std::any_cast<SharedString>(&msg.obj)) name = ss->str();
    m_control->GetInterface()->SetActive(name, true);
}

void MainControl::BindProcesser_MC::RecriveMessageUpdateUserResGoldMsg(Message& msg) {
    Log(msg);
    // More gold may make the next ant affordable, which is what turns an ad offer back into a
    // price.
    if (m_control) m_control->ChechHire();
}

void MainControl::BindProcesser_MC::RecriveMessageUpdateUserResGoldByBoxMsg(Message& msg) {
    Log(msg);
    if (m_control) m_control->ChechHire();
}

void MainControl::BindProcesser_MC::Receive_Add_One_Ant_Message(Message& msg) {
    Log(msg);
    if (m_control) m_control->AntDataChanged();
}

// --- life cycle ---

MainControl::~MainControl() {
    // Needed when the control is destroyed without having been disabled; after a disable both
    // lines find nothing to do.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
}

void MainControl::Init() {
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        // Each entry is optional. A missing one leaves the map or branch as it was.
        if (auto m = PlayerprefsMg::Entry<int>(*info, "MapId")) mapId = *m;
        if (auto b = PlayerprefsMg::Entry<int>(*info, "BranchId")) branchId = *b;
    }
}

void MainControl::FetchRecords() {
    userResInfo = Root().GetData<UserResData>().GetInfo(-1);
    userAntInfos = Root().GetData<UserAllAntData>().GetInfo(mapId);
    userInfo = Root().GetData<UserData>().GetInfo(-1);
    userAllTimeInfo = Root().GetData<UserTimeData>().GetInfo(-1);
    // The branch record is a pointer into the all-time record, so the two are always fetched
    // together. Keeping it across a replaced parent would leave it pointing at the old data.
    userBranchTimeInfo = userAllTimeInfo ? userAllTimeInfo->GetUserBranchTimeInfo(mapId, branchId) : nullptr;
}

void MainControl::onViewControlAwake() {
    IMainView* v = GetInterface();
    v->ButtonAddAction("Hire", [this] { HireClickAction(); });
    v->ButtonAddAction("Publicity", [this] { PublicityClickAction(); });
    v->ButtonAddAction("AutoPublicity", [this] { AutoPublicityClickAction(); });
    v->ButtonAddAction("MaskExit", [this] { MaskExitClickAction(); });
    v->ButtonAddAction("Merge", [this] { MergeClickAction(); });
    v->ButtonAddAction("Animal", [this] { AnimalClickAction(); });
    v->ButtonAddAction("HouseResearch", [this] { HouseResearchClickAction(); });
    Init();
    FetchRecords();
    // Must follow FetchRecords, as it works on the branch record fetched there.
    AutoPublicityUnlockOnWake();
}

void MainControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    m_BindProcesser = std::make_shared<BindProcesser_MC>(this);
    if (GameMain* main = GameMain::Instance()) {
        // The instance that took the binding is kept beside the id, so that unbinding goes to the
        // same object.
        m_BindID = main->bindToMessage(m_BindProcesser);
        m_BindMain = main;
    }
    Init();
    FetchRecords();
    // The count of ad hires is renewed at 10:00 and 22:00: checked each time the screen shows,
    // before the hire button reads it.
    if (userInfo && userInfo->CheckAdHire()) Root().GetData<UserData>().UpdateInfo(userInfo, -1);
    isClickPublicity = false;
    isAutoPublicity = false;
    GetInterface()->SetMask(false, 700.0f);
    UpdatePanel();
    // A view shown again starts its finger hint anew (the routines stopped when it was hidden).
    if (m_started) Start(PublicytyFinger_IE());
}

void MainControl::onViewControlStart() {
    // Set here and not on enable: the first enable finds it false, so the first showing starts one
    // finger routine here rather than two.
    m_started = true;
    Start(PublicytyFinger_IE());
}

void MainControl::onViewShowComplete() {
    auto info = Root().GetData<UserData>().GetInfo(-1);
    if (info && info->GuideValue == 1)
        if (GuideManager* g = GuideManager::Instance()) g->StartGuide(1, nullptr);
}

void MainControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // The binder is cut off first, so a message still on its way finds no control and is dropped.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
    // Only the handles are dropped, since hiding the view has already ended the routines. Empty
    // handles let the next showing start fresh ones without trying to stop dead ones.
    enumerator_AutoPublicity = {};
    enumerator_PublicityValue = {};
    enumerator_CamereMove = {};
}

void MainControl::LanguageChange(TesselEngine::SystemLanguage) {
    LanguageManager* lang = LanguageManager::Instance();
    if (!lang) return;
    IMainView* v = GetInterface();
    v->SetText("Hire", lang->GetTextInfo(115));
    v->SetText("Publicity", lang->GetTextInfo(116));
    v->SetText("AutoPublicity", lang->GetTextInfo(117));
    v->SetText("Times", lang->GetTextInfo(118, Param("anto_pub_times")));
}

// --- helpers ---

int MainControl::Param(const char* key) { return ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam(key); }

TesselEngine::RoutineHandle MainControl::Start(TesselEngine::Routine r) {
    ViewClass* host = GetInterface()->GetViewComponent();
    // An inactive view runs no routine; the caller gets an empty handle, which Stop accepts.
    if (!host || !host->gameObject()->activeInHierarchy()) return {};
    return host->StartCoroutine(std::move(r));
}

void MainControl::Stop(TesselEngine::RoutineHandle& h) {
    if (h)
        if (ViewClass* host = GetInterface()->GetViewComponent()) host->StopCoroutine(h);
    // Cleared in every case, so a handle never outlives its routine and a second Stop does
    // nothing.
    h = {};
}

void MainControl::Post(int what, int arg1, int arg2) {
    ResSpend::Post(MessageFactory::CreateMessage(what, arg1, arg2));
}

Vector3 MainControl::HirePos(int branch, float size) const {
    auto* cam = Nq::Game::MapCameraControl::Instance();
    auto* map = Nq::Game::MapManager::Instance();
    TesselEngine::Transform* start = map ? map->GetNormalAntStartPos(branch) : nullptr;
    // Used when the camera control or the branch's start point is missing: branches are taken to
    // lie 200 units apart along x. Branch 1 gives an offset of 0, branch 2 gives 200 and branch 3
    // gives 400.
    if (!cam || !start) return hirePos + Vector3(200.0f * static_cast<float>(branch) - 200.0f, 0.0f, 0.0f);
    Vector3 to = Nq::Game::CameraFraming::UndergroundView(*cam, start->position(), size);
    // Only x and y come from the framing; the depth stays that of hirePos.
    to.z = hirePos.z;
    return to;
}

Vector3 MainControl::PublicityPos(int branch) const {
    // The same spacing of 200 units per branch as in HirePos, with branch 1 at publicityPos
    // itself.
    return publicityPos + Vector3(200.0f * static_cast<float>(branch) - 200.0f, 0.0f, 0.0f);
}

void MainControl::ShowWindow(const char* name) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    TesselEngine::GameObject* view = nullptr;
    // The window is shown only if the manager reports no error (a result of 0 or more) and has
    // filled in the view.
    if (ui->GetView(kMainScenePath, name, view, true) >= 0 && view) ui->ShowView(view);
}

// --- panel ---

void MainControl::UpdatePanel() {
    IMainView* v = GetInterface();
    auto info = Root().GetData<UserData>().GetInfo(-1);
    if (!info) return;
    userInfo = info;
    // 1, 2.
    v->SetActive("Publicity", info->isEndGuide || info->GuideValue > 51 || info->isPubblicityActive);
    v->SetActive("MergeAnt", info->isMergeAntActive);
    // 3.
    userAllTimeInfo = Root().GetData<UserTimeData>().GetInfo(-1);
    // Fetched again because RestoreCooling, called further down, decides from this record whether
    // a cooldown is running.
    userBranchTimeInfo = userAllTimeInfo ? userAllTimeInfo->GetUserBranchTimeInfo(mapId, branchId) : nullptr;
    v->SetActive("AutoPublicity", userBranchTimeInfo && userBranchTimeInfo->isAutoPubblicityActive);
    RestoreCooling();
    // 4.
    v->SetPublicityValue(publicityNum / publicityDefault);
    // 5.
    if (info->HireType == MainViewHireType::Ad) {
        v->SetHireType(MainViewHireType::Ad);
        // In ad mode the count and price are not drawn here. They are filled in by ChechHire once
        // the gold suffices, or by AntDataChanged after the next hire.
        return;
    }
    v->SetHireType(MainViewHireType::Price);
    userAntInfos = Root().GetData<UserAllAntData>().GetInfo(mapId);
    if (!userAntInfos) return;
    v->SetAntNum(userAntInfos->CurTotalAntNum());
    v->SetAntPrice(userAntInfos->RealNextUpdGold->ToString());
}

void MainControl::ChechHire() {
    userResInfo = Root().GetData<UserResData>().GetInfo(-1);
    auto ants = Root().GetData<UserAllAntData>().GetInfo(mapId);
    if (!userResInfo || !ants) return;
    // Too little gold leaves the button alone, so an ad offer stays up until the price can be
    // paid. Reaching the price exactly is enough.
    if (!(*userResInfo->Gold >= *ants->RealNextUpdGold)) return;
    GetInterface()->SetAntNum(ants->CurTotalAntNum());
    GetInterface()->SetAntPrice(ants->RealNextUpdGold->ToString());
    GetInterface()->SetHireType(MainViewHireType::Price);
    auto& store = Root().GetData<UserData>();
    if (auto info = store.GetInfo(-1)) {
        // The mode is kept in the player's record and not only in the view, because
        // HireClickAction and UpdatePanel both read it from there.
        info->HireType = MainViewHireType::Price;
        store.UpdateInfo(info, -1);
    }
}

// --- hire ---

void MainControl::HireClickAction() {
    auto& antStore = Root().GetData<UserAllAntData>();
    userAntInfos = antStore.GetInfo(mapId);
    auto& userStore = Root().GetData<UserData>();
    auto info = userStore.GetInfo(-1);
    if (!userAntInfos || !info) return;
    if (info->HireType == MainViewHireType::Ad) {
        CommonTool::NormalGameRecord("AntsFree_Ads_click_{0}", info->CurAdHireTime);
        AdManager* ads = AdManager::Instance();
        if (ads && ads->IsReadyAd(AdPlayType::Reward)) {
            // The ad may end after this control is gone. The weak pointer expires with m_alive,
            // and only while it holds does the callback touch this.
            std::weak_ptr<int> alive = m_alive;
            ads->ShowAd(AdPlayType::Reward, [this, alive](AdResultType r) {
                if (!alive.expired()) OnHireAd(static_cast<int>(r));
            });
        } else {
            WindowTools::Toast(120);
        }
        return;
    }
    // Price mode. 1.
    if (userAntInfos->CurTotalAntNum() >= userAntInfos->CurTotalMaxAntNum()) {
        WindowTools::Toast(121);
        return;
    }
    auto& resStore = Root().GetData<UserResData>();
    userResInfo = resStore.GetInfo(-1);
    if (!userResInfo) return;
    // A copy, because the record's price is replaced below while this one is still needed for the
    // gold sum and for the log entry.
    const IdleNum price = *userAntInfos->RealNextUpdGold;
    if (*userResInfo->Gold >= price) {
        // 2.
        if (TesselEngine::Camera* cam = MainCamera())
            MoveCamera(HirePos(branchId, cam->orthographicSize()), cam->orthographicSize(), 0.5f, 0.01f);
        // A new number is put in place rather than changing the old one, so others that hold the
        // old pointer keep the old value.
        userResInfo->Gold = std::make_shared<IdleNum>(*userResInfo->Gold - price);
        resStore.UpdateInfo(userResInfo, -1);
        // No start position is sent along, so the resource bar counts down without a flight.
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
        // 3.
        userAntInfos->CurBuyAntNum += 1;
        // The price moves on in two layers. The base price NextUpdGold feeds the next step, and
        // the branch's rate is applied only to RealNextUpdGold, so it does not compound. With a
        // base of 100, a step to 120 and a rate of 1.5, the player next pays 180, while the
        // following step starts from 120.
        userAntInfos->CurUpdGold = std::make_shared<IdleNum>(*userAntInfos->NextUpdGold);
        // A broken equation table keeps the price where it stands rather than losing it.
        const auto next = Nq::Game::EquationTools::GetNextAntUpdGold(userAntInfos->CurBuyAntNum, *userAntInfos->CurUpdGold);
        if (next) userAntInfos->NextUpdGold = std::make_shared<IdleNum>(*next);
        const MapBranchBaseInfo* row = ModelDataRoot::Instance().GetData<MapBranchData>().GetBranchBaseInfo(mapId, branchId);
        // A branch without a table row uses the plain base price.
        const float rate = row ? row->BuyAntRate : 1.0f;
        userAntInfos->RealNextUpdGold = std::make_shared<IdleNum>(*userAntInfos->NextUpdGold * rate);
        // 4.
        auto ant = std::make_shared<NormalAntInfo>(branchId, 1, AntType::Normal);
        userAntInfos->CurTotalAntInfoList.push_back(ant);
        // Stored before the two messages go out, because AntDataChanged reads the ant count and
        // price from the store again.
        antStore.UpdateInfo(userAntInfos, mapId);
        // 5.
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Add_One_Ant, branchId, std::any(ant)));
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Ant_Data_Msg));
        // 6.
        CommonTool::NormalGameRecord("Hire_{0}_Coins_{1}_Cilck", price.ToString(), userAntInfos->CurBuyAntNum);
        return;
    }
    // 3. Gold short.
    WindowTools::Toast(119);
    const auto& tabs = info->UnlockTipTypeList;
    // The free hire is offered only to players who have the shop tab; others get just the toast.
    if (std::find(tabs.begin(), tabs.end(), MainMenuViewTipType::Shop) == tabs.end()) return;
    info = userStore.GetInfo(-1);
    if (!info) return;
    // Renews the count of ad hires first if it is due, so the comparison below does not use an
    // outdated count.
    if (info->CheckAdHire()) userStore.UpdateInfo(info, -1);
    // With HireAdNum at 3, counts 0, 1 and 2 bring the offer and 3 does not. This click only
    // switches the button to ad mode; the ad itself starts with the next one.
    if (info->CurAdHireTime < Param("HireAdNum")) {
        info->HireType = MainViewHireType::Ad;
        GetInterface()->SetHireType(MainViewHireType::Ad);
        CommonTool::NormalGameRecord("AntsFree_Ads_Popup_{0}", info->CurAdHireTime);
        userStore.UpdateInfo(info, -1);
    }
}

// Called with each ad result: Play only leaves a log entry, Reward grants the ant, and anything
// else is ignored. Giving the ant on Play as well would hand out two for one ad.
void MainControl::OnHireAd(int result) {
    auto& userStore = Root().GetData<UserData>();
    auto info = userStore.GetInfo(-1);
    if (!info) return;
    const auto r = static_cast<AdResultType>(result);
    if (r == AdResultType::Play) {
        CommonTool::NormalGameRecord("AntsFree_Ads_Play_{0}", info->CurAdHireTime);
        return;
    }
    if (r != AdResultType::Reward) return;
    CommonTool::NormalGameRecord("AntsFree_Ads_impression_{0}", info->CurAdHireTime);
    auto& antStore = Root().GetData<UserAllAntData>();
    userAntInfos = antStore.GetInfo(mapId);
    if (!userAntInfos) return;
    // A free ant counts as extra and not as bought, and no price field changes, so the next paid
    // hire costs the same as before.
    userAntInfos->CurExtraAntNum += 1;
    auto ant = std::make_shared<NormalAntInfo>(branchId, 1, AntType::Normal);
    userAntInfos->CurTotalAntInfoList.push_back(ant);
    antStore.UpdateInfo(userAntInfos, mapId);
    // Counted here and not at the click, so an ad that ends without a reward uses up no free hire.
    info->CurAdHireTime += 1;
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Add_One_Ant, branchId, std::any(ant)));
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Ant_Data_Msg));
    GetInterface()->SetHireType(MainViewHireType::Price);
    info->HireType = MainViewHireType::Price;
    userStore.UpdateInfo(info, -1);
}

void MainControl::AntDataChanged() {
    auto info = Root().GetData<UserData>().GetInfo(-1);
    userAntInfos = Root().GetData<UserAllAntData>().GetInfo(mapId);
    if (!info || !userAntInfos) return;
    GetInterface()->SetAntNum(userAntInfos->CurTotalAntNum());
    GetInterface()->SetAntPrice(userAntInfos->RealNextUpdGold->ToString());
    const auto& done = info->GuideList;
    // The merge guide is skipped once -151 is in the list of finished guides, and fewer than three
    // ants cannot hold a matching three.
    if (std::find(done.begin(), done.end(), -151) != done.end() || userAntInfos->CurTotalAntNum() < 3) return;
    // Looks for the lowest level that has three ants and takes the first three in list order. With
    // levels 1, 2, 2, 1, 2, level 1 finds only two, so the three of level 2 are used.
    for (int level = 1; level <= 7; ++level) {
        std::vector<std::shared_ptr<NormalAntInfo>> three;
        for (const auto& a : userAntInfos->CurTotalAntInfoList) {
            if (a && a->AntLv == level) three.push_back(a);
            if (three.size() == 3) break;
        }
        if (three.size() == 3) {
            StratMegreAntGuide(three);
            return;
        }
    }
}

// Needs at least three ants, none of them null: the steps below index the first three directly.
void MainControl::StratMegreAntGuide(const std::vector<std::shared_ptr<NormalAntInfo>>& ants) {
    auto& guides = ModelDataRoot::Instance().GetData<GuideData>();
    if (auto doc = guides.GetInfo(-1)) {
        const int steps[] = {-153, -154, -155};
        for (size_t i = 0; i < 3; ++i)
            for (auto& row : doc->GuideBaseInfoList)
                if (row.GuideId == steps[i]) {
                    // Each of the three steps is pointed at one ant's icon. The path contains the
                    // ant's Uid, so it can only be built now, and it must match the grid items'
                    // object names.
                    row.ClickPath = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/BG/Down/BG/Scroll/Grid/" +
                                    ants[i]->Uid.str() + "/Icon";
                    row.HighLightPathList = {row.ClickPath};
                }
        // Kept for the run only: the packaged table stays the one read at the next start.
        guides.UpdateInfo(doc, -1);
    }
    GuideManager* guide = GuideManager::Instance();
    // With another guide running, the merge button is not unlocked yet. A later change of the ant
    // data comes through here again, as long as -151 is not finished.
    if (guide && guide->isGuiding) return;
    auto& userStore = Root().GetData<UserData>();
    if (auto info = userStore.GetInfo(-1)) {
        info->isMergeAntActive = true;
        userStore.UpdateInfo(info, -1);
    }
    GetInterface()->SetActive("MergeAnt", true);
    auto builds = Root().GetData<UserAllBuildData>().GetInfo(mapId);
    const bool building = builds && builds->GetUserBuildInfo(branchId) != nullptr;
    // The guide depends on whether the current branch has a build record: -151 with one, -152
    // without.
    if (guide) guide->StartGuide(building ? -151 : -152, nullptr);
}

// --- window buttons ---

void MainControl::MergeClickAction() {
    CommonTool::NormalGameRecord("Mergeant_Click");
    ShowWindow("MergeAntView");
}

void MainControl::AnimalClickAction() {
    CommonTool::NormalGameRecord("Customer List_Cilck");
    ShowWindow("CustomerView");
    // Opening the window counts as having seen the news, so the mark goes out at once.
    GetInterface()->SetNew(IMainView::TipType::Animal, false);
}

void MainControl::HouseResearchClickAction() {
    CommonTool::NormalGameRecord("Develop_Click");
    // The view's parameters are set before it is opened, so they are there when it reads them.
    PlayerprefsMg::Set(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO, PlayerprefsDic{{"IsHouseBuild", false}, {"HouseId", 0}});
    ShowWindow("HouseResearchView");
    GetInterface()->SetNew(IMainView::TipType::HouseResearch, false);
}

// --- publicity ---

float MainControl::WaitPointHeight() const {
    TesselEngine::Camera* cam = MainCamera();
    auto* maps = Nq::Game::MapManager::Instance();
    if (!cam || !maps) return 0.0f;
    // Height of the branch's waiting point on the screen, in pixels. It changes as the camera
    // moves, so callers ask for it anew each time; 0 means there is no camera or map.
    return cam->WorldToScreenPoint(maps->GetAnimWaitPos(branchId)).y;
}

void MainControl::PublicityClickAction() {
    // 1.
    if (!isClickPublicity) {
        CameraMove();
        isClickPublicity = true;
    }
    // 2.
    publicityNum += 1.0f;
    // With a publicityDefault of 8, clicks one to seven from an empty bar show 1/8 to 7/8; the
    // eighth sets the count back to 0, calls the animals and shows an empty bar.
    if (publicityNum >= publicityDefault) {
        publicityNum = 0.0f;
        Post(GameMessageDefine::Appera_Random_Animal, branchId, 2);
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Normal_Publicity_Complete_Once_Msg));
        if (AnimPlayManager* fx = AnimPlayManager::Instance()) fx->DoPaperAnim(WaitPointHeight(), 3.0f, nullptr);
        CommonTool::NormalGameRecord("Publicity_Cilck");
    }
    // 3.
    GetInterface()->SetPublicityValue(publicityNum / publicityDefault);
    // The flag tells MaskExitClickAction which close to record: whichever kind of publicity was
    // used last.
    isAutoPublicity = false;
    GetInterface()->SetPublicityFinger(false);
}

void MainControl::CameraMove() {
    TesselEngine::Camera* cam = MainCamera();
    if (cam) {
        // Remembers the view from before the move; CameraReset returns to it.
        lastPos = cam->transform()->position();
        curSize = cam->orthographicSize();
    }
    lastSize = size;
    Stop(enumerator_CamereMove);
    // Started before the camera move, so the handle already exists when the move's callback comes
    // to stop it.
    enumerator_CamereMove = Start(CameraMove_IE());
    if (auto* mc = Nq::Game::MapCameraControl::Instance()) {
        std::weak_ptr<int> alive = m_alive;
        mc->MovePositionAndDistance(PublicityPos(branchId), lastSize, 0.5f, 0.5f, [this, alive] {
            if (!alive.expired()) Stop(enumerator_CamereMove);
        });
    }
}

// Keeps the mask's edge on the waiting point while the camera travels. The loop has no end of its
// own: Stop or the hiding of the view ends it.
TesselEngine::Routine MainControl::CameraMove_IE() {
    co_await TesselEngine::FixedStep{};
    while (true) {
        // At least 1, so the division below is never by zero.
        const float screenH = static_cast<float>(std::max(1, TesselEngine::Screen::height()));
        UIManager* ui = UIManager::Instance();
        const float uiH = ui && ui->Rect() ? ui->Rect()->rect().height : 1920.0f;
        // Turns pixels into UI units through the share of the screen's height. A point at 600 of
        // 2400 pixels in a UI 1920 high gives 480.
        GetInterface()->SetMask(true, WaitPointHeight() / screenH * uiH);
        co_await TesselEngine::FixedStep{};
    }
}

void MainControl::MaskExitClickAction() {
    GetInterface()->SetMask(false, 700.0f);
    // Reset so that the next publicity click saves the view and moves the camera again.
    isClickPublicity = false;
    CameraReset();
    CommonTool::NormalGameRecord(isAutoPublicity ? "AutoPublicity_Close" : "Publicity_Close");
}

void MainControl::CameraReset() { MoveCamera(lastPos, curSize, 0.5f, 0.5f); }

void MainControl::AutoPublicityClickAction() {
    CommonTool::NormalGameRecord("AutoPublicity_{0}_Cilck", branchId);
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) {
        WindowTools::Toast(120);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    ads->ShowAd(AdPlayType::Reward, [this, alive](AdResultType r) {
        // As with the hire ad, a result that comes after the control is gone is dropped.
        if (!alive.expired()) OnAutoPublicityAd(static_cast<int>(r));
    });
}

void MainControl::OnAutoPublicityAd(int result) {
    const auto r = static_cast<AdResultType>(result);
    // Map and branch as one log value: map 1, branch 2 becomes "1_2".
    const std::string where = std::to_string(mapId) + "_" + std::to_string(branchId);
    if (r == AdResultType::Play) {
        CommonTool::NormalGameRecord("AutoPublicity_Ads_{0}_Play", where);
        return;
    }
    if (r != AdResultType::Reward) return;
    // 1, 2.
    CameraMove();
    Post(GameMessageDefine::Appera_Random_Animal, branchId, 30);
    // 3.
    auto& store = Root().GetData<UserTimeData>();
    userAllTimeInfo = store.GetInfo(-1);
    userBranchTimeInfo = userAllTimeInfo ? userAllTimeInfo->GetUserBranchTimeInfo(mapId, branchId) : nullptr;
    const int cd = Param("anto_pub_cd");
    const int times = Param("anto_pub_times");
    if (userBranchTimeInfo) {
        UserTimeInfo& pub = *userBranchTimeInfo->AutoPublicity;
        // The cooldown is stored as its end time in text, not as seconds left, so it goes on
        // running while the screen is closed or the game is off.
        pub.CoolingTime = UserDateText::Format(DateTimeTool::GetNowTimeStamp() + cd);
        // 4.
        GetInterface()->SetAutoPublicityButtonStatus(false, static_cast<float>(cd), 1.0f);
        // 5.
        if (pub.IsActive) {
            pub.EndTime += times;
            store.UpdateInfo(userAllTimeInfo, -1);
        } else {
            pub.IsActive = true;
            pub.StartTime = DateTimeTool::GetNowTimeStamp();
            pub.EndTime = pub.StartTime + times;
            store.UpdateInfo(userAllTimeInfo, -1);
            // The previous fill routine is stopped first. Two at once would both add to
            // publicityNum and double the bar's speed.
            Stop(enumerator_PublicityValue);
            enumerator_PublicityValue = Start(PublicityValue_IE(times));
        }
        // 6.
        Stop(enumerator_AutoPublicity);
        enumerator_AutoPublicity = Start(AutoPublicityCool_IE());
    }
    // 7.
    isAutoPublicity = true;
    CommonTool::NormalGameRecord("AutoPublicity_Ads_{0}_Impression", where);
}

// Eight steps of 1/8 s fill the bar once a second, so the parameter is both the running time in
// seconds and the number of fills. For 30 that is 240 steps and, from an empty bar, 30 paper
// animations. The count is shared with the manual clicks.
TesselEngine::Routine MainControl::PublicityValue_IE(int time) {
    for (int i = 0; i < 8 * time; ++i) {
        publicityNum += 1.0f;
        if (publicityNum >= 8.0f) {
            publicityNum = 0.0f;
            if (AnimPlayManager* fx = AnimPlayManager::Instance()) fx->DoPaperAnim(WaitPointHeight(), 3.0f, nullptr);
        }
        GetInterface()->SetPublicityValue(publicityNum / 8.0f);
        co_await WaitForSeconds{1.0f / 8.0f};
    }
}

// Seconds left until the stored end. A negative value means over, which is also the answer when
// there is no branch record.
int MainControl::RemainingCooling() const {
    if (!userBranchTimeInfo) return -1;
    const auto end = UserDateText::ParseTimeStamp(userBranchTimeInfo->AutoPublicity->CoolingTime.str());
    // An unreadable cooling end counts as over.
    if (!end) return -1;
    return DateTimeTool::GetNowDiffTime(*end);
}

TesselEngine::Routine MainControl::AutoPublicityCool_IE() {
    auto& store = Root().GetData<UserTimeData>();
    userAllTimeInfo = store.GetInfo(-1);
    userBranchTimeInfo = userAllTimeInfo ? userAllTimeInfo->GetUserBranchTimeInfo(mapId, branchId) : nullptr;
    while (userBranchTimeInfo) {
        const int remaining = RemainingCooling();
        // Only a negative rest ends the cooldown; at 0 the loop goes round once more.
        if (remaining < 0) {
            userBranchTimeInfo->AutoPublicity->IsCooling = false;
            store.UpdateInfo(userAllTimeInfo, -1);
            // The flag and the handle are both cleared before UpdatePanel, which calls
            // RestoreCooling. With IsCooling still set, that would stop this routine and start
            // another; now it simply enables the button.
            enumerator_AutoPublicity = {};
            UpdatePanel();
            co_return;
        }
        SetAutoPublicityCool(static_cast<float>(remaining));
        userBranchTimeInfo->AutoPublicity->IsCooling = true;
        store.UpdateInfo(userAllTimeInfo, -1);
        // The rest is worked out from the clock on every round and not counted down, so late
        // wake-ups do not add up to an error.
        co_await WaitForSeconds{1.0f};
    }
}

void MainControl::SetAutoPublicityCool(float time) {
    const float cd = static_cast<float>(Param("anto_pub_cd"));
    // The button gets the seconds left and their share of the whole: 15 of 60 gives 0.25. A rest
    // of 0 or less, or a cooldown length of 0, makes it ready again, and testing cd first avoids
    // dividing by zero.
    if (cd > 0.0f && time / cd > 0.0f)
        GetInterface()->SetAutoPublicityButtonStatus(false, time, time / cd);
    else
        GetInterface()->SetAutoPublicityButtonStatus(true, 0.0f, 0.0f);
}

void MainControl::RestoreCooling() {
    // IsCooling is kept in the record, so a cooldown begun earlier is taken up again when the
    // screen returns. If it ran out meanwhile, the negative rest makes the button ready and the
    // routine clears the flag.
    if (userBranchTimeInfo && userBranchTimeInfo->AutoPublicity->IsCooling) {
        Stop(enumerator_AutoPublicity);
        enumerator_AutoPublicity = Start(AutoPublicityCool_IE());
        GetInterface()->SetAutoPublicityButtonStatus(false, 0.0f, 0.0f);
        SetAutoPublicityCool(static_cast<float>(RemainingCooling()));
    } else {
        GetInterface()->SetAutoPublicityButtonStatus(true, 0.0f, 0.0f);
    }
}

void MainControl::AutoPublicityUnlockOnWake() {
    auto houses = Root().GetData<UserAllHouseData>().GetInfo(1);
    // More than one open house is needed, so this does nothing at 0 or 1.
    if (!houses || houses->GetOpenHouseNum(1) <= 1) return;
    if (userBranchTimeInfo && !userBranchTimeInfo->isAutoPubblicityActive) {
        userBranchTimeInfo->isAutoPubblicityActive = true;
        // The whole all-time record is stored, since the branch record changed above is a part of
        // it.
        Root().GetData<UserTimeData>().UpdateInfo(userAllTimeInfo, -1);
    }
}

void MainControl::AutoPublicityUnlockOnBuild() {
    auto houses = Root().GetData<UserAllHouseData>().GetInfo(1);
    const int n = houses ? houses->GetOpenHouseNum(1) : 0;
    auto& store = Root().GetData<UserTimeData>();
    auto all = store.GetInfo(-1);
    // The mark goes on map 1, branch 1, the same place the house count is taken from, whichever
    // branch is on screen.
    UserBranchTimeInfo* first = all ? all->GetUserBranchTimeInfo(1, 1) : nullptr;
    if (n > 1 && first && !first->isAutoPubblicityActive) {
        first->isAutoPubblicityActive = true;
        store.UpdateInfo(all, -1);
    }
    // The button follows the house count directly, so it appears as soon as the second house
    // opens.
    GetInterface()->SetActive("AutoPublicity", n > 1);
}

// Hints at the publicity button at intervals for as long as the view is shown. Every path through
// the loop waits at least once; without that, the routine would never give control back.
TesselEngine::Routine MainControl::PublicytyFinger_IE() {
    while (true) {
        auto info = Root().GetData<UserData>().GetInfo(-1);
        if (info && info->GuideValue > 51) {
            // The houses are counted after the wait, so the decision rests on their state at the
            // moment the finger would appear.
            co_await WaitForSeconds{45.0f};
            auto houses = Root().GetData<UserAllHouseData>().GetInfo(mapId);
            int idle = 0, total = 0;
            if (houses)
                for (const auto& h : houses->GetHouseInfos(branchId)) {
                    ++total;
                    if (h && h->HouseStatus == UserHouseStatus::UHS_Opened) ++idle;
                }
            // Strictly more than half must be in the opened state: 3 of 5 shows the finger, 2 of 4
            // does not. A branch without houses gives 0 > 0 and shows none either.
            if (idle * 2 > total) {
                GetInterface()->SetPublicityFinger(true);
                co_await WaitForSeconds{5.0f};
                GetInterface()->SetPublicityFinger(false);
            } else {
                co_await WaitForSeconds{1.0f};
            }
        } else {
            co_await WaitForSeconds{1.0f};
        }
    }
}
