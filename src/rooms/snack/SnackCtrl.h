#pragma once
// One snack stand on the map: a cart a chef ant pushes in (a newly unlocked stand only), a
// greeting, then a cook loop that pays the stand's earnings into the player's gold once per
// cycle. A cycle of a stand without earnings pays nothing and looks again a little later.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/DataEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {
class Animator;
class BezierPath;
class GameObject;
class Material;
class TextMesh;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {
namespace Data {
class UserResInfo;
class UserSnackStandInfo;
class UserSnackStandInfos;
}  // namespace Data

class SnackCtrl : public TesselEngine::Behaviour {
public:
    // Seconds a stand without earnings waits before it looks at its record again.
    static constexpr float kIdlePollSeconds = 5.0f;

    int MapId = 0;
    int BranchId = 0;
    Data::SnackStandType CurSnackType = Data::SnackStandType::IceCreamShop;
    float m_Speed = 2.0f;
    float IceCreamTime = 0.0f, HotDogTime = 0.0f, PizzaTime = 0.0f, HambrugerTime = 0.0f;
    bool isStartAddEarn = false;
    const std::string m_TxtStr = "TotalEarn:{0}     \r\nCurEarn:{1} / {2}";
    const std::string processName = "_Progress";

    void Init(int mapId, int branchId, Data::SnackStandType snackType);
    void UpdateEarns();
    void AddOnceEarning();

    // For the tests: which phase the stand is in and how often it paid.
    bool IsArriving() const { return isArriving; }
    int PaidCount() const { return paidCount; }
    float CookTime() const;
    TesselEngine::Transform* ChefAnt() const { return m_Tf_ChefAntModel.get(); }

protected:
    void Awake() override;

private:
    void Find();
    Data::UserSnackStandInfo* Record() const;
    TesselEngine::Routine Arrival();
    TesselEngine::Routine CookLoop();
    void StartCook();
    void FaceTheViewer(float dx);

    std::shared_ptr<Data::UserResInfo> m_UserResInfo;
    std::shared_ptr<Data::UserSnackStandInfos> m_UserSnackStandInfos;
    std::array<TesselEngine::ObjectRef<TesselEngine::BezierPath>, 3> m_SanckPaths;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Transform>> lunzi_Arrs;
    TesselEngine::ObjectRef<TesselEngine::Animator> chefAntAnim;
    TesselEngine::ObjectRef<TesselEngine::Transform> m_Tf_ChefAntModel, m_JiaoTaBan, m_ShowGoldPos, m_WorkPos,
        m_PutCarPos;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_AddEarnTImeGo;
    std::shared_ptr<TesselEngine::Material> m_SpProcessMat;
    TesselEngine::ObjectRef<TesselEngine::TextMesh> Txt_AutoEarns;
    TesselEngine::RoutineHandle m_Routine;
    TesselEngine::Tween m_ProcessTw;
    bool isArriving = false;
    int paidCount = 0;
};

}  // namespace Nq::Game
