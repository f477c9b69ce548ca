#pragma once
// The anchors of one branch model, found by child path: the stone covers of every room and
// road (in the order of the branch's room table), the ants' and customers' paths, the
// stairways, the room-full sign, the garden entrance, the vehicles and the named points.
// A child the game looks up but the model lacks is reported once, by path, when the model is
// set up; its anchor stays empty and every query on it answers nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"

namespace TesselEngine {
class BezierPath;
}

namespace Nq::Game {
namespace Data {
class PathModelInfo;
}
class UFOManager;
class CarManager;

class MapInfo : public TesselEngine::Behaviour {
public:
    using TfRef = TesselEngine::ObjectRef<TesselEngine::Transform>;
    using GoRef = TesselEngine::ObjectRef<TesselEngine::GameObject>;

    int MapId = 0;
    int BranchId = 0;

    // Position i belongs to the i-th room row of the branch; special anchors may be empty.
    std::vector<int> houseIndexs;
    std::vector<TfRef> tf_HouseModels;
    std::vector<TfRef> tf_RoadModels;
    std::vector<TfRef> tf_SpecialHouseModels;
    std::vector<TfRef> tf_SpecialRoadModels;

    std::vector<TesselEngine::ObjectRef<Data::PathModelInfo>> pathModelInfos;
    std::vector<TesselEngine::ObjectRef<Data::PathModelInfo>> animalPathModelInfos;

    TfRef m_StairwaysTf;
    GoRef HouseFullTip;
    GoRef HouseFreeTip;
    TesselEngine::Vector3 m_RotatePos{0.0f};
    bool isCurFulling = false;

    // Set on the component in the model (child paths relative to the model's root).
    GoRef CaodiStoneGo;
    GoRef CaodiFullGo;

    TfRef TF_StoneHeapPoint;
    TfRef TF_AnimStartPoint;
    TfRef TF_AnimWaitPoint;
    TfRef TF_AnimLeavePoint;
    TfRef TF_NormalAntStartPoint;
    TfRef TF_ZhaodaiAntStartPoint;
    TfRef TF_WainterAntBirthPoint;
    TfRef TF_SuperAntStartPoint;
    TfRef TF_AntTeamStartPoint;
    TfRef TF_AntTeamEndPoint;
    TfRef TF_MapTopPos;
    TfRef TF_MapBottomPos;
    TfRef TF_MapLeftPos;
    TfRef TF_MapRightPos;
    TfRef TF_SnackPos;

    TesselEngine::ObjectRef<UFOManager> MapUFOManager;
    TesselEngine::ObjectRef<CarManager> MapCarManager;
    std::array<TesselEngine::ObjectRef<TesselEngine::BezierPath>, 3> SnackPaths;
    TfRef TF_LetterBox;

    // Collects everything (after the model is placed); reports what is missing.
    void Init(int mapId, int branchId);
    // Shows or hides the garden entrance; nothing when it is already so.
    void SetGardenEnter(bool isVisiable);
    // Flips the room-full sign (five steps of 36 degrees, 0.05 s apart) when the state changes.
    void SetHouseFull(bool isFull);

    // The child paths the last Init looked for and did not find, in the order looked for.
    const std::vector<std::string>& MissingPaths() const { return m_MissingPaths; }

    // {"MapId", "BranchId", "CaodiStoneGo": "child/path", "CaodiFullGo": "child/path"}
    void ReadProperties(const nlohmann::json& props) override;

private:
    TesselEngine::Transform* Child(const std::string& path);
    TesselEngine::Routine FlipSign();

    std::string m_CaodiStonePath;
    std::string m_CaodiFullPath;
    std::vector<std::string> m_MissingPaths;
};

}  // namespace Nq::Game
