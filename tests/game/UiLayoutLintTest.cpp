// Every template of the UI and the effects, as packaged: it builds without an error, every
// view binds every widget path it names, every picture it names exists, every effect has the
// parts its controller moves; and every text id the game names has both of its texts. And
// the layout as a player sees it: every window over the main screen, in both languages, laid
// out with the real fonts, its texts inside their boxes and masks and clear of each other.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>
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
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TextPainter.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineBreakRules.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/SpriteRenderer.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/lang/LanguageManager.h"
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
    // The board and the records the game's windows read when a player opens them.
    void PrepareBoard() {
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

// --- the layout as drawn ---------------------------------------------------------------

// What a player sees of one screen, judged with the real fonts: the frame the renderer would
// draw, each text laid out by the painter that draws it (best fit applied).
class LayoutJudge {
public:
    LayoutJudge() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) painter_ = std::make_unique<TesselEngine::TextPainter>(renderer_);
    }
    ~LayoutJudge() {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ready() const {
        return painter_ && !painter_->fonts().File(TesselEngine::FontLibrary::Face::Regular).empty() &&
               !painter_->fonts().File(TesselEngine::FontLibrary::Face::Cjk).empty();
    }

    // The faults of what is on screen now. `front` is the window opened over the rest (null:
    // a screen alone): what lies under it may be covered by it, but nothing of the rest may
    // draw over it.
    std::vector<std::string> Faults(const std::string& screen, const GameObject* front) {
        using TesselEngine::Button;
        using TesselEngine::Graphic;
        using TesselEngine::ScrollRect;
        using TesselEngine::Text;
        TesselEngine::RenderFrame frame;
        TesselEngine::UiFrameGatherer::Gather(frame);
        struct Box {
            glm::vec4 r;  // x, y, w, h
            const GameObject* go;
            std::string name;
            size_t order;
            bool inFront;
        };
        std::vector<Box> texts, buttons;
        std::vector<std::string> out;
        const float screenArea = static_cast<float>(TesselEngine::Screen::width() * TesselEngine::Screen::height());
        size_t order = 0;
        for (const auto& layer : frame.layers) {
            for (const auto& item : layer.items) {
                ++order;
                const auto* g = static_cast<const Graphic*>(item.source);
                if (!g) continue;
                const GameObject* go = g->gameObject();
                const bool inFront = front && go->transform()->IsChildOf(front->transform());
                const glm::vec4 visible = item.clipped ? Intersect(item.rect, item.clip) : item.rect;
                if (item.kind == TesselEngine::RenderFrame::UiItem::Kind::Image) {
                    const auto* b = go->GetComponent<Button>();
                    if (!b || !b->enabled() || item.color.a < 0.05f) continue;
                    if (visible.z * visible.w > 0.4f * screenArea) continue;  // a backdrop that closes
                    if (visible.z <= 0 || visible.w <= 0) continue;
                    buttons.push_back({visible, go, PathOf(go), order, inFront});
                    continue;
                }
                std::string all;
                float alpha = 0;
                for (const auto& s : item.spans) {
                    all += s.text;
                    alpha = std::max(alpha, s.color.a);
                }
                if (alpha < 0.05f || all.find_first_not_of(" \t\r\n") == std::string::npos) continue;
                const auto block = painter_->Lay(item);
                const std::string name = PathOf(go) + " \"" + all + "\"";
                const float line = block.lines > 0 ? block.rect.w / static_cast<float>(block.lines) : 0.0f;
                // The glyphs' own height: a line's leading above and below is not ink.
                const float slack = 0.22f * line;
                // 1. Out of its box, beyond what best fit allows.
                // Closing Chinese punctuation hangs past the edge rather than start a line.
                float hang = 0.0f;
                if (item.wrap)
                    for (char32_t cp : TesselEngine::TextPainter::DecodeUtf8(all))
                        if (TesselEngine::NoLineStart(cp)) hang = static_cast<float>(item.spans.front().size);
                if (block.rect.z > item.rect.z + 2.0f + hang || block.rect.w - 2 * slack > item.rect.w + 2.0f)
                    out.push_back(screen + ": " + name + " needs " + Size(block.rect) + " in its box of " +
                                  Size(item.rect));
                glm::vec4 ink{block.rect.x, block.rect.y + slack, block.rect.z, block.rect.w - 2 * slack};
                // 2. Cut by a mask (a scroll view may hide its rows along the way it scrolls).
                if (item.clipped) {
                    // Along the way a list scrolls its rows may be cut, unless the list all but fits
                    // (a sliver to scroll for is a box too small).
                    const auto* scroll = go->GetComponentInParent<ScrollRect>(true);
                    bool alongX = scroll && scroll->horizontal, alongY = scroll && scroll->vertical;
                    if (scroll && scroll->content() && scroll->viewRect()) {
                        const auto content = scroll->content()->rect(), view = scroll->viewRect()->rect();
                        if (content.width <= view.width * 1.15f) alongX = false;
                        if (content.height <= view.height * 1.15f) alongY = false;
                    }
                    const glm::vec4 c = item.clip;
                    const bool cutX = !alongX && (ink.x < c.x - 1.0f || ink.x + ink.z > c.x + c.z + 1.0f);
                    const bool cutY = !alongY && (ink.y < c.y - 1.0f || ink.y + ink.w > c.y + c.w + 1.0f);
                    if (cutX || cutY) out.push_back(screen + ": " + name + " is cut by its mask");
                }
                if (item.clipped) ink = Intersect(ink, item.clip);
                if (ink.z > 0 && ink.w > 0) texts.push_back({ink, go, name, order, inFront});
            }
        }
        auto related = [](const Box& a, const Box& b) {
            return a.go->transform()->IsChildOf(b.go->transform()) || b.go->transform()->IsChildOf(a.go->transform());
        };
        // Under the window in front, the rest may be covered; drawn over it, it is a fault.
        auto judged = [](const Box& a, const Box& b) {
            if (a.inFront == b.inFront) return true;
            const Box& later = a.order > b.order ? a : b;
            return !later.inFront;
        };
        // 3. Texts over texts, texts over buttons they are not part of, buttons over buttons.
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (!related(texts[i], texts[j]) && judged(texts[i], texts[j]) && Meet(texts[i].r, texts[j].r, 2.0f))
                    out.push_back(screen + ": " + texts[i].name + " and " + texts[j].name + " overlap");
            for (const Box& b : buttons)
                if (!related(texts[i], b) && judged(texts[i], b) && Meet(texts[i].r, b.r, 2.0f))
                    out.push_back(screen + ": " + texts[i].name + " lies on the button " + b.name);
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                if (!related(buttons[i], buttons[j]) && judged(buttons[i], buttons[j]) &&
                    Meet(buttons[i].r, buttons[j].r, 6.0f))
                    out.push_back(screen + ": the buttons " + buttons[i].name + " and " + buttons[j].name + " overlap");
        return out;
    }

private:
    static glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    static bool Meet(const glm::vec4& a, const glm::vec4& b, float by) {
        const glm::vec4 i = Intersect(a, b);
        return i.z > by && i.w > by;
    }
    static std::string Size(const glm::vec4& r) {
        return std::to_string(static_cast<int>(std::lround(r.z))) + "x" + std::to_string(static_cast<int>(std::lround(r.w)));
    }
    static std::string PathOf(const GameObject* go) {
        std::string p = go->name();
        for (auto* t = go->transform()->parent(); t && t->gameObject()->name() != "Container"; t = t->parent())
            p = t->gameObject()->name() + "/" + p;
        return p;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TesselEngine::TextPainter> painter_;
};

TEST_F(UiLint, EveryUiTemplateBuildsBindsItsWidgetsAndShowsOnlyPicturesThatExist) {
    const auto templates = Templates("UI");
    EXPECT_GE(templates.size(), 3u);
    PrepareBoard();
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

// Every window and screen, in English and in Chinese, as the renderer lays its texts out: no
// text needs more than its box (after best fit), none is cut by a mask, and no text lies on
// another text or on a button it is not part of, nor a button on another. Each window is
// judged over the main screen; with TW_SCREENSHOT_DIR set (and a display) each is pictured.
TEST_F(UiLint, EveryScreenAndWindowFitsItsTextsInBothLanguages) {
    LayoutJudge judge;
    ASSERT_TRUE(judge.ready()) << "the Latin and the Chinese fonts";
    rendertest::RenderWindow window;
    bool shots = false;
    if (std::getenv("TW_SCREENSHOT_DIR") && TesselEngine::SdlWindow::DisplayNamed()) {
        std::string error;
        shots = window.Open(error);
        Frame();
    }
    PrepareBoard();
    auto* ui = Ui();
    auto open = [&](const std::string& folder, const std::string& name) {
        GameObject* v = nullptr;
        if (ui->GetView("Prefab/UI/" + folder, name, v, true) >= 0 && v) ui->ShowView(v);
        return v;
    };
    // The views under the containers that are showing.
    auto showing = [&] {
        std::set<std::string> out;
        for (UIContainerType c : {UIContainerType::UICT_Top, UIContainerType::UICT_Left, UIContainerType::UICT_Center,
                                  UIContainerType::UICT_Right, UIContainerType::UICT_Botoom})
            if (auto* tf = ui->GetContainerTf(c))
                for (int i = 0; i < tf->childCount(); ++i)
                    if (tf->GetChild(i)->gameObject()->activeInHierarchy()) out.insert(tf->GetChild(i)->gameObject()->name());
        return out;
    };
    std::vector<std::string> faults;
    std::vector<std::string> judgedWindows;
    for (const auto lang : {TesselEngine::SystemLanguage::English, TesselEngine::SystemLanguage::ChineseSimplified}) {
        const std::string tag = lang == TesselEngine::SystemLanguage::English ? "en " : "cn ";
        LanguageManager::Instance()->ChangeLanguage(lang);
        ui->CloseAllView(true);
        Run(1.0f);
        // The main screen, as the game scene opens it.
        open("MainScene", "GameResView");
        open("MainScene", "MainMenuView");
        Run(1.5f);
        const auto screen = showing();
        for (const auto& f : judge.Faults(tag + "main screen", nullptr)) faults.push_back(f);
        if (shots) window.Shoot("layout_" + tag.substr(0, 2) + "_main");
        // The main screen as later play shows it: every button and offer up, the timers counting.
        {
            std::vector<GameObject*> shown;
            // A view of the screen by its name, in its container.
            auto viewNamed = [&](UIContainerType where, const std::string& name) -> GameObject* {
                if (auto* tf = ui->GetContainerTf(where))
                    for (int i = 0; i < tf->childCount(); ++i)
                        if (GameObject* g = tf->GetChild(i)->gameObject(); g->name() == name && g->activeInHierarchy())
                            return g;
                return nullptr;
            };
            constexpr auto kCenter = UIContainerType::UICT_Center, kRight = UIContainerType::UICT_Right;
            const std::tuple<UIContainerType, const char*, const char*> parts[] = {
                {kCenter, "MainView(Clone)", "Publicity"},     {kCenter, "MainView(Clone)", "AutoPublicity"},
                {kCenter, "MainView(Clone)", "AutoPublicity/Times"}, {kCenter, "MainView(Clone)", "Merge"},
                {kRight, "RightMenuView(Clone)", "BG/Shop"},   {kRight, "RightMenuView(Clone)", "BG/Gift"},
                {kRight, "RightMenuView(Clone)", "BG/Speed"},  {kRight, "RightMenuView(Clone)", "BG/AntTeam"}};
            for (const auto& [where, view, part] : parts)
                if (auto* v = viewNamed(where, view))
                    if (auto* g = v->FindChild(part)) {
                        g->SetActive(true);
                        shown.push_back(g);
                    }
            EXPECT_GE(shown.size(), 8u) << "the main screen's later parts";
            // Their empty labels read as they would.
            for (auto* g : shown)
                for (auto* t : g->GetComponentsInChildren<TesselEngine::Text>())
                    if (t->text().empty()) t->SetText(t->horizontalOverflow == TesselEngine::Text::HorizontalWrapMode::Wrap ? "Free 3/3" : "23:59:59");
            Frame();
            for (const auto& f : judge.Faults(tag + "main screen later on", nullptr)) faults.push_back(f);
            if (shots) window.Shoot("layout_" + tag.substr(0, 2) + "_main_later");
            // The boost's window over it.
            auto* left = viewNamed(UIContainerType::UICT_Left, "LeftMenuView(Clone)");
            if (auto* frame = left ? left->FindChild("Frame") : nullptr) {
                frame->SetActive(true);
                for (auto* t : frame->GetComponentsInChildren<TesselEngine::Text>())
                    if (t->text().empty()) t->SetText(LanguageManager::Instance()->GetTextInfo(117));
                Frame();
                judgedWindows.push_back(tag + "LeftMenuView/Frame");
                for (const auto& f : judge.Faults(tag + "boost window", frame)) faults.push_back(f);
                if (shots) window.Shoot("layout_" + tag.substr(0, 2) + "_boost_window");
                frame->SetActive(false);
            } else {
                ADD_FAILURE() << "the boost window";
            }
            for (auto* g : shown) g->SetActive(false);
            Frame();
        }
        for (const std::string folder : {"MainScene", "CommonView"}) {
            for (const auto& path : Templates("UI/" + folder)) {
                const std::string name = fs::path(path).filename().string();
                // The main screen's own views, and the loading screen (a screen of its own, alone).
                if (screen.count(name + "(Clone)") || screen.count(name) || name == "LoadingView") continue;
                GameObject* v = open(folder, name);
                if (!v) continue;
                Run(1.0f);
                if (!v->activeInHierarchy()) continue;  // a window that closes itself without its occasion
                // A window another one opened of itself (the board's offers) is judged on its own turn.
                if (auto* tf = ui->GetContainerTf(UIContainerType::UICT_Center))
                    for (int i = 0; i < tf->childCount(); ++i) {
                        GameObject* g = tf->GetChild(i)->gameObject();
                        if (g != v && !screen.count(g->name())) g->SetActive(false);
                    }
                judgedWindows.push_back(tag + name);
                for (const auto& f : judge.Faults(tag + name, v)) faults.push_back(f);
                if (shots) window.Shoot("layout_" + tag.substr(0, 2) + "_" + name);
                ui->CloseView(v);
                Run(0.6f);
            }
        }
    }
    EXPECT_GE(judgedWindows.size(), 40u);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << all;
}

}  // namespace
