/*
 * Turns play messages into medals and medals into unlocks. RegisterEvent binds a receiver to the
 * bus; its handlers choose a medal source and call AddMedal, which raises and saves the count,
 * announces it and then runs the three unlock sweeps. The sweeps share m_CurMapId, and the waiter
 * ant sweep also m_CurBranchId, so Init or SwitchMapBranch has to set these first. Each sweep
 * compares the whole count with its table and skips what is already unlocked, so running one again
 * announces nothing twice.
 */
#include "world/MedalGetManager.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "core/tools/EnumUtil.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AntData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MedalData.h"
#include "data/tables/MedalGetData.h"
#include "engine/base/Debug.h"
#include "engine/object/Object.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/MedalGetWayTable.h"
#include "world/common/PopRequest.h"

namespace Nq::Game {

using Data::AntSkillType;
using Data::ModelDataRoot;
using Data::UserDataRoot;
using TesselEngine::Debug;
using TesselEngine::LogKind;

namespace {

constexpr const char* kMainScenePath = "Prefab/UI/MainScene";
// Rooms from this id on are the special rooms of a branch.
constexpr int kFirstSpecialHouseId = 21;
// The announcement kind of the skill pop-up: a dig skill (a room kind would be 1).
constexpr int kUnlockTypeAntSkill = 0;

void Post(Message msg) {
    // Without a GameMain the message is dropped; nothing is kept for later.
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

void PostPopUp(::PopViewPriority priority, const char* viewName, const char* paramKey, PlayerprefsDic param) {
    auto pop = std::make_shared<PopViewInfo>(priority, kMainScenePath, viewName, paramKey, std::move(param));
    // The pointer is wrapped as PopViewInfoPtr on purpose: std::any_cast matches the exact stored
    // type, so a receiver asking for that type would not find a differently typed pointer.
    Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, 0, std::any(PopViewInfoPtr(pop))));
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// --- life-cycle ---

void MedalGetManager::Init(int mapId, int branchId) {
    // Only stores the ids and fetches the documents; no unlock is judged here.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    m_UserResInfo = UserDataRoot::Instance().GetData<Data::UserResData>().GetInfo(-1);
    m_MedalGetBaseInfos = ModelDataRoot::Instance().GetData<Data::MedalGetData>().GetInfo(-1);
}

void MedalGetManager::RegisterEvent() {
    // The receiver doubles as the registered flag, so a repeated call does not bind twice and
    // count each milestone double.
    if (m_BindProcesser) return;
    m_BindProcesser = std::make_shared<BindProcesser_MGM>(this);
    if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_BindProcesser);
}

void MedalGetManager::UnRegisterEvent() {
    if (!m_BindProcesser) return;
    // Looked up, never made: this also runs while the scene is torn down.
    if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
    m_BindId = 0;
    // Dropping the receiver clears the flag that RegisterEvent tests, which lets the manager be
    // registered again.
    m_BindProcesser.reset();
}

void MedalGetManager::OnDestroy() {
    UnRegisterEvent();
}

void MedalGetManager::UnlockNewBranch(int mapId, int branchId) {
    // The shown branch stays: judging the new one's waiter ants now would unlock them behind
    // the player's back and leave the shown branch's waiting until the next switch.
    (void)mapId;
    (void)branchId;
}

void MedalGetManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    // Both overloads act alike, whether or not the branch opens a new map.
    UnlockNewBranch(mapId, branchId);
}

// The ids must be set before the sweep, which reads them to find the ants and the table rows.
// Waiter ants are the only unlocks judged here.
void MedalGetManager::SwitchMapBranch(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    JudgeWaiterAntUnlock();
}

// --- medals ---

namespace {
// A function-local static is built on first use, so the tip can be registered before any manager
// exists. It belongs to no instance and stays until replaced: whoever registers it must pass an
// empty function before anything it captures goes away.
std::function<void(int)>& NewsTip() {
    static std::function<void(int)> show;
    return show;
}
}  // namespace

void MedalGetManager::SetNewsTip(std::function<void(int)> showNewsTip) { NewsTip() = std::move(showNewsTip); }

// The steps depend on their order: the count is raised and saved before the update message and the
// sweeps, because the sweeps fetch the count from the store again rather than taking it as a
// parameter.
void MedalGetManager::AddMedal(MedalGetWay medalGetWay) {
    // 1.
    if (!m_MedalGetBaseInfos) m_MedalGetBaseInfos = ModelDataRoot::Instance().GetData<Data::MedalGetData>().GetInfo(-1);
    const Data::MedalGetBaseInfo* row = m_MedalGetBaseInfos->GetMedalGetBaseInfo(medalGetWay);
    const int n = row ? row->GetMedalNum : 0;
    // A source without a row, or with an amount of zero or less, ends the call here: no tip, no
    // message and no sweeps. It also means n is positive below, which keeps INT32_MAX - n from
    // overflowing.
    if (n <= 0) return;
    // 2.
    if (NewsTip()) NewsTip()(n);
    // 3. Past the int range the count stays at its largest value rather than turning negative.
    auto& store = UserDataRoot::Instance().GetData<Data::UserResData>();
    if (!m_UserResInfo) m_UserResInfo = store.GetInfo(-1);
    // The comparison is made before the addition, since signed overflow is undefined. With
    // 2147483640 medals and n = 10 the limit is 2147483637, so the count becomes 2147483647.
    m_UserResInfo->MedalNum = m_UserResInfo->MedalNum > INT32_MAX - n ? INT32_MAX : m_UserResInfo->MedalNum + n;
    store.UpdateInfo(m_UserResInfo, -1);
    // 4.
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Medal));
    // 5.
    JudgeAntSkillUnlock();
    // Skills have been judged first, so their pop-ups are posted ahead of those of the waiter
    // ants.
    JudgeWaiterAntUnlock();
    JudgeHouseTypeUnlock();
}

// Walks every AntSkillType and unlocks on the current map those whose needed count is reached. One
// gain can pass several thresholds, and each such skill gets its own pop-up and message.
void MedalGetManager::JudgeAntSkillUnlock() {
    UserDataRoot& root = UserDataRoot::Instance();
    const auto res = root.GetData<Data::UserResData>().GetInfo(-1);
    auto& medalTable = ModelDataRoot::Instance().GetData<Data::MedalData>();
    for (AntSkillType skill : Nq::Tools::EnumTools::GetEnumValues<AntSkillType>()) {
        // 1.
        const auto seq = Nq::Tools::EnumTools::GetEnumValue(skill);
        // The medal table is keyed by the number behind the enum member. A skill without a number
        // or without a row is skipped and can't be unlocked by medals.
        const Data::MedalBaseInfo* row = seq ? medalTable.GetInfo(-1)->GetMedalBaseInfo(*seq) : nullptr;
        if (!row || !res) continue;
        const std::string name(Nq::Tools::EnumTools::GetEnumName(skill));
        // 2.
        if (res->MedalNum < row->NeedMedalNum) {
            // Reaching the threshold exactly is enough: with a need of 50, a count of 49 stops
            // here and 50 goes on.
            Debug::LogFormat(LogKind::Log, "不够勋章解锁:{0}", name);
            continue;
        }
        // 3.
        auto& antStore = root.GetData<Data::UserAllAntData>();
        const auto ants = antStore.GetInfo(m_CurMapId);
        // This test keeps a skill from being announced again on every later gain.
        if (Holds(ants->UnlockSkill_List, skill)) continue;
        // 4.
        ants->UnlockSkill_List.push_back(skill);
        if (!Holds(ants->NewSkill_List, skill)) ants->NewSkill_List.push_back(skill);
        // Saved before the pop-up and the message go out, so a listener that reads the store on
        // Unlock_One_Ant_Skill finds the skill there.
        antStore.UpdateInfo(ants, m_CurMapId);
        Debug::LogFormat(LogKind::Log, "成功解锁:{0}", name);
        // 5.
        PostPopUp(::PopViewPriority::PVP_UnlockSkillView, "UnlockSkillView", PlayerprefsStr::UNLOCK_SKILL_INFO,
                  PlayerprefsDic{{"Type", kUnlockTypeAntSkill}, {"Value", skill}});
        // 6.
        Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_Ant_Skill, std::any(skill)));
    }
}

// Judges the waiter ants of the current branch only. Those of other branches stay locked, however
// many medals there are, until SwitchMapBranch makes their branch the current one.
void MedalGetManager::JudgeWaiterAntUnlock() {
    UserDataRoot& root = UserDataRoot::Instance();
    // 1.
    auto& antStore = root.GetData<Data::UserAllAntData>();
    const auto ants = antStore.GetInfo(m_CurMapId);
    const Data::UserAntInfo* branch = ants->GetAntInfoByBanchId(m_CurBranchId);
    // Without an ant record for the branch there is nothing to unlock.
    if (!branch) return;
    const int medals = root.GetData<Data::UserResData>().GetInfo(-1)->MedalNum;
    auto& antTable = ModelDataRoot::Instance().GetData<Data::AntData>();
    // 2.
    bool unlocked = false;
    for (const auto& waiter : branch->WaiterAntInfo_List) {
        // IsUnLock is what makes each waiter's pop-up come once; it is set below before the pop-up
        // is posted.
        if (!waiter || waiter->IsUnLock) continue;
        const Data::AntWaiterEntity* row =
            antTable.GetAntWaiterEntity(m_CurMapId, m_CurBranchId, waiter->WaiterAntType);
        if (!row || medals < row->UnlockMedalNum) continue;
        // The branch is read through a pointer to const, but its list holds pointers, so the flags
        // land on the records inside ants and are written by the single UpdateInfo at the end.
        waiter->IsUnLock = true;
        waiter->IsNewUnLock = true;
        unlocked = true;
        // Closing this pop-up brings the waiter into the world: one unlocked with another (a
        // switch to a branch whose waiters the medals passed meanwhile) waits its turn rather
        // than being dropped by the queue.
        PopRequest::PostOwed(
            std::make_shared<PopViewInfo>(::PopViewPriority::PVP_UnlockNewWaiterAntView, kMainScenePath,
                                          "UnlockWaiterAntView", PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                                          PlayerprefsDic{{"UnlockMapId", m_CurMapId},
                                                         {"UnlockBranchId", waiter->CurBranchId},
                                                         {"UnlockWaiterAntType", waiter->WaiterAntType},
                                                         {"UnlockResType", Data::GameResType::Medal}}));
    }
    // 3.
    if (unlocked) antStore.UpdateInfo(ants, m_CurMapId);
}

// Fills the save lists with the room types the count now reaches on the current map. It posts
// nothing.
void MedalGetManager::JudgeHouseTypeUnlock() {
    UserDataRoot& root = UserDataRoot::Instance();
    // 1.
    auto& houseStore = root.GetData<Data::UserAllHouseData>();
    const auto houses = houseStore.GetInfo(m_CurMapId);
    const auto& rows = ModelDataRoot::Instance().GetData<Data::HouseTypeData>().GetAllHouseTypeBaseInfo(m_CurMapId);
    // Equal lengths are taken to mean that every type is unlocked, which spares the scan. This
    // relies on the list holding no duplicates; the Holds test below keeps this method from adding
    // any.
    if (houses->UnlockHouseType_List.size() == rows.size()) return;
    const int medals = root.GetData<Data::UserResData>().GetInfo(-1)->MedalNum;
    // 2.
    bool appended = false;
    for (const Data::HouseTypeBaseInfo& row : rows) {
        if (Holds(houses->UnlockHouseType_List, row.HouseType) || medals < row.UnlockMedalNum) continue;
        // A type that already stands as a room is not put on the lists, so the player is not shown
        // as new something already built. Null records are passed over.
        const bool built = std::any_of(houses->UserHouseInfo_List.begin(), houses->UserHouseInfo_List.end(),
                                       [&](const auto& h) { return h && h->CurHouseType == row.HouseType; });
        if (built) continue;
        houses->UnlockHouseType_List.push_back(row.HouseType);
        houses->NewHouseType_List.push_back(row.HouseType);
        appended = true;
    }
    // 3.
    if (appended) houseStore.UpdateInfo(houses, m_CurMapId);
}

// --- the bus receiver ---

MedalGetManager::BindProcesser_MGM::BindProcesser_MGM(MedalGetManager* owner) : m_MedalGet(owner) {}

// The table is built on the first call and shared by all receivers. It holds member functions
// rather than objects, so nothing in it refers to a particular manager.
const MessageHandlerTable& MedalGetManager::BindProcesser_MGM::GetMessageHandlers() const {
    using R = BindProcesser_MGM;
    using D = GameMessageDefine;
    static const MessageHandlerTable table =
        MessageHandlerTable("Nq.Game.MedalGetManager+BindProcesser_MGM")
            .On(D::End_Build_House, "Receive_Unlock_One_House_Message", &R::Receive_Unlock_One_House_Message)
            .On(D::Add_One_Ant, "Receive_Add_One_Ant_Message", &R::Receive_Add_One_Ant_Message)
            .On(D::Upgrade_One_House_Success, "Receive_Upgrade_One_House_Success_Message",
                &R::Receive_Upgrade_One_House_Success_Message)
            .On(D::Merge_One_High_Level_Ant, "Receive_Merge_One_High_Level_Ant_Msg",
                &R::Receive_Merge_One_High_Level_Ant_Msg)
            .On(D::Upgrade_Once_Waiter_Ant, "Receive_Upgrade_Once_Waiter_Ant_Message",
                &R::Receive_Upgrade_Once_Waiter_Ant_Message)
            .On(D::Upgrade_Once_Branch_Animal, "Receive_Unlock_One_Animal_Msg", &R::Receive_Unlock_One_Animal_Msg)
            .On(D::Garden_Buy_New_Item, "Receive_Garden_Buy_New_Item_Msg", &R::Receive_Garden_Buy_New_Item_Msg);
    return table;
}

namespace {
void LogReceived(const Message& msg, const char* prefix) {
    Debug::Log(prefix + std::to_string(msg.what));
}

// std::any_cast accepts only the exact stored type, so the three forms a sender may use are tried
// in turn: shared pointer, value and raw pointer. The result is borrowed from the message and must
// not be kept after the handler returns. Any other content gives null.
const Data::NormalAntInfo* MergedAnt(const std::any& obj) {
    if (const auto* p = std::any_cast<std::shared_ptr<Data::NormalAntInfo>>(&obj)) return p->get();
    if (const auto* v = std::any_cast<Data::NormalAntInfo>(&obj)) return v;
    if (const auto* r = std::any_cast<Data::NormalAntInfo*>(&obj)) return *r;
    return nullptr;
}
}  // namespace

void MedalGetManager::BindProcesser_MGM::Receive_Unlock_One_House_Message(Message& msg) {
    LogReceived(msg, "收到消息 ");
    // The room id travels in arg2: room 20 counts as a normal room, room 21 as a special one.
    if (MedalGetManager* m = m_MedalGet.get())
        m->AddMedal(msg.arg2 >= kFirstSpecialHouseId ? MedalGetWay::BuildSpecialHouse : MedalGetWay::BuildNormalHouse);
}

void MedalGetManager::BindProcesser_MGM::Receive_Add_One_Ant_Message(Message& msg) {
    LogReceived(msg, "收到消息 ");
    if (MedalGetManager* m = m_MedalGet.get()) m->AddMedal(MedalGetWay::AddAntNum);
}

void MedalGetManager::BindProcesser_MGM::Receive_Upgrade_One_House_Success_Message(Message& msg) {
    LogReceived(msg, "收到消息 ");
    if (MedalGetManager* m = m_MedalGet.get()) m->AddMedal(MedalGetWay::UpgradeHouse);
}

void MedalGetManager::BindProcesser_MGM::Receive_Merge_One_High_Level_Ant_Msg(Message& msg) {
    LogReceived(msg, "收到消息：");
    MedalGetManager* m = m_MedalGet.get();
    const Data::NormalAntInfo* ant = MergedAnt(msg.obj);
    // The merge sources start at level 2, so lower levels end here, as does a message without an
    // ant.
    if (!m || !ant || ant->AntLv < 2) return;
    // The level is turned into a source by name: level 3 gives "MergeAnt_3" and so
    // MedalGetWay::MergeAnt_3. Level 8 has no such member, the parse comes back empty and no
    // medals are added.
    if (const auto way = EnumUtil::Parse<MedalGetWay>("MergeAnt_" + std::to_string(ant->AntLv))) m->AddMedal(*way);
}

void MedalGetManager::BindProcesser_MGM::Receive_Upgrade_Once_Waiter_Ant_Message(Message& msg) {
    LogReceived(msg, "收到消息 ");
    if (MedalGetManager* m = m_MedalGet.get()) m->AddMedal(MedalGetWay::UpgradeWaiterAnt);
}

void MedalGetManager::BindProcesser_MGM::Receive_Unlock_One_Animal_Msg(Message& msg) {
    LogReceived(msg, "收到消息：");
    // Every upgrade message counts, not just the first one for an animal.
    if (MedalGetManager* m = m_MedalGet.get()) m->AddMedal(MedalGetWay::UpgradeOnceAnimal);
}

void MedalGetManager::BindProcesser_MGM::Receive_Garden_Buy_New_Item_Msg(Message& msg) {
    LogReceived(msg, "收到消息：");
    if (MedalGetManager* m = m_MedalGet.get()) m->AddMedal(MedalGetWay::BuyOneGradeItem);
}

}  // namespace Nq::Game
