// Every template of the UI and the effects, as packaged: it builds without an error, every
// view binds every widget path it names, every picture it names exists, every effect has the
// parts its controller moves; and every text id the game names has both of its texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/tables/AntSkillType.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/tables/AnimalData.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserResData.h"
#include "screens/GameComponentTypes.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/LanguageTextData.h"
#include "data/tables/RandomEventBaseInfos.h"
#include "data/tables/RandomEventData.h"
#include "engine/anim/Animation.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/SpriteRenderer.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/effect/DiamondFlyCtrl.h"
#include "uikit/effect/FixedPosPlayCtrl.h"
#include "uikit/effect/GetBookCtrl.h"
#include "uikit/effect/GoldFlyCtrl.h"
#include "uikit/effect/GoldTextUpCtrl.h"
#include "uikit/effect/OpenTreasureCtrl.h"
#include "uikit/effect/PaperCtrl.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/lang/UITextDefine.h"
#include "windows/WindowComponents.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserTimeData.h"
#include "data/persist/UserDataRoot.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserShopData.h"
#include "data/stores/UserTimeData.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;
namespace fs = std::filesystem;

class UiLint : public UiTest {
protected:
    // The ants' effects share the effect folder; the game's own views and parts are in the UI's.
    void SetUp() override {
        UiTest::SetUp();
        GameComponentTypes::RegisterAll();
        // A game under way: the records the game's views read are there (a store logs the file it
        // cannot find when it makes a fresh record).
        auto& saves = Nq::Game::Data::UserDataRoot::Instance();
        saves.GetData<Nq::Game::Data::UserAllAntData>().UpdateInfo(std::make_shared<Nq::Game::Data::UserAntInfos>(), 1);
        saves.GetData<Nq::Game::Data::UserResData>().UpdateInfo(std::make_shared<Nq::Game::Data::UserResInfo>(), -1);
    }

    // The packaged assets alone, without the suite's test windows.
    std::unique_ptr<UiAssetMirror> MakeMirror() override {
        return std::make_unique<UiAssetMirror>(std::vector<std::string>{});
    }

    // "UI/CommonView/Toast" for every template file below Prefab/<folder>.
    static std::vector<std::string> Templates(const std::string& folder) {
        std::vector<std::string> out;
        const fs::path base = fs::path(TW_ASSETS_DIR) / "Prefab";
        for (const auto& e : fs::recursive_directory_iterator(base / folder))
            if (e.is_regular_file() && e.path().extension() == ".json")
                out.push_back(fs::relative(e.path(), base).replace_extension().generic_string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Instantiates, wakes every part (inactive templates included) and returns the errors it logged.
    std::vector<std::string> Build(const std::string& path, GameObject*& out) {
        const size_t before = errors.size();
        out = TesselEngine::Object::Instantiate(path, Ui()->GetContainerTf(UIContainerType::UICT_Center));
        if (out) {
            for (auto* t : out->GetComponentsInChildren<TesselEngine::Transform>(true))
                t->gameObject()->SetActive(true);
            Frame();
        }
        return {errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end()};
    }
    static std::vector<std::string> MissingSprites(GameObject* root) {
        std::vector<std::string> missing;
        for (auto* img : root->GetComponentsInChildren<TesselEngine::Image>(true))
            if (img->sprite() && !img->sprite()->found) missing.push_back(img->spriteName());
        for (auto* s : root->GetComponentsInChildren<TesselEngine::SpriteRenderer>(true)) {
            const std::string p =
                s->spriteFolder().empty() ? s->spriteName() : s->spriteFolder() + "/" + s->spriteName();
            // Sprites are addressed with or without the "Textures/" folder, as the renderer accepts.
            if (!TesselEngine::Sprite::Load(p)->found && !TesselEngine::Sprite::Load("Textures/" + p)->found)
                missing.push_back(p);
        }
        return missing;
    }
};

TEST_F(UiLint, EveryUiTemplateBuildsBindsItsWidgetsAndShowsOnlyPicturesThatExist) {
    const auto templates = Templates("UI");
    EXPECT_GE(templates.size(), 3u);
    // The loading screen shows the load on the board.
    PlayerprefsMg::Set(PlayerprefsStr::LOADING_INFO,
                       PlayerprefsDic{{"AsyneLoad", std::make_shared<TesselEngine::AsyncOperation>(
                                                        "Lint", TesselEngine::LoadSceneMode::Single)}});
    // The research window prices by the map on screen.
    GameGlobal::MapId = 1;
    // A first run's records (a missing save file is logged once, when first read).
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllHouseData>().GetInfo(1);
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllAnimsData>().GetInfo(1);
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserResData>().GetInfo(-1);
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserGardenData>().GetInfo(1);
    // The side menus' records: the boosts, the gift offers, the permanent boosts, the player.
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserTimeData>().GetInfo(-1);
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserShopData>().GetInfo(-1);
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserShopBuyData>().GetInfo(-1);
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1);
    // The main screen's: the opened branches.
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserMapData>().GetInfo(-1);
    // The backpack's.
    Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserBackPackData>().GetInfo(-1);
    // The reward windows and the chest show their payload.
    for (const char* key : {PlayerprefsStr::UPGRADE_REWADR_INFO, PlayerprefsStr::OUT_LINE_REWADR_INFO})
        PlayerprefsMg::Set(key, PlayerprefsDic{{"Price", std::make_shared<NQ::Core::Num::IdleNum>(100)}});
    PlayerprefsMg::Set(PlayerprefsStr::Treasure_REWADR_INFO,
                       PlayerprefsDic{{"Price", std::make_shared<NQ::Core::Num::IdleNum>(10)}, {"Ad", true}});
    // The merge window's requests: a locked place and a high-level ant of its shop row.
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_MERGE_ANT_VIEW_INFO,
                       PlayerprefsDic{{"Id", 3}, {"HouseId", 2}, {"CanUnlock", true}});
    PlayerprefsMg::Set(PlayerprefsStr::PRO_ANT_VIEW_INFO, PlayerprefsDic{{"proAntLv", 4}, {"propID", 34}, {"mapID", 1}});
    // The waiter windows and the skill pop-up show theirs.
    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                       PlayerprefsDic{{"UnlockMapId", 1},
                                      {"UnlockBranchId", 1},
                                      {"UnlockWaiterAntType", Nq::Game::Data::WaiterAntType::CollectMoney},
                                      {"UnlockResType", Nq::Game::Data::GameResType::Medal}});
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_WAITER_DIMOND,
                       PlayerprefsDic{{"MapId", 1}, {"BranchId", 1},
                                      {"WaiterAntType", Nq::Game::Data::WaiterAntType::ClearDust}});
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_SKILL_INFO,
                       PlayerprefsDic{{"Type", 0}, {"Value", Nq::Game::Data::AntSkillType::AntSkillType_WST}});
    // The customer windows show a kind: one the first branch has, and one just unlocked.
    {
        auto anims = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllAnimsData>().GetInfo(1);
        auto branch = std::make_shared<Nq::Game::Data::UserBranchAnimInfo>(1, 1);
        const auto* kind = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::AnimalData>().GetAnimalBaseInfo(1, 1);
        ASSERT_NE(kind, nullptr);
        branch->AnimalInfo_List.push_back(std::make_shared<Nq::Game::Data::UserAnimInfo>(1, *kind));
        anims->UserBranchAnimInfo_List.push_back(branch);
    }
    PlayerprefsMg::Set(PlayerprefsStr::ANIMAL_UPGRADE_VIEW_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}, {"AnimId", 1}});
    PlayerprefsMg::Set(PlayerprefsStr::UNLOCK_ANIMAL_INFO, PlayerprefsDic{{"UnlockAnimalMapId", 1}, {"UnlockAnimalId", 1}});
    // The random-event window shows an event of the table (its title picture by the row's name).
    {
        const auto* event =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::RandomEventData>().GetRandomEventBaseInfo(1, 1);
        ASSERT_NE(event, nullptr);
        PlayerprefsMg::Set(PlayerprefsStr::RANDOM_EVENT_INFO,
                           PlayerprefsDic{{"RandomEventBaseInfo", std::make_shared<Nq::Game::Data::RandomEventBaseInfo>(*event)}});
    }
    for (const auto& path : templates) {
        GameObject* g = nullptr;
        auto errs = Build(path, g);
        // The bottom menu opens the main tab's views, and skips one that is not packaged (yet).
        if (path == "UI/MainScene/MainMenuView")
            errs.erase(std::remove_if(errs.begin(), errs.end(),
                                      [](const std::string& e) {
                                          const std::string key = "ResPath=Prefab/UI/MainScene  ResName=";
                                          const auto at = e.find(key);
                                          if (at == std::string::npos) return false;
                                          const fs::path file = fs::path(TW_ASSETS_DIR) / "Prefab/UI/MainScene" /
                                                                (e.substr(at + key.size()) + ".json");
                                          return !fs::exists(file);
                                      }),
                       errs.end());
        ASSERT_NE(g, nullptr) << path;
        EXPECT_TRUE(errs.empty()) << path << ": " << (errs.empty() ? "" : errs.front());
        EXPECT_TRUE(MissingSprites(g).empty()) << path << ": " << MissingSprites(g).front();
        for (auto* vc : g->GetComponentsInChildren<ViewClass>(true)) {
            if (vc->m_UIAnim != UIAnimType::UIAT_None) {
                EXPECT_NE(vc->UIAnimGo(), nullptr) << path;
            }
        }
    }
}

TEST_F(UiLint, EveryEffectTemplateHasThePartsItsControllerMoves) {
    const auto templates = Templates("Effect");
    EXPECT_GE(templates.size(), 19u);
    for (const auto& path : templates) {
        GameObject* g = nullptr;
        auto errs = Build(path, g);
        // The bottom menu opens the main tab's views, and skips one that is not packaged (yet).
        if (path == "UI/MainScene/MainMenuView")
            errs.erase(std::remove_if(errs.begin(), errs.end(),
                                      [](const std::string& e) {
                                          const std::string key = "ResPath=Prefab/UI/MainScene  ResName=";
                                          const auto at = e.find(key);
                                          if (at == std::string::npos) return false;
                                          const fs::path file = fs::path(TW_ASSETS_DIR) / "Prefab/UI/MainScene" /
                                                                (e.substr(at + key.size()) + ".json");
                                          return !fs::exists(file);
                                      }),
                       errs.end());
        ASSERT_NE(g, nullptr) << path;
        EXPECT_TRUE(errs.empty()) << path << ": " << (errs.empty() ? "" : errs.front());
        EXPECT_TRUE(MissingSprites(g).empty()) << path << ": " << MissingSprites(g).front();
        const std::string name = fs::path(path).filename().string();
        if (name == "GoldFlyEffect") {
            EXPECT_FALSE(g->AddComponent<GoldFlyCtrl>()->goldIcons.empty());
        } else if (name == "DiamondFlyEffect") {
            EXPECT_GE(g->AddComponent<DiamondFlyCtrl>()->diamondIcons.size(), 4u);
        } else if (name == "OpenTreasureEffect") {
            auto* c = g->AddComponent<OpenTreasureCtrl>();
            EXPECT_TRUE(c->boxAnim && c->boxAnim->clip());
            EXPECT_FALSE(c->goldIcons.empty());
        } else if (name == "AppearBookEffect") {
            auto* c = g->AddComponent<GetBookCtrl>();
            EXPECT_FALSE(c->bookIcons.empty());
            EXPECT_TRUE(c->waiterIcon);
            EXPECT_TRUE(c->rectTf);
        } else if (name == "GoldTextUpEffect") {
            EXPECT_TRUE(g->AddComponent<GoldTextUpCtrl>()->Txt_Gold);
        } else if (name == "PaperEffect") {
            EXPECT_GT(g->transform()->childCount(), 0);
            EXPECT_NE(TesselEngine::RectTransform::From(g->transform()), nullptr);
        }
    }
}

TEST_F(UiLint, TheScenesOfTheGameCarryTheUiRoot) {
    for (const std::string path : {"Scenes/00.LoginScene", "Scenes/GameScene 1"}) {
        auto tpl = TesselEngine::Template::Load(path);
        ASSERT_TRUE(tpl) << path;
        bool hasRoot = false;
        for (const auto& node : tpl->root()["roots"])
            if (node.value("prefab", "") == "UI/UIRoot" && node.value("name", "UIRoot") == "UIRoot") hasRoot = true;
        EXPECT_TRUE(hasRoot) << path;
    }
}

TEST_F(UiLint, EveryTextIdTheGameNamesHasItsChineseAndEnglishText) {
    auto& table = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::LanguageTextData>();
    std::vector<int> ids{UITextDefine::GameTitle, UITextDefine::LoadingTip};
    int count = 0;
    const LanguageDefine::Entry* all = LanguageDefine::Entries(count);
    for (int i = 0; i < count; ++i) ids.push_back(all[i].id);
    const std::regex slot(R"(\{\d+\})");
    auto slots = [&](const std::string& s) {
        std::set<std::string> out;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), slot); it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    };
    for (int id : ids) {
        const auto* row = table.GetLanguageTextBaseInfo(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->CNText.empty()) << id;
        EXPECT_FALSE(row->ENText.empty()) << id;
        EXPECT_EQ(slots(row->CNText), slots(row->ENText)) << id << " takes the same arguments in both languages";
    }
}

}  // namespace
