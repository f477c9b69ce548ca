/*
 * Binds the objects of a branch model to fields: Init looks up covers, points, paths, signs and
 * vehicles by their path below this transform. Child notes a failed lookup in m_MissingPaths and
 * returns null, so Init carries on and logs all the gaps together at its end. The room ids must be
 * read before the paths are checked against them, and the points before the clouds are set going.
 * Afterwards SetGardenEnter and SetHouseFull switch the letterbox and turn the sign.
 */
#include "world/MapInfo.h"

#include "ants/CarManager.h"
#include "ants/UFOManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/HouseData.h"
#include "engine/base/Debug.h"
#include "engine/object/JsonProps.h"
#include "engine/world/BezierPath.h"
#include "uikit/effect/CloudsMove.h"
#include "world/PathModelInfo.h"

namespace Nq::Game {

using TesselEngine::Debug;
using TesselEngine::LogKind;
using TesselEngine::Transform;
using TesselEngine::Vector3;

namespace {

// Paths of the points, in the order the fields are filled.
struct PointPath {
    // A pointer to member lets one loop in Init fill all the differently named fields, so a
    // further point needs only a field and a row.
    MapInfo::TfRef MapInfo::*field;
    const char* path;
};
// The paths have to match the object names in the model letter for letter, unusual spellings
// included.
constexpr PointPath kPoints[] = {
    {&MapInfo::TF_NormalAntStartPoint, "SpecialPoints/Ant/AntStartPoint"},
    {&MapInfo::TF_AntTeamStartPoint, "SpecialPoints/Ant/AntSpecialStartPoint"},
    {&MapInfo::TF_AntTeamEndPoint, "SpecialPoints/Ant/AntSpecialEndPoint"},
    {&MapInfo::TF_SuperAntStartPoint, "SpecialPoints/Ant/SuperAntStartPoint"},
    {&MapInfo::TF_ZhaodaiAntStartPoint, "SpecialPoints/Ant/WainterAntPoint"},
    {&MapInfo::TF_WainterAntBirthPoint, "SpecialPoints/Ant/WaiterAntBirthPoint"},
    {&MapInfo::TF_StoneHeapPoint, "SpecialPoints/Ant/StoneHeapPoint"},
    {&MapInfo::TF_AnimStartPoint, "SpecialPoints/Animal/AnimStartPoint"},
    {&MapInfo::TF_AnimWaitPoint, "SpecialPoints/Animal/AnimWaitPoint"},
    {&MapInfo::TF_AnimLeavePoint, "SpecialPoints/Animal/AnimLeavePoint"},
    {&MapInfo::TF_MapTopPos, "SpecialPoints/Map/Map_TopPos"},
    {&MapInfo::TF_MapBottomPos, "SpecialPoints/Map/Map_BottomPos"},
    {&MapInfo::TF_MapLeftPos, "SpecialPoints/Map/Map_LeftPos"},
    {&MapInfo::TF_MapRightPos, "SpecialPoints/Map/Map_RightPos"},
    {&MapInfo::TF_SnackPos, "SpecialPoints/Other/SnackPos"},
};
// Matched by index with SnackPaths, whose size drives the loop in Init, so this needs at least as
// many entries.
constexpr const char* kSnackPaths[] = {"SnackPaths/PutCarPath", "SnackPaths/SayHelloPath", "SnackPaths/ToWorkPath"};

// Turns a transform about the axis through `pivot` along world z.
void RotateAroundZ(Transform& t, const Vector3& pivot, float degrees) {
    const TesselEngine::Quaternion q = TesselEngine::Math3D::AngleAxis(degrees, Vector3(0.0f, 0.0f, 1.0f));
    // The offset from the pivot is turned and added back, and the same turn goes in front of the
    // rotation so that it acts about the world axis.
    t.SetPositionAndRotation(pivot + q * (t.position() - pivot), q * t.rotation());
}

}  // namespace

// Null means not found and already noted, so callers test the result but need not report it.
Transform* MapInfo::Child(const std::string& path) {
    Transform* t = transform()->Find(path);
    if (!t) m_MissingPaths.push_back(path);
    return t;
}

void MapInfo::Init(int mapId, int branchId) {
    // Keeps a second Init from logging the gaps of the first again.
    m_MissingPaths.clear();
    // 1. The ids.
    MapId = mapId;
    BranchId = branchId;

    // 2. The stone covers of the rooms and roads, in the order of the room table.
    houseIndexs.clear();
    tf_HouseModels.clear();
    tf_RoadModels.clear();
    tf_SpecialHouseModels.clear();
    tf_SpecialRoadModels.clear();
    const auto rows = Data::ModelDataRoot::Instance().GetData<Data::HouseData>().GetAllHouseBaseInfo(mapId, branchId);
    for (const Data::HouseBaseInfo* row : rows) {
        // The room lists stay parallel: index i means the same room in each, which is why a model
        // that was not found still adds a null entry.
        houseIndexs.push_back(row->HouseId);
        tf_RoadModels.emplace_back(Child(row->RoadModelPath));
        tf_HouseModels.emplace_back(Child(row->HouseModelPath));
        // An empty path means the room has no special model and is not reported; a path that is
        // set but not found is.
        tf_SpecialRoadModels.emplace_back(row->SpecialRoadModelPath.empty() ? nullptr
                                                                            : Child(row->SpecialRoadModelPath));
        tf_SpecialHouseModels.emplace_back(row->SpecialHouseModelPath.empty() ? nullptr
                                                                              : Child(row->SpecialHouseModelPath));
    }

    // 3. The fifteen points.
    for (const PointPath& p : kPoints) this->*(p.field) = Child(p.path);

    // 4. The paths, in hierarchy order; every room of the table needs one of each.
    auto collect = [&](const char* holder, std::vector<TesselEngine::ObjectRef<Data::PathModelInfo>>& out) {
        out.clear();
        Transform* root = Child(holder);
        // A missing holder is reported once by Child, without a further entry for each room.
        if (!root) return;
        for (Data::PathModelInfo* info : root->gameObject()->GetComponentsInChildren<Data::PathModelInfo>(true))
            out.emplace_back(info);
        // A path counts only if it also has its PathCreator. With rooms 1, 2 and 3 and usable
        // paths for 1 and 3, a single entry is added, for PathId 2.
        for (int houseId : houseIndexs) {
            bool found = false;
            for (const auto& info : out)
                if (info && info->PathId == houseId && info->PathCreator()) found = true;
            if (!found)
                m_MissingPaths.push_back(std::string(holder) + " (a path with PathId " + std::to_string(houseId) + ")");
        }
    };
    collect("Paths", pathModelInfos);
    collect("AnimalPaths", animalPathModelInfos);

    // 5. Every stairway starts hidden.
    m_StairwaysTf = Child("Stairways");
    if (Transform* stairs = m_StairwaysTf.get())
        for (int i = 0; i < stairs->childCount(); ++i) stairs->GetChild(i)->gameObject()->SetActive(false);

    // 6. The snack stand's paths.
    for (std::size_t i = 0; i < SnackPaths.size(); ++i) {
        Transform* t = Child(kSnackPaths[i]);
        TesselEngine::BezierPath* path = t ? t->gameObject()->GetComponent<TesselEngine::BezierPath>() : nullptr;
        // Reported only when the object exists without its component, as Child has already noted a
        // missing object.
        if (t && !path) m_MissingPaths.push_back(std::string(kSnackPaths[i]) + " (its path)");
        SnackPaths[i] = path;
    }

    // 7. The room-full sign starts on its free face.
    Transform* full = Child("MapModel/paizi01");
    Transform* free = Child("MapModel/paizi02");
    HouseFullTip = full ? full->gameObject() : nullptr;
    HouseFreeTip = free ? free->gameObject() : nullptr;
    // The pivot lies 1.1 below the free face, so a half turn carries that face 2.2 down: from a
    // height of 5, around 3.9, to 2.8.
    m_RotatePos = (free ? free->position() : transform()->position()) + Vector3(0.0f, -1.1f, 0.0f);
    isCurFulling = false;

    // 8. The garden entrance starts hidden.
    TF_LetterBox = Child("MapModel/Letterbox");
    // Works on TF_LetterBox, so the lookup has to come first.
    SetGardenEnter(false);

    // 9. The vehicles.
    Transform* ufo = Child("UFOManager");
    Transform* car = Child("CarManager");
    MapUFOManager = ufo ? ufo->gameObject()->GetComponent<UFOManager>() : nullptr;
    MapCarManager = car ? car->gameObject()->GetComponent<CarManager>() : nullptr;
    if (ufo && !MapUFOManager) m_MissingPaths.push_back("UFOManager (its UFOManager component)");
    if (car && !MapCarManager) m_MissingPaths.push_back("CarManager (its CarManager component)");

    // The grass objects are set on the component rather than found by the game.
    auto resolve = [&](const std::string& path, const char* field) -> TesselEngine::GameObject* {
        // There is no path to print here, so the entry names the field instead.
        if (path.empty()) {
            m_MissingPaths.push_back(std::string(field) + " (not set on MapInfo)");
            return nullptr;
        }
        Transform* t = Child(path);
        return t ? t->gameObject() : nullptr;
    };
    // An object that is already set is kept, so its path is used only while the field is empty.
    if (!CaodiStoneGo) CaodiStoneGo = resolve(m_CaodiStonePath, "CaodiStoneGo");
    if (!CaodiFullGo) CaodiFullGo = resolve(m_CaodiFullPath, "CaodiFullGo");

    // 10. The clouds drift between where customers leave and where they arrive.
    if (TF_AnimLeavePoint && TF_AnimStartPoint) {
        const float left = TF_AnimLeavePoint->position().x;
        const float right = TF_AnimStartPoint->position().x;
        for (CloudsMove* cloud : gameObject()->GetComponentsInChildren<CloudsMove>(true)) cloud->Init(left, right);
    }

    for (const std::string& path : m_MissingPaths)
        Debug::LogFormat(LogKind::Error, "MapInfo: the branch model {0} of map {1}, branch {2} has no \"{3}\"",
                         gameObject()->name(), mapId, branchId, path);
}

void MapInfo::SetGardenEnter(bool isVisiable) {
    Transform* box = TF_LetterBox.get();
    // Does nothing without a letterbox or when it already has the wanted state.
    if (!box || box->gameObject()->activeSelf() == isVisiable) return;
    box->gameObject()->SetActive(isVisiable);
}

void MapInfo::SetHouseFull(bool isFull) {
    // FlipSign turns the sign from wherever it stands, so repeating the same state would bring the
    // wrong face up.
    if (isFull == isCurFulling) return;
    isCurFulling = isFull;
    // A change back during a turn starts a second routine beside the first. Both turn the same way
    // about the same pivot, so together they make 360 degrees and end on the earlier face.
    StartCoroutine(FlipSign());
}

TesselEngine::Routine MapInfo::FlipSign() {
    // Five steps of 36 degrees make the half turn of 180, with waits of 0.05 seconds adding up to
    // about a quarter of a second.
    for (int i = 0; i < 5; ++i) {
        for (const GoRef& face : {HouseFullTip, HouseFreeTip})
            if (TesselEngine::GameObject* go = face.get()) RotateAroundZ(*go->transform(), m_RotatePos, 36.0f);
        co_await TesselEngine::WaitForSeconds{0.05f};
    }
}

void MapInfo::ReadProperties(const nlohmann::json& props) {
    TesselEngine::Behaviour::ReadProperties(props);
    // Init replaces both ids with its own arguments.
    TesselEngine::JsonProps::Read(props, "MapId", MapId);
    TesselEngine::JsonProps::Read(props, "BranchId", BranchId);
    // Only the paths are stored here; Init looks up the objects they name.
    TesselEngine::JsonProps::Read(props, "CaodiStoneGo", m_CaodiStonePath);
    TesselEngine::JsonProps::Read(props, "CaodiFullGo", m_CaodiFullPath);
}

}  // namespace Nq::Game
