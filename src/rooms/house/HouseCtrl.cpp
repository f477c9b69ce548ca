// The room control, first part: start, the status panels, the title and its figures, the
// room-type model, the unlock hints, the taps and where they lead.
#include "rooms/HouseCtrl.h"
#include "rooms/house/TapInput.h"

#include <fmt/format.h>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/GameObjectPool.h"
#include "core/tools/CommonTool.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseData.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/Camera.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"
#include "rooms/house/RentGold.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/effect/SetFlowOfSpriteRender.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/view/UIManager.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"

namespace Nq::Game {

using Data::HouseType;
using Data::UserDataRoot;
using Data::UserHouseLevel;
using Data::UserHouseStatus;
using TesselEngine::GameObject;

namespace {

// Builds the pool's name for a room model: type 3 at level 2 gives "HouseType_3_2". Taking and
// returning a model both use it, so the two names agree.
std::string HouseTypeName(HouseType type, UserHouseLevel level) {
    return "HouseType_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(static_cast<int>(level));
}

// Without a language manager the number itself is shown, so text 1903 reads "1903" instead of
// leaving the label blank.
std::string Text(int id) {
    LanguageManager* lang = LanguageManager::Live();
    return lang ? lang->GetTextInfo(id) : std::to_string(id);
}

// Gives an empty reference when the root, the path or the component is absent. SetTextAt and Show
// skip empty references, so a template that lacks a label or panel loses only that part of the
// display.
template <class T>
TesselEngine::ObjectRef<T> Comp(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->FindChild(path) : nullptr;
    return TesselEngine::ObjectRef<T>(go ? go->GetComponent<T>() : nullptr);
}

// Calls SetActive only on a real change, so the frequent refreshes do not switch a panel on again
// that is already on.
void Show(const TesselEngine::ObjectRef<GameObject>& go, bool on) {
    if (GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}

}  // namespace

// --- records ---

Data::UserHouseInfo* HouseCtrl::Record() const {
    // Looked up on each call, not kept, so callers work on whatever the list holds now. It is null
    // until Init has fetched the records, and callers have to test for it.
    return m_UserHouseInfos ? m_UserHouseInfos->GetUserHouseInfo(m_BranchId, m_HouseId) : nullptr;
}

void HouseCtrl::SaveHouse() const {
    if (m_UserHouseInfos)
        UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(m_UserHouseInfos, m_MapId);
}

void HouseCtrl::SaveRes() const {
    // The -1 is the same key Init fetched these resources with; unlike the room records, they are
    // not kept under a map number.
    if (m_UserResInfo) UserDataRoot::Instance().GetData<Data::UserResData>().UpdateInfo(m_UserResInfo, -1);
}

// Clearing the handle along with the stop makes a second call harmless and lets later tests of the
// handle read as not running.
void HouseCtrl::StopRoutine(TesselEngine::RoutineHandle& h) {
    if (h) StopCoroutine(h);
    h = {};
}

void HouseCtrl::SetTextAt(const Ref<TesselEngine::TextMesh>& t, const std::string& value) const {
    if (TesselEngine::TextMesh* m = t.get()) m->text = value;
}

// Coins that are already gone are left out, so the result can be shorter than rentGolds itself.
std::vector<RentGold*> HouseCtrl::RentGolds() const {
    std::vector<RentGold*> out;
    for (const auto& r : rentGolds)
        if (RentGold* g = r.get()) out.push_back(g);
    return out;
}

std::vector<RentGold*> HouseCtrl::RentDiamonds() const {
    std::vector<RentGold*> out;
    for (const auto& r : rentDiamonds)
        if (RentGold* g = r.get()) out.push_back(g);
    return out;
}

// --- wake and start ---

void HouseCtrl::Awake() {
    InitComponent();
}

// Binds the template's parts to fields by path, so a part renamed or moved in the template needs
// its path changed here too. It then puts the panels that later code opens into their hidden
// starting state.
void HouseCtrl::InitComponent() {
    GameObject* root = gameObject();
    auto find = [&](std::string_view path) { return Ref<GameObject>(root->FindChild(path)); };
    lockInfoGo = find("HouseInfo/LockInfo");
    lockBgGo = find("HouseInfo/LockInfo/LockBg");
    unlockTipGo = find("HouseInfo/LockInfo/UnlockTip");
    Txt_UnlockTip = Comp<TesselEngine::TextMesh>(root, "HouseInfo/LockInfo/UnlockTip/Txt_UnlockTip");
    buildInfoGo = find("HouseInfo/BuildInfo");
    buildSkipGo = find("HouseInfo/BuildInfo/BuildSkip");
    Txt_BuildRemainTime = Comp<TesselEngine::TextMesh>(root, "HouseInfo/BuildInfo/BuildRemainTime");
    canAdGo = find("HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd");
    noAdGo = find("HouseInfo/BuildInfo/BuildSkip/AdSkip/NoAd");
    canDiamondGo = find("HouseInfo/BuildInfo/BuildSkip/DiamondSkip/CanDiamond");
    noDiamondGo = find("HouseInfo/BuildInfo/BuildSkip/DiamondSkip/NoDiamond");
    Txt_CanAdNum = Comp<TesselEngine::TextMesh>(root, "HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd/Txt_AdNum");
    Txt_NoAdNum = Comp<TesselEngine::TextMesh>(root, "HouseInfo/BuildInfo/BuildSkip/AdSkip/NoAd/Txt_AdNum");
    Txt_CanDiamondNum =
        Comp<TesselEngine::TextMesh>(root, "HouseInfo/BuildInfo/BuildSkip/DiamondSkip/CanDiamond/Txt_DiamondNum");
    Txt_NoDiamondNum =
        Comp<TesselEngine::TextMesh>(root, "HouseInfo/BuildInfo/BuildSkip/DiamondSkip/NoDiamond/Txt_DiamondNum");
    rentInfoGo = find("HouseInfo/RentInfo");
    rentGoldNumGo = find("HouseInfo/RentInfo/GoldNum");
    rentTimeGo = find("HouseInfo/RentInfo/RentTime");
    Txt_NormalRentGold = Comp<TesselEngine::TextMesh>(root, "HouseInfo/RentInfo/GoldNum/Txt_NormalRentGold");
    Txt_DoubleRentGold = Comp<TesselEngine::TextMesh>(root, "HouseInfo/RentInfo/GoldNum/Txt_DoubleRentGold");
    rentProcessSp = Comp<TesselEngine::SpriteRenderer>(root, "HouseInfo/RentInfo/RentTime/Sp_Process");
    if (TesselEngine::SpriteRenderer* sp = rentProcessSp.get()) {
        // The bar's own material, so one room's progress never moves another's.
        if (auto shared = sp->sharedMaterial()) {
            // The instance is kept in a field as well as set on the sprite, so code that moves the
            // bar changes the very material being drawn.
            rentSpProcessMat = shared->MakeInstance();
            sp->SetSharedMaterial(rentSpProcessMat);
        } else {
            rentSpProcessMat = sp->material() ? sp->sharedMaterial() : nullptr;
        }
    }
    titleInfoGo = find("HouseInfo/TitleInfo");
    Txt_HouseNo = Comp<TesselEngine::TextMesh>(root, "HouseInfo/TitleInfo/HouseNoBg/Txt_HouseNo");
    Txt_HouseName = Comp<TesselEngine::TextMesh>(root, "HouseInfo/TitleInfo/Txt_HouseName");
    Txt_HouseLevel = Comp<TesselEngine::TextMesh>(root, "HouseInfo/TitleInfo/Txt_HouseLevel");
    canUpGo = find("HouseInfo/TitleInfo/Sp_CanUp");
    Txt_HouseRentGold = Comp<TesselEngine::TextMesh>(root, "HouseInfo/TitleInfo/DownInfo/Txt_HouseRentGold");
    Txt_HouseNextRentGold = Comp<TesselEngine::TextMesh>(root, "HouseInfo/TitleInfo/DownInfo/Txt_HouseNextRentGold");
    upgradeBgGo = find("HouseInfo/TitleInfo/DownInfo/UpgradeBg");
    upgradeBgSp = Comp<TesselEngine::SpriteRenderer>(root, "HouseInfo/TitleInfo/DownInfo/UpgradeBg");
    rentUpGo = find("HouseInfo/TitleInfo/DownInfo/Sp_RentUp");
    dustInfoGo = find("HouseInfo/DustInfo");
    // Emptied first so that binding again does not list the same dust sprites twice.
    allDustSps.clear();
    if (GameObject* icon = root->FindChild("HouseInfo/DustInfo/DustIcon"))
        for (TesselEngine::SpriteRenderer* sp : icon->GetComponentsInChildren<TesselEngine::SpriteRenderer>(true))
            allDustSps.emplace_back(sp);
    tipInfoGo = find("HouseInfo/TipInfo");
    houseTypeRoot = find("HouseType");
    rentGolds.clear();
    rentDiamonds.clear();
    IsShowAd = false;
    Show(rentGoldNumGo, false);
    Show(rentTimeGo, false);
    Show(canUpGo, false);
    Show(upgradeBgGo, false);
    Show(rentUpGo, false);
    Show(tipInfoGo, false);
    // curTipType and the visibility of tipInfoGo change together here and in the two tip methods
    // below; None means the panel is hidden and free to take.
    curTipType = TipAnimType::None;
}

// Sets the control up for one room, and the order matters: Record needs the ids and the fetched
// list, and ShowHouseInfo needs both, as well as the skip figures read from the parameter table.
void HouseCtrl::Init(int mapId, int branchId, int houseId) {
    // 1.
    m_MapId = mapId;
    m_BranchId = branchId;
    m_HouseId = houseId;
    isCanClick = true;
    // 2.
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserHouseInfos = root.GetData<Data::UserAllHouseData>().GetInfo(mapId);
    m_UserResInfo = root.GetData<Data::UserResData>().GetInfo(-1);
    m_UserInfo = root.GetData<Data::UserData>().GetInfo(-1);
    // 3.
    auto& params = Data::ModelDataRoot::Instance().GetData<Data::ParamsData>();
    m_OnceAdReduceTime = params.GetIntParam("Build_House_Ad_Reduce_Time");
    m_AdPlayMaxNum = params.GetIntParam("Build_House_Ad_Play_Max_Num");
    m_DiamondReduceTime = params.GetIntParam("Build_House_Diamond_Reduce_Time");
    m_DiamondReduceNum = params.GetIntParam("Build_House_Diamond_Reduce_Num");
    // Both divide the time left: a broken table must not stop the room.
    if (m_OnceAdReduceTime <= 0) {
        TesselEngine::Debug::LogError("HouseCtrl: Build_House_Ad_Reduce_Time must be above 0; 1 is used");
        m_OnceAdReduceTime = 1;
    }
    if (m_DiamondReduceTime <= 0) {
        TesselEngine::Debug::LogError("HouseCtrl: Build_House_Diamond_Reduce_Time must be above 0; 1 is used");
        m_DiamondReduceTime = 1;
    }
    // 4.-5.
    DropAllGold();
    // Picks panels, hints and model from the record's status, so it has to follow everything
    // fetched above.
    ShowHouseInfo();
    // 6.
    StopRoutine(dustRoutine);
    // The earlier spawner is stopped first, so a control that is set up again still has only one
    // adding dust.
    dustRoutine = StartCoroutine(dustSpawner(), "dustSpawner");
    initDustVisiable();
    // 7.
    const Data::UserHouseInfo* info = Record();
    // Only room 2 of the first branch on the first map draws the camera, and only while it is
    // still locked. The view aims 5 units above the room from a distance of 13.
    if (mapId == 1 && branchId == 1 && houseId == 2 && info && info->HouseStatus == UserHouseStatus::UHS_UnLock)
        if (MapCameraControl* cam = MapCameraControl::Instance())
            cam->MovePositionAndDistance(Nq::Game::CameraFraming::UndergroundView(*cam, transform()->position() + Vector3(0.0f, 5.0f, 0.0f), 13.0f),
                                         13.0f, 0.5f, 0.5f, {});
}

// --- status display ---

void HouseCtrl::SetInfoActive(int showId) {
    // Each panel follows its own bit, so one whose bit is absent is hidden, not left as it was.
    // Callers may add the flags together because the bits are distinct.
    Show(lockInfoGo, (showId & ShowId::LockInfoShow) != 0);
    Show(buildInfoGo, (showId & ShowId::BuildInfoShow) != 0);
    Show(rentInfoGo, (showId & ShowId::RentInfoShow) != 0);
    Show(titleInfoGo, (showId & ShowId::TitleInfoShow) != 0);
}

// Brings the whole display in line with the record's status. It can be called again at any time:
// the panels are set outright and an unchanged model is kept.
void HouseCtrl::ShowHouseInfo() {
    Data::UserHouseInfo* info = Record();
    if (!info) return;
    switch (info->HouseStatus) {
        case UserHouseStatus::UHS_UnLock:
        case UserHouseStatus::UHS_DigPause: {
            SetInfoActive(ShowId::LockInfoShow);
            auto builds = UserDataRoot::Instance().GetData<Data::UserAllBuildData>().GetInfo(m_MapId);
            const Data::UserBuildInfo* job = builds ? builds->GetUserBuildInfo(m_BranchId) : nullptr;
            // The lock can be tapped when the branch has no job, or when its job is this very
            // room's paused dig. Say the branch has paused digging room 5: room 5 stays tappable,
            // while room 6 falls to the other case, loses its lock picture and ignores taps.
            if (!job || (job->HouseId == m_HouseId && job->BuildType == Data::BuildType::BT_DigPause)) {
                Show(lockBgGo, true);
                SetUnlockTipInfo();
                JudgeStartUnlockTip();
                isCanClick = true;
            } else {
                Show(lockBgGo, false);
                Show(unlockTipGo, false);
                // The hint invites a tap on the lock, so it must not stay open once taps are
                // refused.
                TryCloseTipAnim(TipAnimType::UnlockHouseAnim);
                isCanClick = false;
            }
            break;
        }
        case UserHouseStatus::UHS_DigComp:
            // With the dig complete none of the four panels applies, so all of them are hidden.
            SetInfoActive(ShowId::NoneShow);
            break;
        case UserHouseStatus::UHS_Building: {
            SetInfoActive(ShowId::BuildInfoShow);
            BuildTimeCountdown();
            // Rooms 1 to 4 offer no way to skip the build. OnReleaseHit tests the same limit, so
            // the two must change together.
            if (m_HouseId > 4) {
                Show(buildSkipGo, true);
                SetAdSkipStatus();
                SetDiamondSkipStatus();
                if (!isCheckingBuildSkip) {
                    StopRoutine(adHaveCheckAnimCor);
                    adHaveCheckAnimCor = StartCoroutine(SkipBuildCheck(), "SkipBuildCheck");
                }
            } else {
                Show(buildSkipGo, false);
                if (isCheckingBuildSkip) StopRoutine(adHaveCheckAnimCor);
            }
            break;
        }
        case UserHouseStatus::UHS_Opened:
        case UserHouseStatus::UHS_Renting:
            // An empty room and a rented one share the same panels; what sets them apart is not
            // decided here.
            SetInfoActive(ShowId::RentInfoShow + ShowId::TitleInfoShow);
            ShowTitleInfo();
            if (isCheckingBuildSkip) StopRoutine(adHaveCheckAnimCor);
            break;
        default:
            break;
    }
    // Runs for every status, not only for open rooms: a level of zero or more is what says that
    // there is a model to show.
    if (static_cast<int>(info->CurHouseLevel) >= 0) LoadHouseType(info->CurHouseType, info->CurHouseLevel);
}

void HouseCtrl::LoadHouseType(HouseType type, UserHouseLevel level) {
    if (level == UserHouseLevel::UHL_None) return;
    // Repeated refreshes end here while the right model is standing, so it is not returned to the
    // pool and fetched again.
    if (housetTypeGo && type == curHouseType && level == curHouseLevel) return;
    GameObjectPool* pool = GameObjectPool::Instance();
    if (!pool) return;
    // The old model goes back under the name it was taken by, so this has to happen before
    // curHouseType and curHouseLevel are overwritten.
    if (GameObject* old = housetTypeGo.get())
        pool->ReleaseGo(PoolObjectType::POT_Prefab, "Prefab/HouseType", HouseTypeName(curHouseType, curHouseLevel),
                        old);
    // Both references are emptied before the new model is requested. If the pool has none, the
    // room does not hold on to a returned object, and the empty reference makes the next refresh
    // try again.
    housetTypeGo = nullptr;
    animPosTf = nullptr;
    curHouseType = type;
    curHouseLevel = level;
    GameObject* model = pool->GetGo("Prefab/HouseType", HouseTypeName(type, level));
    if (!model) return;
    model->transform()->SetParent(houseTypeRoot ? houseTypeRoot->transform() : transform(), false);
    // A pooled model may still carry the placing of its last use, so position and rotation are
    // reset under the new parent.
    model->transform()->SetLocalPosition(Vector3(0.0f));
    model->transform()->SetLocalRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    housetTypeGo = model;
    if (GameObject* a = model->FindChild("AnimPos")) animPosTf = a->transform();
    // Comes last because the new model has to be in place before its props can be bound.
    BindProps();
}

// Chooses where a customer of the given kind stands. Without a loaded model the room's own
// transform serves, so callers get a usable place even before the first LoadHouseType.
TesselEngine::Transform* HouseCtrl::GetHousePos(int animId) const {
    TesselEngine::Transform* anchor = animPosTf.get();
    if (!anchor) return transform();
    const Data::UserHouseInfo* info = Record();
    const HouseType type = info ? info->CurHouseType : curHouseType;
    // Types numbered below HouseType_KDY have one common place for all kinds; from that type on,
    // the anchor's children are separate seats.
    if (static_cast<int>(type) < static_cast<int>(HouseType::HouseType_KDY)) return anchor;
    // One seat per customer kind; a kind without its seat takes the room's anchor.
    const int index = animId - 1;
    // Kinds count from 1 and children from 0: kind 3 takes child 2, while kind 0, or kind 9 at an
    // anchor with six children, gets the anchor itself.
    if (index < 0 || index >= anchor->childCount()) return anchor;
    return anchor->GetChild(index);
}

// --- title ---

void HouseCtrl::ShowTitleInfo() {
    const Data::UserHouseInfo* info = Record();
    if (!info) return;
    // The sign shows the record's NumHouseId, which is a separate number from the m_HouseId used
    // for lookups.
    SetTextAt(Txt_HouseNo, std::to_string(info->NumHouseId));
    SetTextAt(Txt_HouseName, Text(info->HouseTypeNameNo));
    UpgradeHouseShowInfo(false);
}

// The level's width takes space from the name, so this has to run after either text changes;
// UpgradeHouseShowInfo calls it right after writing the level.
void HouseCtrl::FitTitle() {
    TesselEngine::TextMesh* name = Txt_HouseName.get();
    TesselEngine::TextMesh* level = Txt_HouseLevel.get();
    if (!name || !level) return;
    // The template's size is the largest; a shorter name is shown at it again.
    if (titleNameSize_ <= 0.0f) titleNameSize_ = name->characterSize;
    FitTitleLine(*name, *level, titleNameSize_);
}

// Shrinks the name until it fits between the left edge and the level, then centres it in that
// space. If the name measures 1.5 times the space, its size falls to two thirds; a name that fits
// keeps nameSize.
void HouseCtrl::FitTitleLine(TesselEngine::TextMesh& name, const TesselEngine::TextMesh& level, float nameSize) {
    // Full size is restored before measuring; otherwise the width would be that of an earlier,
    // shrunken name and the scale would come out wrong.
    name.characterSize = nameSize;
    // An empty level claims neither width nor gap, which leaves the whole line to the name.
    const float levelWidth = level.text.empty() ? 0.0f : level.EstimatedSize().x * kGlyphSpread + kTitleGap;
    const float room = kTitleRight - kTitleLeft - levelWidth;
    const float width = name.EstimatedSize().x * kGlyphSpread;
    // The test for a positive space keeps the size from becoming zero or negative when the level
    // alone fills the line.
    if (room > 0.0f && width > room) name.characterSize = nameSize * room / width;
    const TesselEngine::Vector3 at = name.transform()->localPosition();
    name.transform()->SetLocalPosition({kTitleLeft + std::max(room, 0.0f) * 0.5f, at.y, at.z});
}

// Each piece of dust costs 7 percent of the current rent: with 3 pieces the loss is 21 percent, so
// a rent of 200 loses 42.
HouseCtrl::IdleNum HouseCtrl::DustLoss(int n) const {
    const Data::UserHouseInfo* info = Record();
    if (!info) return IdleNum::zero;
    return info->RealCurRentGold(m_UserHouseInfos.get()) * (static_cast<float>(7 * n) / 100.0f);
}

// The rise in rent that the next level brings, never below zero: from 120 to 150 it is 30, and a
// next rent that is equal or lower gives zero.
HouseCtrl::IdleNum HouseCtrl::NextGain() const {
    const Data::UserHouseInfo* info = Record();
    if (!info) return IdleNum::zero;
    const IdleNum cur = info->RealCurRentGold(m_UserHouseInfos.get());
    const IdleNum next = info->RealNextRentGold(m_UserHouseInfos.get());
    return next > cur ? next - cur : IdleNum::zero;
}

// One label serves both the loss from dust and the gain of the next level; the flag picks the
// wording. The format strings are only known at run time, hence fmt::runtime, and each may refer
// to no more than the one value.
void HouseCtrl::SetNextText(const IdleNum& value, bool reduce) {
    SetTextAt(Txt_HouseNextRentGold,
              fmt::format(fmt::runtime(reduce ? houseReduceRentFormatStr : houseNextRentFormatStr), value.ToString()));
}

// Refreshes the level, the rent figures and the upgrade marker. Without animation the figures are
// written at once; with it, ShowGoldAnim counts them up from what is shown now.
void HouseCtrl::UpgradeHouseShowInfo(bool isPlayAnim) {
    const Data::UserHouseInfo* info = Record();
    if (!info) return;
    const IdleNum cur = info->RealCurRentGold(m_UserHouseInfos.get());
    SetTextAt(Txt_HouseLevel, std::to_string(info->CurLevel));
    FitTitle();
    if (!isPlayAnim) {
        // Kept as well as displayed, because the next animated change starts counting from this
        // figure.
        curGoldNum = cur;
        SetTextAt(Txt_HouseRentGold, cur.ToString());
        // Dust takes precedence on the second line: the gain of the next level appears only when
        // the room is clean.
        if (info->CurDustNum > 0) {
            curNextGoldNum = DustLoss(info->CurDustNum);
            SetNextText(curNextGoldNum, true);
        } else {
            curNextGoldNum = NextGain();
            SetNextText(curNextGoldNum, false);
        }
        Show(upgradeBgGo, false);
    } else {
        // At the top level there is no next gain, and zero tells the animation to leave the second
        // line alone.
        const IdleNum second = info->CurLevel == info->MaxLevel() ? IdleNum::zero : NextGain();
        // A count still running is stopped first, or two routines would write different figures to
        // the same labels.
        StopRoutine(goldTextAnim);
        goldTextAnim = StartCoroutine(ShowGoldAnim(cur, second), "ShowGoldAnim");
    }
    // The can-upgrade marker.
    const IdleNum gold = m_UserResInfo && m_UserResInfo->Gold ? *m_UserResInfo->Gold : IdleNum::zero;
    bool canUp = info->CurLevel < info->MaxLevel() && gold >= info->RealNextUpgradeGold(m_UserHouseInfos.get());
    // The marker also lights for a single upgrade track, so a room too dear to raise can still
    // show it. The Price track does not count, nor does one that is full or has no price.
    for (const auto& track : info->UserHouseUpgradeInfo_List) {
        if (canUp) break;
        if (track && track->HouseUpgradeType != Data::HouseUpgradeType::Price && track->CurLevel < track->MaxLevel &&
            track->NextPrice && gold >= *track->NextPrice)
            canUp = true;
    }
    Show(canUpGo, canUp);
}

// Counts the shown rent up to newNum, then fades the background out. From 100 to 200 the step is
// 10: nine writes, 0.05 seconds apart, reach 190, and the closing write sets exactly 200, so
// rounding in the steps never remains. A target at or below the shown figure ends the routine at
// once.
TesselEngine::Routine HouseCtrl::ShowGoldAnim(IdleNum newNum, IdleNum nextNum) {
    // 1.
    if (curGoldNum >= newNum) co_return;
    // 2.
    const IdleNum step = (newNum - curGoldNum) / 10;
    const bool second = !(nextNum == IdleNum::zero);
    const IdleNum step2 = nextNum / 10;
    // 3.
    Show(upgradeBgGo, true);
    // A fade left over from an earlier upgrade would go on lowering the alpha that the next line
    // restores.
    upgradeBgFade.Kill();
    if (TesselEngine::SpriteRenderer* sp = upgradeBgSp.get()) sp->SetColor(TesselEngine::Color::white());
    if (GameObject* bg = upgradeBgGo.get())
        if (auto* flow = bg->GetComponent<SetFlowOfSpriteRender>()) flow->PlayOnce(0.5f);
    curNextGoldNum = IdleNum::zero;
    const Data::UserHouseInfo* info = Record();
    const bool reduce = info && info->CurDustNum > 0;
    // 4.
    for (int i = 0; i < 9; ++i) {
        curGoldNum = curGoldNum + step;
        if (curGoldNum > newNum) curGoldNum = newNum;
        SetTextAt(Txt_HouseRentGold, curGoldNum.ToString());
        if (second) {
            curNextGoldNum = curNextGoldNum + step2;
            if (curNextGoldNum > nextNum) curNextGoldNum = nextNum;
            SetNextText(curNextGoldNum, reduce);
        }
        co_await TesselEngine::WaitForSeconds{0.05f};
    }
    // 5.
    curGoldNum = newNum;
    SetTextAt(Txt_HouseRentGold, curGoldNum.ToString());
    if (second) {
        curNextGoldNum = nextNum;
        SetNextText(curNextGoldNum, reduce);
    }
    if (TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current())
        if (TesselEngine::SpriteRenderer* sp = upgradeBgSp.get()) {
            // The tween can outlive the sprite, so its functions hold a checked reference instead
            // of the raw pointer.
            Ref<TesselEngine::SpriteRenderer> ref(sp);
            upgradeBgFade = tm->To([ref] { return ref ? ref->color().a : 0.0f; },
                                   [ref](float a) {
                                       if (TesselEngine::SpriteRenderer* s = ref.get()) {
                                           TesselEngine::Color c = s->color();
                                           c.a = a;
                                           s->SetColor(c);
                                       }
                                   },
                                   0.0f, 0.5f)
                                .SetTarget(sp, sp->Watch());
        }
    // As long as the fade above, so the background is switched off only once it has become
    // transparent; change the two together.
    co_await TesselEngine::WaitForSeconds{0.5f};
    Show(upgradeBgGo, false);
}

// --- unlock judgement and hints ---

int HouseCtrl::JudgeCanUnlockHouse() const {
    // Says what stands in the way of the branch's next room: 0 for nothing, 1 for a room type not
    // yet developed, 2 for too low a total level. With a total of 12 and 15 needed the result is
    // 2. Absent records or an absent table row also give 0. UnLcokHouseHandler picks its window by
    // these numbers.
    if (!m_UserHouseInfos) return 0;
    // The row is chosen by how many rooms are open, not by this room's number, so all locked rooms
    // of a branch get the same answer.
    const int n = m_UserHouseInfos->GetOpenHouseNum(m_BranchId);
    const Data::HouseBaseNumInfo* row =
        Data::ModelDataRoot::Instance().GetData<Data::HouseData>().GetNextHouseBaseNumInfo(m_MapId, m_BranchId, n);
    if (!row) return 0;
    switch (row->HouseUnlockType) {
        case Data::HouseUnlockType::HouseLevel:
            return m_UserHouseInfos->GetOpenHouseTotalLevel(m_BranchId) < row->NeedTotalLevel ? 2 : 0;
        case Data::HouseUnlockType::HouseType: {
            const auto& list = m_UserHouseInfos->DevelopedHouseType_List;
            return std::find(list.begin(), list.end(), row->NeedHouseType) == list.end() ? 1 : 0;
        }
        default:
            return 0;
    }
}

// Shows the unmet demand as text. The conditions are those of JudgeCanUnlockHouse, so a change to
// one needs the same change in the other, or the hint and the tap would disagree.
void HouseCtrl::SetUnlockTipInfo() {
    if (!m_UserHouseInfos) return;
    const int n = m_UserHouseInfos->GetOpenHouseNum(m_BranchId);
    const Data::HouseBaseNumInfo* row =
        Data::ModelDataRoot::Instance().GetData<Data::HouseData>().GetNextHouseBaseNumInfo(m_MapId, m_BranchId, n);
    LanguageManager* lang = LanguageManager::Live();
    if (row && row->HouseUnlockType == Data::HouseUnlockType::HouseLevel) {
        const int total = m_UserHouseInfos->GetOpenHouseTotalLevel(m_BranchId);
        if (total < row->NeedTotalLevel) {
            Show(unlockTipGo, true);
            SetTextAt(Txt_UnlockTip, lang ? lang->GetTextInfo(1903, total, row->NeedTotalLevel) : "1903");
            return;
        }
    } else if (row && row->HouseUnlockType == Data::HouseUnlockType::HouseType) {
        const auto& list = m_UserHouseInfos->DevelopedHouseType_List;
        if (std::find(list.begin(), list.end(), row->NeedHouseType) == list.end()) {
            // A type without a language entry falls back to text number 0.
            const int nameId = Tools::EnumTools::GetEnumLangIndex(row->NeedHouseType).value_or(0);
            Show(unlockTipGo, true);
            SetTextAt(Txt_UnlockTip, lang ? lang->GetTextInfo(1902, Text(nameId)) : "1902");
            return;
        }
    }
    // Reached when no demand is left unmet, which also removes a hint whose demand has been
    // fulfilled since.
    Show(unlockTipGo, false);
}

void HouseCtrl::UpdUnlockTipInfo() {
    const Data::UserHouseInfo* info = Record();
    // Touches locked rooms only; a paused dig gets its hint text through ShowHouseInfo.
    if (info && info->HouseStatus == UserHouseStatus::UHS_UnLock) SetUnlockTipInfo();
}

// Starts the pointing hint for rooms 2 and 3 of the first branch on the first map, while one or
// two rooms are open, the room is still locked and no demand blocks it.
void HouseCtrl::JudgeStartUnlockTip() {
    if (m_MapId != 1 || m_BranchId != 1 || !m_UserHouseInfos) return;
    const int open = m_UserHouseInfos->GetOpenHouseNum(1);
    const Data::UserHouseInfo* info = Record();
    if (open < 1 || open > 2 || !info || info->HouseStatus != UserHouseStatus::UHS_UnLock) return;
    if (m_HouseId != 2 && m_HouseId != 3) return;
    if (JudgeCanUnlockHouse() != 0) return;
    // One at a time: a running one is already trying.
    if (unlockTipTrying) return;
    // Raised before the start because the routine lowers it itself when done; raising it
    // afterwards could leave it up for good if the first try succeeds at once.
    unlockTipTrying = true;
    unlockTipRoutine = StartCoroutine(unlockHouseTip(), "unlockHouseTip");
}

TesselEngine::Routine HouseCtrl::unlockHouseTip() {
    while (!TryOpenTipAnim(TipAnimType::UnlockHouseAnim)) co_await TesselEngine::WaitForSeconds{1.0f};
    unlockTipTrying = false;
}

// The tip panel has one owner at a time. Asking again for the tip already shown counts as success,
// while a different one is refused until the owner closes.
bool HouseCtrl::TryOpenTipAnim(TipAnimType t) {
    if (curTipType != TipAnimType::None) return curTipType == t;
    curTipType = t;
    Show(tipInfoGo, true);
    return true;
}

// Only the tip that holds the panel can close it, so callers may close their own without checking
// whether another is showing.
bool HouseCtrl::TryCloseTipAnim(TipAnimType t) {
    if (curTipType != t) return false;
    curTipType = TipAnimType::None;
    Show(tipInfoGo, false);
    return true;
}

// --- taps ---

void HouseCtrl::Update() {
    TapUpdate();
}

// Each room reads the pointer for itself. A press that hits something arms the tap, and the
// release decides by a new cast what was tapped, so the target is the object under the release
// point.
void HouseCtrl::TapUpdate() {
    MapCameraControl* mapCamera = MapCameraControl::Instance();
    // While the map camera is disabled no tap is read, which also keeps rooms still when something
    // else has taken control of it.
    if (!mapCamera || !mapCamera->IsCameraEnable()) return;
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    if (!cam) return;
    const TapInput in = TapInput::Read();
    const Vector3 pos = in.pos;
    // The nearest hit that is not a stone of a dig: the stones still standing in a room whose
    // dig was paused lie in front of it, and would keep its lock from ever being tapped.
    auto cast = [&](TesselEngine::RaycastHit& hit) {
        // Takes the first entry that passes, so it counts on the hits being listed from near to
        // far.
        for (const TesselEngine::RaycastHit& h :
             TesselEngine::Physics::RaycastAll(cam->ScreenPointToRay(TesselEngine::Vector2(pos.x, pos.y)))) {
            const GameObject* go = h.gameObject();
            if (go && go->GetComponent<TesselEngine::FracturedChunk>()) continue;
            hit = h;
            return true;
        }
        return false;
    };
    if (in.DownOnWorld()) {
        TesselEngine::RaycastHit hit;
        if (cast(hit)) {
            isClick = true;
            isRaycastEnd = false;
        }
    }
    if (in.up && !isRaycastEnd && isClick) {
        // Disarmed before the second cast, so a release over nothing also ends the tap.
        isClick = false;
        TesselEngine::RaycastHit hit;
        if (!cast(hit)) return;
        OnReleaseHit(hit.gameObject(), hit.point);
    }
}

// All rooms may receive the same hit, so the branch and room numbers decide which one acts.
// isRaycastEnd is set only after that match; a tap that belongs to another room changes nothing
// here.
void HouseCtrl::OnReleaseHit(GameObject* hitGo, const Vector3& point) {
    if (!hitGo) return;
    if (hitGo->CompareTag("RentGold")) {
        RentGold* coin = hitGo->GetComponent<RentGold>();
        // The collider that was hit may sit on a child of the coin, so the parents are searched as
        // well.
        if (!coin) coin = hitGo->GetComponentInParent<RentGold>();
        if (!coin || coin->BranchId != m_BranchId || coin->HouseId != m_HouseId) return;
        isRaycastEnd = true;
        collectTouchPos = point;
        CollectRentGold();
        CommonTool::NormalGameRecord("Main_{0}_Coins_Cilck", static_cast<int>(rentGolds.size()));
        return;
    }
    HouseCtrl* owner = hitGo->GetComponentInParent<HouseCtrl>(true);
    if (!owner || owner->m_BranchId != m_BranchId || owner->m_HouseId != m_HouseId) return;
    isRaycastEnd = true;
    // Tagged buttons are tested before the plain room tap, so pressing one does not also clean or
    // unlock the room. They work even while isCanClick is false.
    if (hitGo->CompareTag("HouseUpgrade")) {
        UpgradeHouseClick();
    } else if (hitGo->CompareTag("SkipBuild")) {
        if (m_HouseId <= 4) return;
        std::string name = hitGo->name();
        // Lower case makes the comparison independent of how the template spells the name:
        // "AdSkip" becomes "adskip". The unsigned char matters because tolower is undefined for
        // negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "adskip") {
            // Ignores further taps while the flag is up, so one advertisement is not requested
            // twice.
            if (!IsShowAd) {
                IsShowAd = true;
                AdPlaySkipBuild();
            }
        } else if (name == "diamondskip") {
            DiamondSkipBuild();
        }
    } else if (isCanClick) {
        ClickHouseHandler();
    }
}

// Leads a tap on the room itself: an open or rented room with dust is cleaned by one step per tap,
// a locked or paused one goes on to unlocking, and in other cases nothing happens.
void HouseCtrl::ClickHouseHandler() {
    const Data::UserHouseInfo* info = Record();
    if (!info) return;
    const UserHouseStatus s = info->HouseStatus;
    if ((s == UserHouseStatus::UHS_Opened || s == UserHouseStatus::UHS_Renting) && info->CurDustNum > 0) {
        ClearOnceDust();
        CommonTool::NormalGameRecord("Main_Cleantheroom_Cilck");
    } else if (s == UserHouseStatus::UHS_UnLock || s == UserHouseStatus::UHS_DigPause) {
        UnLcokHouseHandler();
    }
}

void HouseCtrl::OpenWindow(const std::string& name) const {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    GameObject* view = nullptr;
    // Fills view through the reference; if it stays null, the request ends without showing
    // anything.
    ui->GetView("Prefab/UI/MainScene", name, view, true);
    if (view) ui->ShowView(view);
}

// Decides where a tap on the lock leads. Unmet demands come first and open the window where they
// can be met; after them come the need for at least one ant and the branch's current job, and only
// a free branch reaches the choice of a room to build.
void HouseCtrl::UnLcokHouseHandler() {
    const Data::UserHouseInfo* info = Record();
    if (!info) return;
    if (info->HouseStatus != UserHouseStatus::UHS_UnLock && info->HouseStatus != UserHouseStatus::UHS_DigPause) return;
    switch (JudgeCanUnlockHouse()) {
        case 2:
            // Written before the window opens, so the values are there when it appears. It points
            // at room 1 of the branch, where levels can be raised, not at the locked room that was
            // tapped.
            PlayerprefsMg::Set(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO,
                               PlayerprefsDic{{"MapId", m_MapId}, {"BranchId", m_BranchId}, {"HouseId", 1}});
            OpenWindow("HouseUpgradeView");
            return;
        case 1:
            // IsHouseBuild is false and HouseId is 0 because this visit is for research alone; the
            // call at the end of this method opens the same window with true and a real room.
            PlayerprefsMg::Set(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO,
                               PlayerprefsDic{{"IsHouseBuild", false}, {"HouseId", 0}});
            OpenWindow("HouseResearchView");
            return;
        default:
            break;
    }
    auto ants = UserDataRoot::Instance().GetData<Data::UserAllAntData>().GetInfo(m_MapId);
    if (!ants || ants->CurTotalAntNum() < 1) return;
    if (GameObject* bg = lockBgGo.get()) {
        if (TesselEngine::TweenManager::Current()) {
            // Gives the lock a short pulse: up to 1.1 in a tenth of a second, then back to 1. The
            // completion holds a checked reference, since the lock may be gone by then.
            TesselEngine::DOScale(*bg->transform(), Vector3(1.1f, 1.1f, 1.0f), 0.1f)
                .OnComplete([ref = Ref<GameObject>(bg)] {
                    if (GameObject* g = ref.get()) g->transform()->SetLocalScale(Vector3(1.0f));
                });
        } else {
            bg->transform()->SetLocalScale(Vector3(1.0f));
        }
    }
    TryCloseTipAnim(TipAnimType::UnlockHouseAnim);
    auto builds = UserDataRoot::Instance().GetData<Data::UserAllBuildData>().GetInfo(m_MapId);
    const Data::UserBuildInfo* job = builds ? builds->GetUserBuildInfo(m_BranchId) : nullptr;
    if (job) {
        // A paused dig is taken up again by sending the job's own branch, room and type, so no new
        // choice is asked for. Any other job keeps the branch busy and the tap ends here.
        if (job->BuildType == Data::BuildType::BT_DigPause)
            if (GameMain* main = GameMain::Instance())
                main->sendMessageToClient(MessageFactory::CreateMessage(
                    GameMessageDefine::Unlock_One_House, job->BranchId, job->HouseId, std::any(job->BuildHouseType)));
        return;
    }
    // Two entries are written before the one window opens: the first names the place to build, the
    // second puts the research window into its building mode.
    PlayerprefsMg::Set(PlayerprefsStr::ROOM_BUILD_SELECT_VIEW_INFO,
                       PlayerprefsDic{{"MapId", m_MapId}, {"BranchId", m_BranchId}, {"HouseId", m_HouseId}});
    PlayerprefsMg::Set(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO,
                       PlayerprefsDic{{"IsHouseBuild", true}, {"HouseId", m_HouseId}});
    OpenWindow("HouseResearchView");
}

// Opens the upgrade window for this very room, unlike the level demand above, which leads to room
// 1.
void HouseCtrl::UpgradeHouseClick() {
    PlayerprefsMg::Set(PlayerprefsStr::ROOM_UPGRADE_SHOW_INFO,
                       PlayerprefsDic{{"MapId", m_MapId}, {"BranchId", m_BranchId}, {"HouseId", m_HouseId}});
    OpenWindow("HouseUpgradeView");
}

}  // namespace Nq::Game
