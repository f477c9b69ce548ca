// Lints the authored world against the balancing data: every branch model of every map holds
// every child path, path, point and vehicle the game looks up, with the constraints the rules
// rely on; every road and room has a dig model whose chunks, adjacency, start and dig paths fit
// the dig order and the tutorial's dig milestones; the room control and the furnished rooms hold
// what the room control looks up; every sprite a template names exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "WorldAssetsFixture.h"
#include "data/tables/AnimalData.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/Transform.h"
#include "engine/render/TextureCache.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Collider.h"
#include "engine/world/DigModel.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"

namespace world_assets {
namespace {

using nlohmann::json;

// Longest drive-in the car's braking rule can finish (from 20 % of the path on, the speed falls
// from 20 by 5 per second and runs out after 40 units).
constexpr float kCarPathLimit = 53.75f;
// Tolerance, in world units, for points that must coincide. Checks that allow real slack carry
// their own larger number at the place of use.
constexpr float kEps = 1e-3f;

// The child paths the map model's anchors are found by.
const char* const kBranchPaths[] = {
    "Paths", "AnimalPaths", "Stairways", "SnackPaths/PutCarPath", "SnackPaths/SayHelloPath",
    "SnackPaths/ToWorkPath", "MapModel/paizi01", "MapModel/paizi02", "MapModel/Letterbox", "UFOManager",
    "CarManager", "SpecialPoints/Ant/AntStartPoint", "SpecialPoints/Ant/AntSpecialStartPoint",
    "SpecialPoints/Ant/AntSpecialEndPoint", "SpecialPoints/Ant/SuperAntStartPoint",
    "SpecialPoints/Ant/WainterAntPoint", "SpecialPoints/Ant/WaiterAntBirthPoint",
    "SpecialPoints/Ant/StoneHeapPoint", "SpecialPoints/Animal/AnimStartPoint",
    "SpecialPoints/Animal/AnimWaitPoint", "SpecialPoints/Animal/AnimLeavePoint", "SpecialPoints/Map/Map_TopPos",
    "SpecialPoints/Map/Map_BottomPos", "SpecialPoints/Map/Map_LeftPos", "SpecialPoints/Map/Map_RightPos",
    "SpecialPoints/Other/SnackPos",
};

// What the room control finds under its object.
const char* const kHouseCtrlPaths[] = {
    "HouseInfo/LockInfo", "HouseInfo/LockInfo/LockBg", "HouseInfo/LockInfo/UnlockTip",
    "HouseInfo/LockInfo/UnlockTip/Txt_UnlockTip", "HouseInfo/BuildInfo", "HouseInfo/BuildInfo/BuildRemainTime",
    "HouseInfo/BuildInfo/BuildSkip", "HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd/Txt_AdNum",
    "HouseInfo/BuildInfo/BuildSkip/AdSkip/NoAd/Txt_AdNum",
    "HouseInfo/BuildInfo/BuildSkip/DiamondSkip/CanDiamond/Txt_DiamondNum",
    "HouseInfo/BuildInfo/BuildSkip/DiamondSkip/NoDiamond/Txt_DiamondNum", "HouseInfo/RentInfo",
    "HouseInfo/RentInfo/GoldNum/Txt_NormalRentGold", "HouseInfo/RentInfo/GoldNum/Txt_DoubleRentGold",
    "HouseInfo/RentInfo/RentTime/Sp_Process", "HouseInfo/TitleInfo", "HouseInfo/TitleInfo/HouseNoBg/Txt_HouseNo",
    "HouseInfo/TitleInfo/Txt_HouseName", "HouseInfo/TitleInfo/Txt_HouseLevel", "HouseInfo/TitleInfo/Sp_CanUp",
    "HouseInfo/TitleInfo/DownInfo/Txt_HouseRentGold", "HouseInfo/TitleInfo/DownInfo/Txt_HouseNextRentGold",
    "HouseInfo/TitleInfo/DownInfo/UpgradeBg", "HouseInfo/TitleInfo/DownInfo/Sp_RentUp", "HouseInfo/DustInfo",
    "HouseInfo/DustInfo/DustIcon", "HouseInfo/TipInfo", "HouseType",
};

// Gives both the trace label and the last part of the template path, so map 1, branch 2 reads
// "Map_1_2" in a failure message and loads Prefab/Map/Map_1_2.
std::string BranchName(const BranchId& b) {
    return "Map_" + std::to_string(b.map) + "_" + std::to_string(b.branch);
}

// Depth counts here: use it where two points must be the same in all three axes, such as the joint
// between two paths.
float Dist(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
// Leaves z out, so two points that differ only in depth are at distance 0. Used where a path and
// the thing lying on it may sit at different depths.
float DistXY(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The template node at a child path, for reading the game's own component entries.
const json* NodeAt(const json& root, const std::string& path) {
    // Walks down one name at a time, starting at the root itself, so an empty path returns the
    // root. The result points into the caller's JSON tree and is valid only as long as that tree.
    const json* cur = &root;
    size_t start = 0;
    while (start < path.size()) {
        // On the last part find returns npos, the largest size_t, and min turns it into the path's
        // length. For "SnackPaths/PutCarPath" the ends are 10 and 21; start then becomes 22, past
        // the length, and the loop stops.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        const json* next = nullptr;
        if (auto kids = cur->find("children"); kids != cur->end())
            for (const auto& k : *kids)
                if (k.value("name", std::string()) == part) {
                    // Of siblings with the same name the first one is followed; there is no going
                    // back to try the second if the rest of the path fails below it.
                    next = &k;
                    break;
                }
        // One missing part fails the whole lookup, so a caller gets null and not the deepest node
        // that was found.
        if (!next) return nullptr;
        cur = next;
        start = end + 1;
    }
    return cur;
}
// Takes the result of NodeAt directly: a null node gives a null entry, so a missing child and a
// missing component both end as one failed expectation. If a node holds several components of the
// type, the first is returned.
const json* Entry(const json* node, const std::string& type) {
    if (!node) return nullptr;
    if (auto comps = node->find("components"); comps != node->end())
        for (const auto& c : *comps)
            if (c.value("type", std::string()) == type) return &c;
    return nullptr;
}
// Every entry of a type at or below a node, depth first in child order (as the game collects them).
void EntriesBelow(const json& node, const std::string& type, std::vector<const json*>& out) {
    // Adds at most one entry per node, since Entry stops at the first match. The node itself goes
    // before its children, and out is appended to, not cleared.
    if (const json* e = Entry(&node, type)) out.push_back(e);
    if (auto kids = node.find("children"); kids != node.end())
        for (const auto& k : *kids) EntriesBelow(k, type, out);
}

// Collects the PathId values below a holder. A set hides repeats, so these are reported through
// problems, which the caller must check as well as the set.
std::set<int> PathIds(const json& root, const char* holder, std::vector<std::string>& problems) {
    std::set<int> ids;
    const json* h = NodeAt(root, holder);
    // A missing holder gives an empty set, which then fails the caller's comparison with the room
    // ids, so it needs no message of its own.
    if (!h) return ids;
    std::vector<const json*> entries;
    EntriesBelow(*h, "PathModelInfo", entries);
    for (const json* e : entries) {
        // An entry without a PathId counts as id 0 and so shows up in the set as an extra id.
        const int id = e->value("PathId", 0);
        // insert reports in second whether the id was new; false means another marker under the
        // same holder already uses it.
        if (!ids.insert(id).second) problems.push_back(std::string(holder) + ": PathId " + std::to_string(id) + " twice");
    }
    return ids;
}

// The path may sit on the child or below it. A null root, a missing child and a child without a
// path all give null, so callers assert on the result before they use it.
BezierPath* PathAt(GameObject* root, const std::string& child) {
    GameObject* g = root ? root->FindChild(child) : nullptr;
    return g ? g->GetComponentInChildren<BezierPath>(true) : nullptr;
}

// Name and type must both match: a "Brake" declared as a Bool does not pass for a Trigger. An
// absent animator, or one without a controller, has no parameters and gives false.
bool HasParameter(const Animator* a, const std::string& name, AnimatorController::ParameterType type) {
    if (!a || !a->runtimeAnimatorController()) return false;
    for (const auto& p : a->runtimeAnimatorController()->parameters)
        if (p.name == name && p.type == type) return true;
    return false;
}

// Dependency depth of each room of a branch: 1 for a room without dependencies.
std::map<int, int> Depths(const std::vector<const HouseBaseInfo*>& rows) {
    // Repeats whole passes because the rows may come in any order. With rows 3, 2, 1, where 3
    // needs 2 and 2 needs 1, the first pass gives 1, 1, 1, the second 2, 2, 1 and the third 3, 2,
    // 1. The fixed number of passes also ends the loop if rooms depend on each other in a circle.
    std::map<int, int> depth;
    for (int pass = 0; pass < static_cast<int>(rows.size()) + 1; ++pass)
        for (const auto* r : rows) {
            int d = 1;
            // A 0 in the list is no dependency. A room not yet in the map is passed over in this
            // pass and counted in a later one; a room of another branch does not count at all.
            for (int dep : r->DepondHouses)
                if (dep && depth.count(dep)) d = std::max(d, depth[dep] + 1);
            // Overwrites the value of the last pass, so a depth that was too low at first is
            // corrected once its dependencies have theirs.
            depth[r->HouseId] = d;
        }
    return depth;
}

// Adds to the fixture the sprite check that the model, dig, room control and furnished room tests
// share.
class WorldLint : public WorldAssetsTest {
protected:
    void ExpectSpritesExist(GameObject* root, const std::string& what) {
        for (auto* s : root->GetComponentsInChildren<SpriteRenderer>(true)) {
            // The cache is asked for "folder/name", or for the bare name if the renderer has no
            // folder. The key is built here by hand, so it must stay in step with the form the
            // cache resolves.
            const std::string key = s->spriteFolder().empty() ? s->spriteName() : s->spriteFolder() + "/" + s->spriteName();
            EXPECT_FALSE(TextureCache::Resolve(key).empty()) << what << ": sprite " << key << " of " << s->gameObject()->path();
        }
    }
};

// Checks each branch model in two forms: the instance for child objects, and the template's JSON
// for the game's own components, whose types the engine does not know and so cannot hand out.
TEST_F(WorldLint, EveryBranchOfEveryMapHasAModelWithEveryAnchor) {
    const auto branches = Branches();
    // Stops here if the table is nearly empty; the loop below would otherwise pass without having
    // looked at anything.
    ASSERT_GE(branches.size(), 4u);
    std::set<int> maps;
    for (const auto& b : branches) maps.insert(b.map);
    EXPECT_GE(maps.size(), 2u) << "a second map lets the map-to-map road run";
    for (const auto& b : branches) {
        SCOPED_TRACE(BranchName(b));
        const std::string path = "Prefab/Map/" + BranchName(b);
        GameObject* model = Make(path);
        ASSERT_NE(model, nullptr);
        for (const char* child : kBranchPaths) EXPECT_NE(model->FindChild(child), nullptr) << child;
        const json& tree = Tpl(path)->root();
        const json* info = Entry(&tree, "MapInfo");
        ASSERT_NE(info, nullptr) << "the root carries the map's MapInfo";
        EXPECT_EQ(info->value("MapId", 0), b.map);
        EXPECT_EQ(info->value("BranchId", 0), b.branch);
        // The values of these two keys are themselves child paths from the model's root. The key
        // is asserted first because at() throws on a missing one.
        for (const char* key : {"CaodiStoneGo", "CaodiFullGo"}) {
            ASSERT_TRUE(info->contains(key)) << key;
            EXPECT_NE(model->FindChild(info->at(key).get<std::string>()), nullptr) << key;
        }
        EXPECT_NE(Entry(NodeAt(tree, "UFOManager"), "UFOManager"), nullptr);
        EXPECT_NE(Entry(NodeAt(tree, "CarManager"), "CarManager"), nullptr);
        std::vector<const json*> clouds;
        EntriesBelow(tree, "CloudsMove", clouds);
        EXPECT_FALSE(clouds.empty()) << "drifting clouds";
        ExpectSpritesExist(model, path);
        // The log is collected over the whole test and not cleared between branches, so an error
        // from one branch is listed again under the branches after it. Comparing with an empty
        // list prints the messages on failure.
        EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
    }
}

// The room table is the reference: its HouseId values must match the path markers, anchors and
// stairways of the model one to one.
TEST_F(WorldLint, RoomsRoadsPathsAndStairwaysMatchTheRoomTable) {
    for (const auto& b : Branches()) {
        SCOPED_TRACE(BranchName(b));
        const std::string path = "Prefab/Map/" + BranchName(b);
        GameObject* model = Make(path);
        ASSERT_NE(model, nullptr);
        const json& tree = Tpl(path)->root();
        const auto rows = Rooms(b);
        ASSERT_FALSE(rows.empty());
        std::set<int> ids;
        for (const auto* r : rows) ids.insert(r->HouseId);
        std::vector<std::string> problems;
        // Comparing sets catches both directions: a room without a path, and a path whose room is
        // not in the table.
        EXPECT_EQ(PathIds(tree, "Paths", problems), ids) << "one ants' path per room";
        EXPECT_EQ(PathIds(tree, "AnimalPaths", problems), ids) << "one customers' path per room";
        EXPECT_EQ(problems, std::vector<std::string>{});

        for (const auto* r : rows) {
            SCOPED_TRACE("room " + std::to_string(r->HouseId));
            // Blank columns are allowed and skipped; a path that is given must lead to an object,
            // the special ones included.
            for (const std::string& p : {r->HouseModelPath, r->RoadModelPath, r->SpecialHouseModelPath,
                                         r->SpecialRoadModelPath})
                if (!p.empty()) {
                    EXPECT_NE(model->FindChild(p), nullptr) << p;
                }
            GameObject* stair = model->FindChild("Stairways/Stair_" + std::to_string(r->HouseId));
            EXPECT_NE(stair, nullptr) << "stairway";
            // Each path marker carries a path.
            for (const char* holder : {"Paths", "AnimalPaths"}) {
                GameObject* h = model->FindChild(holder);
                bool found = false;
                std::vector<const json*> entries;
                EntriesBelow(*NodeAt(tree, holder), "PathModelInfo", entries);
                // Walks the holder's direct children only, while PathIds looks at all depths. A
                // marker nested deeper would satisfy the id check above but fail this one.
                for (int i = 0; h && i < h->transform()->childCount(); ++i) {
                    GameObject* c = h->transform()->GetChild(i)->gameObject();
                    // Ties the two forms together by name: the id comes from the template node,
                    // the BezierPath from the instance child of the same name. Children of one
                    // holder therefore need distinct names.
                    const json* e = Entry(NodeAt(tree, std::string(holder) + "/" + c->name()), "PathModelInfo");
                    if (e && e->value("PathId", 0) == r->HouseId) {
                        auto* bp = c->GetComponentInChildren<BezierPath>(true);
                        ASSERT_NE(bp, nullptr) << holder;
                        // Rules out a path that exists but has collapsed to about a point.
                        EXPECT_GT(bp->length(), 1.0f);
                        found = true;
                    }
                }
                EXPECT_TRUE(found) << holder;
            }
        }
    }
}

TEST_F(WorldLint, PointsVehiclesAndBoundsKeepTheRulesConstraints) {
    for (const auto& b : Branches()) {
        SCOPED_TRACE(BranchName(b));
        GameObject* model = Make("Prefab/Map/" + BranchName(b));
        ASSERT_NE(model, nullptr);
        // A missing point becomes NaN in all axes. Comparisons with NaN are false, so the
        // expectations below fail for it without a null check at each use.
        auto pos = [&](const char* p) {
            GameObject* g = model->FindChild(p);
            return g ? g->transform()->position() : Vector3(NAN);
        };
        // A team ant grows at the start point and drops to the end point: only its height moves.
        const Vector3 teamStart = pos("SpecialPoints/Ant/AntSpecialStartPoint");
        const Vector3 teamEnd = pos("SpecialPoints/Ant/AntSpecialEndPoint");
        EXPECT_NEAR(teamStart.x, teamEnd.x, kEps);
        EXPECT_NEAR(teamStart.z, teamEnd.z, kEps);
        EXPECT_LT(teamEnd.y, teamStart.y) << "team end point below its start";

        // The car: a drive-in short enough to reach its slide point, starting where the car is put.
        BezierPath* from = PathAt(model, "CarManager/From");
        BezierPath* to = PathAt(model, "CarManager/To");
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        // Braking from 20 by 5 per second covers 20 * 20 / (2 * 5) = 40 units. It starts after 20
        // % of the path and must last until 3 units before the end, so 0.8 * length - 3 may be at
        // most 40, which gives 53.75.
        EXPECT_LT(from->length(), kCarPathLimit);
        EXPECT_GT(from->length(), 3.0f) << "the slide starts 3 units before the end";
        EXPECT_GT(to->length(), 1.0f);
        // Both ends of the drive are checked against the marker objects too. Whoever moves a path
        // must move its marker with it, or the car would jump between the two.
        EXPECT_LT(Dist(from->GetPointAtTime(0), pos("CarManager/StartPoint")), kEps);
        EXPECT_LT(Dist(to->GetPointAtTime(0), pos("CarManager/EndPoint")), kEps);
        EXPECT_LT(Dist(from->GetPointAtTime(1), to->GetPointAtTime(0)), kEps) << "drives away from where it stopped";
        GameObject* car = model->FindChild("CarManager/Car");
        ASSERT_NE(car, nullptr);
        ASSERT_GT(car->transform()->childCount(), 0);
        // The animator is looked for on the car's first child and not on the car itself, so the
        // order of the children matters when the template is edited.
        const auto* carAnim = car->transform()->GetChild(0)->gameObject()->GetComponent<Animator>();
        using PT = AnimatorController::ParameterType;
        EXPECT_TRUE(HasParameter(carAnim, "Move", PT::Bool));
        EXPECT_TRUE(HasParameter(carAnim, "Glissade", PT::Bool));
        EXPECT_TRUE(HasParameter(carAnim, "Brake", PT::Trigger));
        EXPECT_TRUE(HasParameter(carAnim, "TakeOff", PT::Trigger));

        // The saucer: it hovers at the fly-in's end above the team's start point, and leaves from there.
        BezierPath* ufoFrom = PathAt(model, "UFOManager/From");
        BezierPath* ufoTo = PathAt(model, "UFOManager/To");
        ASSERT_NE(ufoFrom, nullptr);
        ASSERT_NE(ufoTo, nullptr);
        EXPECT_LT(Dist(ufoFrom->GetPointAtTime(1), ufoTo->GetPointAtTime(0)), kEps);
        EXPECT_GT(ufoFrom->GetPointAtTime(1).y, teamStart.y);
        // Half a unit of sideways play is allowed between saucer and team; only the height above
        // the start point has to be strictly greater.
        EXPECT_NEAR(ufoFrom->GetPointAtTime(1).x, teamStart.x, 0.5f);
        GameObject* light = model->FindChild("UFOManager/UFO/Light");
        ASSERT_NE(light, nullptr);
        EXPECT_TRUE(HasParameter(light->GetComponent<Animator>(), "Down", PT::Trigger));
        EXPECT_TRUE(HasParameter(light->GetComponent<Animator>(), "Up", PT::Trigger));

        // Snack stand: the cart stops on the stand's place; the chef's walk is one stroke.
        BezierPath* put = PathAt(model, "SnackPaths/PutCarPath");
        BezierPath* hello = PathAt(model, "SnackPaths/SayHelloPath");
        BezierPath* work = PathAt(model, "SnackPaths/ToWorkPath");
        ASSERT_TRUE(put && hello && work);
        // Compared without depth, so the cart may stand in front of or behind the stand's marker.
        // The joint of the chef's two paths below is checked in all three axes.
        EXPECT_LT(DistXY(put->GetPointAtTime(1), pos("SpecialPoints/Other/SnackPos")), 0.01f);
        EXPECT_LT(Dist(hello->GetPointAtTime(1), work->GetPointAtTime(0)), kEps);

        // Camera bounds hold every room, road and surface point of the branch.
        const float top = pos("SpecialPoints/Map/Map_TopPos").y, bottom = pos("SpecialPoints/Map/Map_BottomPos").y;
        const float left = pos("SpecialPoints/Map/Map_LeftPos").x, right = pos("SpecialPoints/Map/Map_RightPos").x;
        EXPECT_LT(bottom, top);
        EXPECT_LT(left, right);
        auto inside = [&](const Vector3& p) {
            // The edges belong to the inside, with a small allowance for rounding. A missing point
            // is NaN and therefore counts as outside.
            return p.x >= left - kEps && p.x <= right + kEps && p.y >= bottom - kEps && p.y <= top + kEps;
        };
        for (const char* p : {"SpecialPoints/Ant/AntStartPoint", "SpecialPoints/Ant/StoneHeapPoint",
                              "SpecialPoints/Animal/AnimWaitPoint", "SpecialPoints/Animal/AnimStartPoint",
                              "SpecialPoints/Animal/AnimLeavePoint", "SpecialPoints/Other/SnackPos",
                              "SpecialPoints/Ant/SuperAntStartPoint", "MapModel/Letterbox"})
            EXPECT_TRUE(inside(pos(p))) << p;
        for (const auto* r : Rooms(b)) {
            // Tests the plain anchors from the table; the special ones are not part of this check.
            EXPECT_TRUE(inside(pos(r->HouseModelPath.c_str()))) << r->HouseModelPath;
            EXPECT_TRUE(inside(pos(r->RoadModelPath.c_str()))) << r->RoadModelPath;
        }
        // Clouds drift between the leave and the start point; the start must be the right end.
        EXPECT_LT(pos("SpecialPoints/Animal/AnimLeavePoint").x, pos("SpecialPoints/Animal/AnimStartPoint").x);

        // The garden entrance is tapped by a ray on its layer and recognised by its tag.
        GameObject* box = model->FindChild("MapModel/Letterbox");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->CompareTag("Garden"));
        EXPECT_EQ(box->layer(), kGardenLayer);
        EXPECT_NE(box->GetComponent<Collider>(), nullptr);
    }
}

// Dig models placed where the dig manager puts them: the road at the road anchor (special first),
// the room at the room anchor (special first).
struct PlacedRoom {
    const HouseBaseInfo* row;
    GameObject* road;
    GameObject* house;
};

// Places each dig model in its branch and then measures it in world space against that branch's
// paths. The chunk order is checked first, since the road spacing and the split into dig paths
// below both rely on it.
TEST_F(WorldLint, DigModelsFitTheirRoadsRoomsAndDigOrder) {
    for (const auto& b : Branches()) {
        SCOPED_TRACE(BranchName(b));
        GameObject* model = Make("Prefab/Map/" + BranchName(b));
        ASSERT_NE(model, nullptr);
        const auto rows = Rooms(b);
        for (const auto* r : rows) {
            const std::string id = std::to_string(r->HouseId);
            SCOPED_TRACE("room " + id);
            // A special path in the table replaces the plain one; the plain one is used only if
            // the special column is blank.
            GameObject* roadAnchor =
                model->FindChild(r->SpecialRoadModelPath.empty() ? r->RoadModelPath : r->SpecialRoadModelPath);
            GameObject* houseAnchor =
                model->FindChild(r->SpecialHouseModelPath.empty() ? r->HouseModelPath : r->SpecialHouseModelPath);
            ASSERT_TRUE(roadAnchor && houseAnchor);
            for (const char* kind : {"RoadComp/Road_", "HouseComp/House_"}) {
                // The first letter is enough to tell "RoadComp/Road_" from "HouseComp/House_". A
                // third kind beginning with R would break this.
                const bool isRoad = kind[0] == 'R';
                const std::string tplPath = std::string("Prefab/") + kind + id;
                GameObject* dig = Make(tplPath);
                ASSERT_NE(dig, nullptr);
                // Has to come before any position is read: the distances below compare chunks with
                // paths of the branch model, which only makes sense once the dig model stands at
                // its anchor.
                dig->transform()->SetPosition((isRoad ? roadAnchor : houseAnchor)->transform()->position());
                auto* dm = dig->GetComponent<DigModel>();
                ASSERT_NE(dm, nullptr) << tplPath;
                const auto chunks = dm->chunks();
                ASSERT_FALSE(chunks.empty());
                EXPECT_NE(dig->FindChild("StartPoint"), nullptr);
                // Together with the loop below, which asks for a collider on each chunk, equal
                // counts mean that no other object of the model has one.
                EXPECT_EQ(dm->colliders().size(), chunks.size()) << "one collider per chunk, none elsewhere";
                // Chunks: collider and renderer on the chunk layer; adjacency in range and symmetric.
                for (auto* c : chunks) {
                    EXPECT_NE(c->GetComponent<MeshCollider>(), nullptr) << c->name();
                    EXPECT_NE(c->renderer(), nullptr) << c->name();
                    EXPECT_EQ(c->gameObject()->layer(), kCompObjLayer) << c->name();
                    const auto adj = c->adjacentChunks();
                    // Neighbours are given by name in the template. A name that leads to no chunk
                    // leaves the list of found neighbours shorter than the list of names.
                    EXPECT_EQ(adj.size(), c->adjacentNames().size()) << c->name() << ": adjacency names a missing chunk";
                    for (auto* n : adj) {
                        EXPECT_NE(n, c) << c->name() << " lists itself";
                        const auto back = n->adjacentChunks();
                        // If A lists B, then B must list A; otherwise the dig could pass from one
                        // to the other in one direction only.
                        EXPECT_NE(std::find(back.begin(), back.end(), c), back.end())
                            << c->name() << " -> " << n->name() << " is not mutual";
                    }
                }
                // The dig order: breadth first from the start chunk reaches every chunk, in hierarchy
                // order, so that the saved chunk indexes and the path groups mean the same thing.
                const json& tree = Tpl(tplPath)->root();
                const json* comp = Entry(&tree, "CompObject");
                ASSERT_NE(comp, nullptr);
                ASSERT_NE(dm->startChunk(), nullptr);
                // The start chunk is named twice, once for the game's component and once for the
                // engine's, and both must agree.
                EXPECT_EQ(comp->value("StartCompFC", std::string()), dm->startChunkName());
                const auto order = dm->BreadthFirst(*dm->startChunk());
                // Compares length and order at once. With four chunks, 0 1 2 3 passes; 0 2 1 3
                // fails although it reaches all of them, and 0 1 2 fails because one is cut off.
                // Reordering chunks in the template therefore needs matching adjacency.
                EXPECT_EQ(order, chunks);
                const Vector3 start = dig->FindChild("StartPoint")->transform()->position();
                if (isRoad) {
                    // Along the road, about a unit apart, on the ants' path to the room.
                    BezierPath* antPath = nullptr;
                    // Picks the ants' path by its object name, "Path_" plus the room id, and not
                    // by the PathId of its component, so the name is part of the contract too.
                    for (auto* p : model->FindChild("Paths")->GetComponentsInChildren<BezierPath>(true))
                        if (p->gameObject()->name() == "Path_" + id) antPath = p;
                    ASSERT_NE(antPath, nullptr);
                    for (size_t i = 0; i < chunks.size(); ++i) {
                        const Vector3 c = chunks[i]->transform()->position();
                        EXPECT_LT(DistXY(antPath->GetClosestPointOnPath(c), c), 0.35f) << chunks[i]->name();
                        if (i > 0) {
                            // Neighbours in the list are neighbours in the dig order, as shown
                            // above, so this gap is the step from one dug chunk to the next.
                            const float gap = DistXY(chunks[i - 1]->transform()->position(), c);
                            EXPECT_GT(gap, 0.7f);
                            EXPECT_LT(gap, 1.3f);
                        }
                    }
                    EXPECT_LT(DistXY(antPath->GetClosestPointOnPath(start), start), 0.05f);
                } else {
                    // Three dig paths from the door (the end of the road), each reaching its chunks.
                    BezierPath* antPath = nullptr;
                    for (auto* p : model->FindChild("Paths")->GetComponentsInChildren<BezierPath>(true))
                        if (p->gameObject()->name() == "Path_" + id) antPath = p;
                    ASSERT_NE(antPath, nullptr);
                    EXPECT_LT(DistXY(antPath->GetPointAtTime(1), start), 0.05f) << "road ends at the room's door";
                    // The paths are matched with the three keys below by position alone: the first
                    // one found belongs to path1LastComp, and so on. Their order in the template
                    // must not change.
                    const auto digPaths = dig->GetComponentsInChildren<BezierPath>(true);
                    ASSERT_EQ(digPaths.size(), 3u);
                    int last[3] = {-1, -1, -1};
                    const char* keys[3] = {"path1LastComp", "path2LastComp", "path3LastComp"};
                    for (int p = 0; p < 3; ++p) {
                        ASSERT_TRUE(comp->contains(keys[p])) << keys[p];
                        // Turns the name of a path's last chunk into its index in the dig order;
                        // these three indexes split the chunks into groups.
                        last[p] = dm->IndexOf(dm->FindChunk(comp->at(keys[p]).get<std::string>()));
                        EXPECT_GE(last[p], 0) << keys[p];
                        EXPECT_LT(DistXY(digPaths[static_cast<size_t>(p)]->GetPointAtTime(0), start), 0.05f);
                    }
                    // Strictly rising ends give each path at least one chunk; equal ends would
                    // leave a path with nothing to dig.
                    EXPECT_LT(last[0], last[1]);
                    EXPECT_LT(last[1], last[2]);
                    EXPECT_EQ(last[2], static_cast<int>(chunks.size()) - 1) << "every chunk has a dig path";
                    for (int i = 0; i < static_cast<int>(chunks.size()); ++i) {
                        // With ends 3, 7 and 11, chunks 0 to 3 belong to the first path, 4 to 7 to
                        // the second and 8 to 11 to the third.
                        const int p = i <= last[0] ? 0 : i <= last[1] ? 1 : 2;
                        const Vector3 c = chunks[static_cast<size_t>(i)]->transform()->position();
                        const float reach = DistXY(digPaths[static_cast<size_t>(p)]->GetClosestPointOnPath(c), c);
                        EXPECT_LT(reach, 1.5f) << chunks[static_cast<size_t>(i)]->name() << " out of reach of path " << p + 1;
                    }
                }
                ExpectSpritesExist(dig, tplPath);
            }
        }
    }
    // Checked once, after all branches, so the messages are not tied to a branch or room by a
    // trace.
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

// Uses the dependency depth as the turn in which a room can be opened: depth 1 needs no other
// room, depth 2 needs one of depth 1, and so on.
TEST_F(WorldLint, ChunkCountsFitTheTutorialDigMilestones) {
    // Map 1, branch 1: the milestones count the dug chunks of the n-th room opened, so the rooms
    // that can be opened n-th must hold at least that many.
    struct Milestone {
        // Compared with the depth from Depths, which starts at 1, not with a HouseId.
        int numHouse;
        bool road;
        int chunks;
    };
    // As an example, {2, true, 10} asks for at least 10 chunks in the road of each room at depth
    // 2. A road with fewer could not bring the count to the milestone.
    const Milestone milestones[] = {{1, false, 4}, {1, true, 4}, {1, true, 8}, {2, true, 10}, {3, true, 5}};
    const auto rows = Rooms({1, 1});
    const auto depth = Depths(rows);
    for (const auto& m : milestones)
        for (const auto* r : rows) {
            // All rooms of the matching depth are checked, not just one, because the player
            // chooses which of them to open.
            if (depth.at(r->HouseId) != m.numHouse) continue;
            const std::string tplPath =
                std::string(m.road ? "Prefab/RoadComp/Road_" : "Prefab/HouseComp/House_") + std::to_string(r->HouseId);
            GameObject* dig = Make(tplPath);
            ASSERT_NE(dig, nullptr);
            EXPECT_GE(dig->GetComponent<DigModel>()->chunkCount(), m.chunks)
                << tplPath << " is dug as room " << m.numHouse << " of the branch";
        }
}

// The control is one template shared by all rooms, so it is checked once and not per branch.
TEST_F(WorldLint, RoomControlHoldsEveryPanelTextColliderAndDustSprite) {
    GameObject* ctrl = Make("Prefab/Map/HouseCtrl");
    ASSERT_NE(ctrl, nullptr);
    for (const char* p : kHouseCtrlPaths) EXPECT_NE(ctrl->FindChild(p), nullptr) << p;
    for (const char* name : {"AdSkip", "DiamondSkip"}) {
        GameObject* g = ctrl->FindChild(std::string("HouseInfo/BuildInfo/BuildSkip/") + name);
        ASSERT_NE(g, nullptr);
        // The buttons need both: the collider to be hit by a tap, and the tag to be told apart
        // from the room's other colliders.
        EXPECT_TRUE(g->CompareTag("SkipBuild")) << name;
        EXPECT_NE(g->GetComponent<Collider>(), nullptr) << name;
    }
    int upgrade = 0;
    // Searches the whole control by tag, so the button may move within the hierarchy, but a second
    // collider with this tag fails the test.
    for (auto* c : ctrl->GetComponentsInChildren<Collider>(true))
        if (c->gameObject()->CompareTag("HouseUpgrade")) ++upgrade;
    EXPECT_EQ(upgrade, 1) << "one upgrade button";
    EXPECT_NE(ctrl->GetComponent<Collider>(), nullptr) << "the room's body takes the taps";
    // The overlay and one sprite per dust heap, four heaps.
    EXPECT_EQ(ctrl->FindChild("HouseInfo/DustInfo/DustIcon")->GetComponentsInChildren<SpriteRenderer>(true).size(), 5u);
    auto* bar = ctrl->FindChild("HouseInfo/RentInfo/RentTime/Sp_Process")->GetComponent<Renderer>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->sharedMaterial(), nullptr);
    // The rent bar's fill is a material value, so a material without this float would leave the
    // bar with nothing to drive.
    EXPECT_TRUE(bar->sharedMaterial()->HasFloat("_Progress"));
    ExpectSpritesExist(ctrl, "HouseCtrl");
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

// Works out from the animal tables how many seats are needed, then goes through all 15 * 4 = 60
// pairs of type and grade.
TEST_F(WorldLint, EveryRoomTypeAndGradeHasAFurnishedModelWithSeatsAndProps) {
    // Holds the highest ModelId over all maps, not the number of different ones: ids 1, 2 and 5
    // ask for 5 seats.
    int kinds = 0;
    for (const auto& b : Branches())
        for (const auto& a : Table<AnimalData>().GetInfo(b.map)->AnimalBaseInfo_List) kinds = std::max(kinds, a.ModelId);
    // With 0 kinds the seat checks below would accept a room without seats.
    ASSERT_GT(kinds, 0);
    // False for a null object, for one without an Animation on it or below, and for one whose
    // Animation lacks the clip, so results of FindChild can be passed in unchecked.
    auto clipOf = [](GameObject* g, const char* clip) {
        auto* a = g ? g->GetComponentInChildren<Animation>(true) : nullptr;
        return a && a->GetClip(clip) != nullptr;
    };
    for (int type = 0; type < 15; ++type)
        for (int grade = 0; grade < 4; ++grade) {
            const std::string path = "Prefab/HouseType/HouseType_" + std::to_string(type) + "_" + std::to_string(grade);
            SCOPED_TRACE(path);
            GameObject* m = Make(path);
            ASSERT_NE(m, nullptr);
            GameObject* seats = m->FindChild("AnimPos");
            ASSERT_NE(seats, nullptr);
            // Types 0 to 4 need the AnimPos object but no particular number of seats in it.
            if (type >= 5) {
                EXPECT_GE(seats->transform()->childCount(), kinds) << "one seat per customer kind";
            }
            GameObject* house = m->FindChild("House");
            ASSERT_NE(house, nullptr);
            std::vector<const char*> named;
            // These names are looked up below House and must be kept exactly when the model is
            // exported again, including the part before the colon for type 6.
            if (type == 5) named = {"polySurface125", "polySurface126", "d_yanjing"};
            if (type == 6) named = {"fangzi_asset:polySurface112", "fangzi_asset:polySurface113"};
            for (const char* n : named) EXPECT_NE(house->FindInChildren(n), nullptr) << n;
            if (type == 7) {
                EXPECT_TRUE(clipOf(m->FindChild("PaoPao"), "PaoPao"));
            }
            if (type == 8) {
                ASSERT_NE(m->FindChild("AntPos"), nullptr);
                // A second set of places, as many as the seats, so that each customer kind has one
                // in both.
                EXPECT_GE(m->FindChild("AntPos")->transform()->childCount(), kinds);
                GameObject* anmo = m->FindChild("AnmoAnt");
                ASSERT_NE(anmo, nullptr);
                ASSERT_GT(anmo->transform()->childCount(), 0);
                // Both clips must be on or below the first child; further children are not
                // examined.
                GameObject* first = anmo->transform()->GetChild(0)->gameObject();
                EXPECT_TRUE(clipOf(first, "Idle"));
                EXPECT_TRUE(clipOf(first, "Anmo"));
            }
            if (type == 14) {
                EXPECT_TRUE(clipOf(house, "Quanji"));
            }
            ExpectSpritesExist(m, path);
        }
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

TEST_F(WorldLint, EveryBranchHasItsTwoChunkMaterials) {
    for (const auto& b : Branches())
        for (const char* kind : {"Map_", "Comp_"}) {
            // For map 1, branch 2 this asks for Prefab/Material/Map_1_2 and
            // Prefab/Material/Comp_1_2. The Prefab/ prefix stays on here, whereas Tpl strips it
            // for templates.
            const std::string p =
                std::string("Prefab/Material/") + kind + std::to_string(b.map) + "_" + std::to_string(b.branch);
            EXPECT_NE(Material::Load(p), nullptr) << p;
        }
}

}  // namespace
}  // namespace world_assets
