// The rents of the customer manager: handing a room to the head of the line, starting the
// rent when the customer arrives, settling ended rents, the room's diamond draw, and the
// reload of the rents that ran when the game was last closed.
#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/AnimRentInfo.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/AnimalBaseInfos.h"
#include "engine/base/Debug.h"
#include "rooms/customers/CustomerRandom.h"
#include "engine/object/Transform.h"
#include "rooms/customers/AnimalsManager.h"
#include "rooms/house/RoomRent.h"
#include "world/guide/GuideManager.h"
#include "world/MapManager.h"

namespace Nq::Game {

using Data::UserDataRoot;
using Data::UserHouseStatus;
using NQ::Core::Num::IdleNum;
using TesselEngine::Debug;
using TesselEngine::LogKind;
using Tools::DateTimeTool;

namespace {

// The message is dropped without a word when no GameMain instance exists, so callers need no check
// of their own.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

// A room without the asked upgrade track yields 0 rather than an error, and callers must accept
// that as a real value.
float TrackValue(const Data::UserHouseInfo& room, Data::HouseUpgradeType type) {
    const Data::UserHouseUpgradeInfo* track = room.GetUpgradeInfo(type);
    return track ? track->CurValue : 0.0f;
}

}  // namespace

// Both out parameters are written on every path, so a caller can use them without testing for
// success. With no MapManager at all, the position falls back to the zero vector.
void AnimalsManager::HouseSeat(int branchId, int houseId, int animId, Vector3& pos,
                               TesselEngine::Quaternion& rot) const {
    MapManager* map = MapManager::Instance();
    if (TesselEngine::Transform* seat = map ? map->GetHouseAnimPos(branchId, houseId, animId) : nullptr) {
        pos = seat->position();
        rot = seat->rotation();
        return;
    }
    // A room whose model has no seat for this kind seats the customer at the room itself.
    Debug::LogFormat(LogKind::Warning, "AnimalsManager: room {0} of branch {1} has no seat for kind {2}", houseId,
                     branchId, animId);
    pos = map ? map->GetHouseModlePos(branchId, houseId) : Vector3(0.0f);
    rot = TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Reserves the room and records the rent before the customer sets off. The rent gets no end time
// here: AnimalRentStartHouse sets it later, and until then JudgeAnimRentEnd passes over the rent.
// The customer may be null, in which case the records are still written.
void AnimalsManager::RentHouseHandler(const Data::AnimalBaseInfo* row, Data::UserHouseInfo& room,
                                      AnimalFsm* customer) {
    const int b = room.BranchId;
    // The new status is set and saved before the message goes out, so a receiver that looks up the
    // room already finds it renting.
    room.HouseStatus = UserHouseStatus::UHS_Renting;
    SaveHouses();
    Post(MessageFactory::CreateMessage(GameMessageDefine::House_Status_Change, b, room.HouseId, true));
    std::shared_ptr<Data::AnimRentInfo> rent;
    if (row) {
        rent = std::make_shared<Data::AnimRentInfo>(room, *row);
    } else {
        // Without a table row the rent is filled by hand from the room and the customer. Kind and
        // model fall back to 0 when there is no customer either.
        rent = std::make_shared<Data::AnimRentInfo>();
        rent->BranchId = b;
        rent->HouseId = room.HouseId;
        rent->HouseType = room.CurHouseType;
        rent->AnimId = customer ? customer->AnimalId : 0;
        rent->ModelId = customer ? customer->AnimalModelId : 0;
    }
    if (Data::UserBranchAnimInfo* record = m_UserAnimInfos ? m_UserAnimInfos->GetUserBranchAnimInfo(b) : nullptr)
        record->AnimRentInfo_List.push_back(rent);
    SaveAnims();
    // Everything below concerns the walk to the room, so a rent without a customer ends here with
    // its records already saved.
    if (!customer) return;
    MapManager* map = MapManager::Instance();
    TesselEngine::BezierPath* path = map ? map->GetAnimalPathCreator(b, room.HouseId) : nullptr;
    Vector3 seat(0.0f);
    TesselEngine::Quaternion rot(1.0f, 0.0f, 0.0f, 0.0f);
    HouseSeat(b, room.HouseId, rent->AnimId, seat, rot);
    customer->StartRent(room.HouseId, rent->HouseType, path, seat, rot);
    // JudgeAnimRentEnd looks in this list for the customer to send away, matching by HouseId, so
    // StartRent has to come with the same room id.
    m_AnimalCtrls_Dic[b].emplace_back(customer);
}

// Starts the clock of a rent that RentHouseHandler recorded. The length is the current value of
// the room's Movemont track in seconds: with a value of 30 the rent falls due 30 seconds from now.
// A missing room or track gives 0, so the rent is due at the next judging pass. Calling it again
// for the same rent sets a new end time counted from that moment.
void AnimalsManager::AnimalRentStartHouse(int branchId, int houseId) {
    Data::AnimRentInfo* rent = m_UserAnimInfos ? m_UserAnimInfos->GetUserAnimRentInfo(branchId, houseId) : nullptr;
    if (!rent) return;
    const Data::UserHouseInfo* room = m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(branchId, houseId) : nullptr;
    const float seconds = room ? TrackValue(*room, Data::HouseUpgradeType::Movemont) : 0.0f;
    rent->IsRentStart = true;
    rent->RentOverTime = DateTimeTool::AddSecondToNowTime(seconds);
    SaveAnims();
}

bool AnimalsManager::IsDoubleProfits(int branchId) const {
    // The permanent double income counts on every branch, exactly as the timed boost does.
    return RoomRent::IsDoubleProfits(m_CurMapId, branchId);
}

// Works through each branch in two steps: first it pays the due rents and gathers them in
// waitRemoveAnim_List, then it moves their customers from the renting list to the leaving list.
// Finished rents stay in the records until after the branch loop, where they are erased together
// and saved once.
void AnimalsManager::JudgeAnimRentEnd() {
    if (!m_UserAnimInfos) return;
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    bool paid = false;
    for (const auto& recordPtr : m_UserAnimInfos->UserBranchAnimInfo_List) {
        if (!recordPtr) continue;
        Data::UserBranchAnimInfo& record = *recordPtr;
        const int b = record.BranchId;
        // Copying the list keeps the loop valid if a call made while settling changes the record.
        // The entries are shared pointers, so the flags set below still reach the recorded rents.
        const auto rents = record.AnimRentInfo_List;
        for (const auto& rent : rents) {
            // The end time itself counts as due: with RentOverTime 1000, a rent waits at 999 and
            // is settled at 1000. IsRentOver keeps a settled rent from being paid twice.
            if (!rent || !rent->IsRentStart || rent->IsRentOver || rent->RentOverTime > now) continue;
            Data::UserHouseInfo* room =
                m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(rent->BranchId, rent->HouseId) : nullptr;
            if (room) {
                room->HouseStatus = UserHouseStatus::UHS_Opened;
                // This stamps the moment of settling, not RentOverTime. A rent that ran out while
                // the game was closed therefore counts as ended now.
                room->ProRentHouseTime = DateTimeTool::GetNowTimeStamp();
                IdleNum kindRent;
                const Data::UserAnimInfo* kind = nullptr;
                for (const auto& k : record.AnimalInfo_List)
                    if (k && k->AnimId == rent->AnimId) {
                        kind = k.get();
                        break;
                    }
                // When the branch does not own the kind, kindRent keeps its default value and the
                // settlement goes on, so the room is still reopened.
                if (kind && kind->CurRentValue)
                    kindRent = *kind->CurRentValue;
                else
                    Debug::LogFormat(LogKind::Error,
                                     "AnimalsManager: branch {0} owns no customer kind {1}; its rent pays no kind rent",
                                     b, rent->AnimId);
                const RoomRent::Paid pay =
                    RoomRent::AddRent(*room, kindRent, IsDoubleProfits(rent->BranchId), m_UserHouseInfos.get());
                const IdleNum& roomRent = pay.roomRent;
                Post(MessageFactory::CreateMessage(GameMessageDefine::House_Status_Change, rent->BranchId,
                                                   rent->HouseId, true));
                bool diamond = false;
                // While the guide is unfinished, a rent in branch 1 of map 1 starts guide 41, as
                // long as 41 is not yet in GuideList. Such a rent skips the diamond draw and
                // reports no diamond.
                const bool tutorialRent = m_UserInfo && !m_UserInfo->isEndGuide && m_CurMapId == 1 &&
                                          rent->BranchId == 1 &&
                                          std::find(m_UserInfo->GuideList.begin(), m_UserInfo->GuideList.end(), 41) ==
                                              m_UserInfo->GuideList.end();
                if (tutorialRent) {
                    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(41, nullptr);
                } else {
                    diamond = IsDropDiamond(*room);
                }
                Post(MessageFactory::CreateMessage(GameMessageDefine::Animal_Rent_Over_Drop_Gold, rent->BranchId,
                                                   rent->HouseId, diamond, std::any(roomRent)));
                paid = true;
            }
            // Set even when the room record was not found, so the rent is not judged again and its
            // customer still leaves.
            rent->IsRentOver = true;
            waitRemoveAnim_List.push_back(rent);
        }
        auto& renting = m_AnimalCtrls_Dic[b];
        // The list holds rents of the current branch alone, because it is cleared at the end of
        // each round. That is why comparing HouseId is enough here.
        for (const auto& rent : waitRemoveAnim_List) {
            for (auto c = renting.begin(); c != renting.end(); ++c) {
                AnimalFsm* a = c->get();
                if (!a || a->HouseId != rent->HouseId) continue;
                a->RentOver();
                m_RemoveAnimsCtrls_Dic[b].emplace_back(a);
                // Erasing invalidates the iterator, so the loop must stop at once. Each rent
                // releases at most one customer.
                renting.erase(c);
                break;
            }
        }
        waitRemoveAnim_List.clear();
    }
    // A pass that paid nothing writes nothing to storage, which keeps frequent calls cheap.
    if (!paid) return;
    SaveHouses();
    for (const auto& record : m_UserAnimInfos->UserBranchAnimInfo_List) {
        if (!record) continue;
        auto& list = record->AnimRentInfo_List;
        // Null entries are dropped along with the finished rents.
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r || r->IsRentOver; }),
                   list.end());
    }
    SaveAnims();
}

// The period is renewed before the draw, so the first rent after a boundary is judged against the
// fresh count and not the old one.
bool AnimalsManager::IsDropDiamond(Data::UserHouseInfo& room) {
    // A new period starts every room of every map at no diamonds, not only the room settled
    // first after the boundary.
    if (m_UserInfo) RoomRent::RenewDiamondPeriod(*m_UserInfo, DateTimeTool::GetNowRealTimeStamp());
    return RoomRent::IsDropDiamond(room, CustomerRandom::Value());
}

// Brings back the customers of rents that were not yet settled. The list is copied because
// LoadRentAnimal may call back into the rent records.
void AnimalsManager::LoadAllRentAnim() {
    if (!m_UserAnimInfos) return;
    for (const auto& record : m_UserAnimInfos->UserBranchAnimInfo_List) {
        if (!record) continue;
        const auto rents = record->AnimRentInfo_List;
        for (const auto& rent : rents)
            if (rent && !rent->IsRentOver) LoadRentAnimal(*rent);
    }
}

// Rebuilds one customer from its saved rent. It is created at the seat in the Rent state instead
// of walking from the line, then goes through the same StartRent call and renting list as a new
// rent, so JudgeAnimRentEnd treats both alike.
void AnimalsManager::LoadRentAnimal(const Data::AnimRentInfo& rent) {
    const int b = rent.BranchId;
    const int r = rent.HouseId;
    MapManager* map = MapManager::Instance();
    const Vector3 leave = map ? map->GetAnimLeavePos(b) : Vector3(0.0f);
    TesselEngine::BezierPath* path = map ? map->GetAnimalPathCreator(b, r) : nullptr;
    Vector3 seat(0.0f);
    TesselEngine::Quaternion rot(1.0f, 0.0f, 0.0f, 0.0f);
    HouseSeat(b, r, rent.AnimId, seat, rot);
    AnimalFsm* customer =
        LoadAnimGameObj(b, rent.AnimId, rent.ModelId, seat, leave, rent.MoveSpeed, AI::AnimalStateId::Rent);
    if (!customer) {
        // Without its customer the rent still runs out and pays, so the room is not held for ever.
        AnimalRentStartHouse(b, r);
        return;
    }
    customer->StartRent(r, rent.HouseType, path, seat, rot);
    m_AnimalCtrls_Dic[b].emplace_back(customer);
}

}  // namespace Nq::Game
