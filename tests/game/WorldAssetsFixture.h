#pragma once
// Fixture of the world asset tests: an engine on the packaged assets, the engine's component
// types, the game's layer names, the balancing tables from assets/GameData (never a player's
// copy), and the error log captured.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/HouseData.h"
#include "data/tables/MapBranchData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/scene/Assets.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Material.h"
#include "engine/world/WorldComponents.h"

namespace world_assets {

using namespace TesselEngine;
using namespace Nq::Game::Data;

struct BranchId {
    int map;
    int branch;
};

class WorldAssetsTest : public ::testing::Test {
protected:
    // The layers the world's templates name (chunks and the garden entrance).
    static constexpr int kCompObjLayer = 8, kGardenLayer = 9;

    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        logHandle_ = Debug::AddLogListener([this](const std::string& c, const std::string&, LogKind k) {
            if (k == LogKind::Error) errors.push_back(c);
        });
        savedRoot_ = Assets::Root();
        Assets::SetRoot(TW_ASSETS_DIR);
        Material::ClearCache();
        WorldComponents::RegisterAll();
        UIComponents::RegisterAll();
        LayerMask::ResetLayerNames();
        LayerMask::SetLayerName(kCompObjLayer, "CompObj");
        LayerMask::SetLayerName(kGardenLayer, "Garden");
        static std::atomic<int> counter{0};
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tw-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(scratch_);
        auto& dm = DataManager::Instance();
        oldPackaged_ = dm.PackagedDataPath();
        dm.SetPackagedDataPath(TW_ASSETS_DIR);
        dm.SetPersistentDataPath(scratch_.string());  // empty: no private table copies
        ModelDataRoot::Instance().Clear();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        ModelDataRoot::Instance().Clear();
        auto& dm = DataManager::Instance();
        dm.SetPackagedDataPath(oldPackaged_);
        dm.SetPersistentDataPath({});
        std::error_code ec;
        std::filesystem::remove_all(scratch_, ec);
        LayerMask::ResetLayerNames();
        Template::ClearCache();
        Material::ClearCache();
        Assets::SetRoot(savedRoot_);
        Debug::RemoveLogListener(logHandle_);
        Debug::SetConsoleEnabled(true);
    }

    template <class T>
    T& Table() {
        return ModelDataRoot::Instance().GetData<T>();
    }
    std::vector<BranchId> Branches() {
        std::vector<BranchId> out;
        for (const auto& b : Table<MapBranchData>().GetInfo(-1)->MapBranchBaseInfo_List)
            out.push_back({b.MapId, b.BranchId});
        return out;
    }
    std::vector<const HouseBaseInfo*> Rooms(const BranchId& b) {
        return Table<HouseData>().GetAllHouseBaseInfo(b.map, b.branch);
    }
    // A template by the path the game loads it with ("Prefab/Map/Map_1_1"); the template loader
    // takes it relative to Prefab/.
    static std::shared_ptr<const Template> Tpl(const std::string& path) {
        const std::string prefix = "Prefab/";
        return Template::Load(path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path);
    }
    // An instance of a template in the engine's scene, or null (with the failure recorded).
    GameObject* Make(const std::string& path) {
        auto tpl = Tpl(path);
        if (!tpl) {
            ADD_FAILURE() << "template " << path << " is missing or not valid JSON";
            return nullptr;
        }
        GameObject* go = Object::Instantiate(tpl);
        if (!go) ADD_FAILURE() << "template " << path << " did not instantiate";
        return go;
    }
    // Errors other than the game's own component types, which the engine alone does not know.
    std::vector<std::string> UnexpectedErrors() const {
        static const char* kGameTypes[] = {"'MapInfo'", "'PathModelInfo'", "'CompObject'", "'UFOManager'",
                                           "'CarManager'", "'CloudsMove'"};
        std::vector<std::string> out;
        for (const auto& e : errors) {
            bool known = false;
            if (e.find("unknown component type") != std::string::npos)
                for (const char* t : kGameTypes) known = known || e.find(t) != std::string::npos;
            if (!known) out.push_back(e);
        }
        return out;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;

private:
    int logHandle_ = 0;
    std::string savedRoot_;
    std::string oldPackaged_;
    std::filesystem::path scratch_;
};

}  // namespace world_assets
