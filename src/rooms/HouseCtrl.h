#pragma once
// The room control: one on every room of every open branch, made by the map manager. It shows
// the room's state above the room (lock and unlock hint, build countdown and skips, rent coins
// and the rent bar, title with rent and level, dust, hints), loads the furnished model of the
// room type, answers taps on the room and carries out what the map manager forwards.
// Display, title, taps and routing: house/HouseCtrl.cpp; build countdown and skips:
// house/HouseCtrlBuild.cpp; rent, coins and collection: house/HouseCtrlRent.cpp; dust:
// house/HouseCtrlDust.cpp.
#include <memory>
#include <string>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/records/UserHouseLevel.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {
class Animation;
class GameObject;
class Material;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {
namespace Data {
class UserHouseInfo;
class UserHouseInfos;
class UserInfo;
class UserResInfo;
}  // namespace Data
class RentGold;

class HouseCtrl : public TesselEngine::Behaviour {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    using Vector3 = TesselEngine::Vector3;
    template <class T>
    using Ref = TesselEngine::ObjectRef<T>;

    // Bit flags of the four panels.
    struct ShowId {
        static constexpr int NoneShow = 0;
        static constexpr int LockInfoShow = 1;
        static constexpr int BuildInfoShow = 2;
        static constexpr int RentInfoShow = 4;
        static constexpr int TitleInfoShow = 8;
    };
    enum class TipAnimType { None = 0, ClearDustAnim = 1, UnlockHouseAnim = 2 };

    // The room: map, branch, room number within the branch (1-based, the record's HouseId).
    int MapId() const { return m_MapId; }
    int BranchId() const { return m_BranchId; }
    int HouseId() const { return m_HouseId; }

    // --- what the map manager and the customers call ---
    void Init(int mapId, int branchId, int houseId);
    void ShowHouseInfo();
    void UpgradeHouseShowInfo(bool isPlayAnim);
    void UpdUnlockTipInfo();
    TesselEngine::Transform* GetHousePos(int animId) const;
    void BegingRentHouse(int animId);
    void EndingRentHouse();
    void DropGold(const IdleNum* goldNum, bool isSpawnDiamond);
    bool CollectRentGold();
    void ClearOnceDust();
    bool IsHaveRentGold() const;

    // --- display ---
    void SetInfoActive(int showId);
    void ShowTitleInfo();
    // The name and the level share the title plate between the number badge and the upgrade
    // button: the level at the right end, the name centred in the rest, smaller when it is long.
    void FitTitle();
    // The same for two labels of the plate, the name's largest size given.
    static void FitTitleLine(TesselEngine::TextMesh& name, const TesselEngine::TextMesh& level, float nameSize);
    static constexpr float kTitleLeft = -1.4f, kTitleRight = 1.4f, kTitleGap = 0.12f;
    // Real glyphs run up to this much wider than the size estimate.
    static constexpr float kGlyphSpread = 1.2f;
    void LoadHouseType(Data::HouseType type, Data::UserHouseLevel level);
    int JudgeCanUnlockHouse() const;
    void SetUnlockTipInfo();
    void JudgeStartUnlockTip();
    bool TryOpenTipAnim(TipAnimType t);
    bool TryCloseTipAnim(TipAnimType t);

    // --- taps ---
    void ClickHouseHandler();
    void UnLcokHouseHandler();
    void UpgradeHouseClick();

    // --- build countdown and skips ---
    void BuildTimeCountdown();
    void SetAdSkipStatus();
    void SetDiamondSkipStatus();
    bool IsAdCanSkip() const;
    int GetAdPlayMaxNum() const;
    int CalSkipBuildNeedDiamond() const;
    bool IsDiamondCanSkip() const;
    void AdPlaySkipBuild();
    void DiamondSkipBuild();

    // --- rent, coins, collection ---
    // Coins (and diamonds) a room shows at most: a full pile. Further ended rents still count in
    // the room's record and are paid by the next collection; they only add no more objects,
    // so a colony left uncollected for hours does not fill the scene.
    static constexpr int kMaxCoinsShown = 20;
    void SetRentProcess(bool isVisable);
    void DropAllGold();
    void SpawneGold(bool isAnim);
    void SpawnDiamond(bool isAnim);
    void CollectGoldHandler(bool isAnim);
    void CollectGoldShowAnim(const IdleNum& normalGold, const IdleNum& animNormalGold, const IdleNum& doubleGold,
                             const IdleNum& animDoubleGold);

    // --- dust ---
    void initDustVisiable();

    // --- state for the tests and neighbours ---
    static bool IsRaycastEnd() { return isRaycastEnd; }
    static void ResetRaycastEnd() { isRaycastEnd = false; }
    bool IsShowAd = false;
    int CurNeedDiamond = -1;
    bool isCanClick = true;
    bool IsCollecting() const { return isCollectIng; }
    TipAnimType CurTipType() const { return curTipType; }
    const IdleNum& CurGoldNumShown() const { return curGoldNum; }
    const IdleNum& CurNextGoldNumShown() const { return curNextGoldNum; }
    int DustSpawnTime() const { return dustSpawnTime; }
    size_t RentGoldCount() const { return rentGolds.size(); }
    size_t RentDiamondCount() const { return rentDiamonds.size(); }
    std::vector<RentGold*> RentGolds() const;
    std::vector<RentGold*> RentDiamonds() const;
    TesselEngine::GameObject* HouseTypeGo() const { return housetTypeGo.get(); }
    Data::UserHouseInfo* Record() const;

    const std::string houseNextRentFormatStr = " (<color=#48D830>+{0}</color>)";
    const std::string houseReduceRentFormatStr = " (<color=#FF0000>-{0}</color>)";
    const std::string rentInfoFormatStr = "{0}<color=#FEFF8F>+{1}</color>";
    const std::string processName = "_Progress";

protected:
    void Awake() override;
    void Update() override;

private:
    void InitComponent();
    void TapUpdate();
    void OnReleaseHit(TesselEngine::GameObject* hitGo, const Vector3& point);
    void OpenWindow(const std::string& name) const;
    void SaveHouse() const;
    void SaveRes() const;
    // The rent lost to n heaps of dust, as the title shows it.
    IdleNum DustLoss(int n) const;
    IdleNum NextGain() const;
    void SetNextText(const IdleNum& value, bool reduce);
    void SetTextAt(const Ref<TesselEngine::TextMesh>& t, const std::string& value) const;
    void BindProps();
    void StopRoutine(TesselEngine::RoutineHandle& h);

    TesselEngine::Routine ShowGoldAnim(IdleNum newNum, IdleNum nextNum);
    TesselEngine::Routine unlockHouseTip();
    TesselEngine::Routine TimeCountdown(int remainTime);
    TesselEngine::Routine SkipBuildCheck();
    TesselEngine::Routine collectRentGoldEnd();
    TesselEngine::Routine dustSpawner();
    TesselEngine::Routine ShowGoldAnimOnDust(IdleNum newNum);
    TesselEngine::Routine clearDustTip();

    int m_MapId = 0;
    int m_BranchId = 0;
    int m_HouseId = 0;
    // Records.
    std::shared_ptr<Data::UserHouseInfos> m_UserHouseInfos;
    std::shared_ptr<Data::UserResInfo> m_UserResInfo;
    std::shared_ptr<Data::UserInfo> m_UserInfo;
    int m_OnceAdReduceTime = 0;
    int m_AdPlayMaxNum = 0;
    int m_DiamondReduceTime = 0;
    int m_DiamondReduceNum = 0;

    // Scene objects.
    Ref<TesselEngine::GameObject> lockInfoGo, lockBgGo, unlockTipGo, buildInfoGo, buildSkipGo, rentInfoGo, titleInfoGo,
        dustInfoGo, tipInfoGo, houseTypeRoot, rentGoldNumGo, rentTimeGo, canUpGo, upgradeBgGo, rentUpGo;
    Ref<TesselEngine::GameObject> canAdGo, noAdGo, canDiamondGo, noDiamondGo;
    Ref<TesselEngine::TextMesh> Txt_UnlockTip, Txt_BuildRemainTime, Txt_CanAdNum, Txt_NoAdNum, Txt_CanDiamondNum,
        Txt_NoDiamondNum, Txt_HouseNo, Txt_HouseName, Txt_HouseLevel, Txt_HouseRentGold, Txt_HouseNextRentGold,
        Txt_NormalRentGold, Txt_DoubleRentGold;
    float titleNameSize_ = 0.0f;  // the name's size in the template
    Ref<TesselEngine::SpriteRenderer> upgradeBgSp, rentProcessSp;
    std::vector<Ref<TesselEngine::SpriteRenderer>> allDustSps;
    std::shared_ptr<TesselEngine::Material> rentSpProcessMat;

    // Room-type model and its props.
    Data::HouseType curHouseType = Data::HouseType::HouseType_CG;
    Data::UserHouseLevel curHouseLevel = Data::UserHouseLevel::UHL_None;
    Ref<TesselEngine::GameObject> housetTypeGo;
    Ref<TesselEngine::Transform> animPosTf, antPosTf;
    std::vector<Ref<TesselEngine::GameObject>> dyToolGOs, pcToolGOs;
    Ref<TesselEngine::Animation> paoPaoAnim, quanjiAnim, anmoAntAnim;

    // Taps.
    bool isClick = false;
    static inline bool isRaycastEnd = false;

    // Title and hints.
    TipAnimType curTipType = TipAnimType::None;
    IdleNum curGoldNum;
    IdleNum curNextGoldNum;
    TesselEngine::RoutineHandle goldTextAnim, unlockTipRoutine;
    bool unlockTipTrying = false;
    TesselEngine::Tween upgradeBgFade;

    // Build.
    bool isCheckingBuildSkip = false;
    TesselEngine::RoutineHandle buildReaminTimeCor, adHaveCheckAnimCor;

    // Rent.
    std::vector<Ref<RentGold>> rentGolds, rentDiamonds;
    bool isCollectIng = false;
    Vector3 collectTouchPos{0.0f};
    TesselEngine::Tween collectAnimTw, rentProcessTw, normalTxtTw, doubleTxtTw;

    // Dust.
    int dustSpawnTime = 0;
    TesselEngine::Tween proDustAnim, curDustAnim;
    TesselEngine::RoutineHandle goldReduceTextAnim, clearDustTipAnim, dustRoutine;
};

}  // namespace Nq::Game
