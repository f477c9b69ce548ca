#pragma once
// Small branch models made from the room table, for the game-scene tests and benchmarks: every
// anchor the game looks up, at simple positions. Bounds of the camera (model space): top y 50
// (the top of the scene camera's home view), bottom y -60, left x -30, right x 30. Room i of the table sits at (-20 +
// 20 (i % 3), -20 - 20 (i / 3)). Paths can be left out to show how a damaged model is handled.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/persist/ModelDataRoot.h"
#include "data/tables/HouseData.h"

namespace game_fixture {

using nlohmann::json;

// A scratch folder, removed with the object.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tw-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return root_; }
    void Write(const std::string& rel, const std::string& text) const {
        const auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path root_;
};

inline json Point(float x, float y, float z = 0.0f) {
    return json::array({x, y, z});
}

// The node at a slash path below `root`, made (with its parents) when absent.
inline json& NodeAt(json& root, const std::string& path) {
    json* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        json& children = (*node)["children"];
        if (!children.is_array()) children = json::array();
        json* found = nullptr;
        for (json& c : children)
            if (c.value("name", "") == name) found = &c;
        if (!found) {
            children.push_back(json{{"name", name}});
            found = &children.back();
        }
        node = found;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return *node;
}

inline void At(json& root, const std::string& path, float x, float y, float z = 0.0f) {
    NodeAt(root, path)["transform"] = json{{"position", Point(x, y, z)}};
}

inline void AddComponent(json& node, json component) {
    if (!node["components"].is_array()) node["components"] = json::array();
    node["components"].push_back(std::move(component));
}

// The model of (mapId, branchId) from that branch's room table; child paths in `omit` are
// left out (a path and everything below it).
inline json BranchModel(int mapId, int branchId, const std::set<std::string>& omit = {}) {
    json root{{"name", "Map_" + std::to_string(mapId) + "_" + std::to_string(branchId)}};
    AddComponent(
        root,
        json{{"type", "MapInfo"}, {"CaodiStoneGo", "MapModel/CaodiStone"}, {"CaodiFullGo", "MapModel/CaodiFull"}});
    auto put = [&](const std::string& path) -> json* {
        for (const std::string& o : omit)
            if (path == o || path.rfind(o + "/", 0) == 0) return nullptr;
        return &NodeAt(root, path);
    };
    auto at = [&](const std::string& path, float x, float y) {
        if (json* n = put(path)) (*n)["transform"] = json{{"position", Point(x, y)}};
    };
    at("SpecialPoints/Map/Map_TopPos", 0, 50);
    at("SpecialPoints/Map/Map_BottomPos", 0, -60);
    at("SpecialPoints/Map/Map_LeftPos", -30, -40);
    at("SpecialPoints/Map/Map_RightPos", 30, -40);
    at("SpecialPoints/Ant/AntStartPoint", -5, 2);
    at("SpecialPoints/Ant/AntSpecialStartPoint", -8, 2);
    at("SpecialPoints/Ant/AntSpecialEndPoint", 8, 2);
    at("SpecialPoints/Ant/SuperAntStartPoint", -6, 2);
    at("SpecialPoints/Ant/WainterAntPoint", 4, 2);
    at("SpecialPoints/Ant/WaiterAntBirthPoint", 3, 2);
    at("SpecialPoints/Ant/StoneHeapPoint", 12, 2);
    at("SpecialPoints/Animal/AnimStartPoint", 25, 3);
    at("SpecialPoints/Animal/AnimWaitPoint", 15, 3);
    at("SpecialPoints/Animal/AnimLeavePoint", -25, 3);
    at("SpecialPoints/Other/SnackPos", 18, 2);
    at("MapModel/paizi01", 10, 6);
    at("MapModel/paizi02", 10, 6);
    at("MapModel/CaodiStone", 0, 1);
    at("MapModel/CaodiFull", 0, 1);
    // Until the first road is dug the grass stone shows and its dug-out face is hidden.
    if (json* n = put("MapModel/CaodiFull")) (*n)["active"] = false;
    if (json* cloud = put("MapModel/Cloud")) AddComponent(*cloud, json{{"type", "CloudsMove"}});
    if (json* box = put("MapModel/Letterbox")) {
        (*box)["transform"] = json{{"position", Point(-15, 2)}};
        (*box)["tag"] = "Garden";
        (*box)["layer"] = "Garden";
        AddComponent(*box, json{{"type", "BoxCollider"}, {"size", Point(2, 2, 2)}});
    }
    for (const char* p : {"SnackPaths/PutCarPath", "SnackPaths/SayHelloPath", "SnackPaths/ToWorkPath"})
        if (json* n = put(p))
            AddComponent(*n, json{{"type", "BezierPath"}, {"points", json::array({Point(20, 2), Point(18, 2)})}});
    if (json* n = put("UFOManager")) AddComponent(*n, json{{"type", "UFOManager"}});
    if (json* n = put("CarManager")) AddComponent(*n, json{{"type", "CarManager"}});
    put("Paths");
    put("AnimalPaths");
    put("Stairways");

    auto rows = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::HouseData>().GetAllHouseBaseInfo(
        mapId, branchId);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* row = rows[i];
        const float x = -20.0f + 20.0f * static_cast<float>(i % 3);
        const float y = -20.0f - 20.0f * static_cast<float>(i / 3);
        const std::string id = std::to_string(row->HouseId);
        if (json* n = put(row->HouseModelPath)) {
            (*n)["transform"] = json{{"position", Point(x, y)}};
            AddComponent(*n, json{{"type", "HouseModelInfo"}, {"HouseId", row->HouseId}});
        }
        if (json* n = put(row->RoadModelPath)) {
            (*n)["transform"] = json{{"position", Point(x, y + 8)}};
            AddComponent(*n, json{{"type", "RoadModelInfo"}, {"RoadId", row->HouseId}});
        }
        if (!row->SpecialHouseModelPath.empty()) at(row->SpecialHouseModelPath, x + 1, y);
        if (!row->SpecialRoadModelPath.empty()) at(row->SpecialRoadModelPath, x + 1, y + 8);
        for (const char* holder : {"Paths", "AnimalPaths"})
            if (json* n = put(std::string(holder) + "/Path_" + id)) {
                AddComponent(*n, json{{"type", "PathModelInfo"}, {"PathId", row->HouseId}});
                AddComponent(*n, json{{"type", "BezierPath"}, {"points", json::array({Point(0, 2), Point(x, y)})}});
            }
        put("Stairways/Stair_" + id);
    }
    return root;
}

// The room control template the map manager pools.
inline json HouseCtrlTemplate() {
    json root{{"name", "HouseCtrl"}};
    AddComponent(root, json{{"type", "HouseCtrl"}});
    return root;
}

}  // namespace game_fixture
