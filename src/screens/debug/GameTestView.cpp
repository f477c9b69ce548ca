/*
 * Drives a developer panel whose buttons and toggles change user data, post client messages or act
 * on scene objects. Awake calls Find to fill the widget references, and Start calls Bind to attach
 * handlers to those found, so Find has to come first. The resource methods share one path: read a
 * field, check the number, change the record taken from UserDataRoot and hand it back through
 * UpdateInfo. Methods that work on a branch ask ShownBranch which one is meant. The ant speed
 * toggle runs a coroutine instead, whose handle is kept so that it can be stopped.
 */
#include "screens/debug/GameTestView.h"

#include <algorithm>
#include <charconv>

#include "ants/AntManager.h"
#include "ants/BuildManager.h"
#include "core/app/GameConfig.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/num/IdleNum.h"
#include "core/num/IdleNumTools.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseType.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/debug/DebugUi.h"
#include "uikit/toast/ToastManager.h"
#include "world/MapCameraControl.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using TesselEngine::GameObject;

namespace {
UserDataRoot& Root() {
    return UserDataRoot::Instance();
}
// Drops the message when there is no GameMain instance.
void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}
// A missing widget reads as an empty string, so callers treat it like a field left blank.
std::string FieldText(const TesselEngine::ObjectRef<TesselEngine::InputField>& f) {
    const TesselEngine::InputField* i = f.get();
    return i ? i->text() : std::string();
}
// The far and the usual largest view distance of the map camera.
constexpr float kFarCamera = 50.0f;
constexpr float kNearCamera = 13.0f;
// How long an ant team called from here digs, in seconds.
constexpr int kDebugTeamTime = 80;
}  // namespace

// The whole text must be one number: "12" gives 12, while "12a" stops before the end and gives
// none. Leading spaces and a plus sign are refused by from_chars, and a value beyond long long
// comes back as an error, also none.
std::optional<long long> GameTestView::ReadInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

// Outside a debug run it returns before Find, which leaves every widget reference empty.
void GameTestView::Awake() {
    if (!GameConfig::IsDebug) {
        gameObject()->SetActive(false);
        return;
    }
    DebugUi::AttachToUiRoot(gameObject());
    Find();
}

// A child or component that isn't found leaves its reference null; the code that uses the widgets
// tests for that, so a layout may lack some of them.
void GameTestView::Find() {
    auto at = [this](std::string_view path) -> GameObject* { return gameObject()->FindChild(path); };
    // Takes a full path, unlike the three helpers below that add "DebugInfoView/" themselves,
    // because Btn_ShowDebug sits outside the panel and must stay reachable while the panel is
    // inactive.
    auto button = [&](std::string_view path) -> TesselEngine::Button* {
        GameObject* g = at(path);
        return g ? g->GetComponent<TesselEngine::Button>() : nullptr;
    };
    auto toggle = [&](std::string_view name) -> TesselEngine::Toggle* {
        GameObject* g = at(std::string("DebugInfoView/") + std::string(name));
        return g ? g->GetComponent<TesselEngine::Toggle>() : nullptr;
    };
    auto input = [&](std::string_view name) -> TesselEngine::InputField* {
        GameObject* g = at(std::string("DebugInfoView/") + std::string(name));
        return g ? g->GetComponent<TesselEngine::InputField>() : nullptr;
    };
    auto drop = [&](std::string_view name) -> TesselEngine::Dropdown* {
        GameObject* g = at(std::string("DebugInfoView/") + std::string(name));
        return g ? g->GetComponent<TesselEngine::Dropdown>() : nullptr;
    };
    DebugInfoView = at("DebugInfoView");
    Btn_ShowDebug = button("Btn_ShowDebug");
    Btn_CloseDebug = button("DebugInfoView/Btn_CloseDebug");
    Btn_AddGold = button("DebugInfoView/Btn_AddGold");
    Btn_AddMedal = button("DebugInfoView/Btn_AddMedal");
    Btn_AddBook = button("DebugInfoView/Btn_AddBook");
    Btn_AddDiamond = button("DebugInfoView/Btn_AddDiamond");
    Btn_UnlockNextHouse = button("DebugInfoView/Btn_UnlockNextHouse");
    Btn_UnlockAllHouse = button("DebugInfoView/Btn_UnlockAllHouse");
    Btn_UpdAnt = button("DebugInfoView/Btn_UpdAnt");
    Btn_AddAnt = button("DebugInfoView/Btn_AddAnt");
    Btn_AntTeam = button("DebugInfoView/Btn_AntTeam");
    Btn_SuperAnt = button("DebugInfoView/Btn_SuperAnt");
    Btn_HideOrShowUI = button("DebugInfoView/Btn_HideOrShowUI");
    Tog_SkipGuide = toggle("Tog_SkipGuide");
    Tog_RandomHouseType = toggle("Tog_RandomHouseType");
    Tog_AddSpeed = toggle("Tog_AddSpeed");
    Tog_CameraSacle = toggle("Tog_CameraSacle");
    Input_GoldNum = input("Input_GoldNum");
    Input_GoldType = input("Input_GoldType");
    Input_MedalNum = input("Input_MedalNum");
    Input_BookNum = input("Input_BookNum");
    Input_DiamondNum = input("Input_DiamondNum");
    Input_AntNum = input("Input_AntNum");
    Drop_HouseType = drop("Drop_HouseType");
    Dp_AntLv = drop("Dp_AntLv");
    if (GameObject* g = at("DebugInfoView/Btn_HideOrShowUI/Txt_HideOrShow"))
        Txt_HideOrShow = g->GetComponent<TesselEngine::Text>();
}

// The panel starts closed; Btn_ShowDebug opens it.
void GameTestView::Start() {
    Bind();
    isHideUI = false;
    if (GameObject* panel = DebugInfoView.get()) panel->SetActive(false);
}

void GameTestView::Bind() {
    // Attaches the handler only if the button was found. Each call adds a listener, so running
    // Bind twice would make one click act twice, and a flip would undo itself.
    auto click = [](const TesselEngine::ObjectRef<TesselEngine::Button>& b, std::function<void()> fn) {
        if (TesselEngine::Button* btn = b.get()) btn->onClick.AddListener(std::move(fn));
    };
    auto flip = [this] {
        if (GameObject* panel = DebugInfoView.get()) panel->SetActive(!panel->activeSelf());
    };
    click(Btn_ShowDebug, flip);
    click(Btn_CloseDebug, flip);
    click(Btn_AddGold, [this] { AddGold(); });
    click(Btn_AddMedal, [this] { AddMedal(); });
    click(Btn_AddDiamond, [this] { AddDiamond(); });
    click(Btn_AddBook, [this] { AddBook(); });
    click(Btn_UnlockNextHouse, [this] { UnlockNextHouse(); });
    click(Btn_UnlockAllHouse, [this] { UnlockAllHouse(); });
    click(Btn_AddAnt, [this] { AddAnt(false); });
    click(Btn_UpdAnt, [this] { AddAnt(true); });
    click(Btn_AntTeam, [this] { CallSpecialAnt(false); });
    click(Btn_SuperAnt, [this] { CallSpecialAnt(true); });
    click(Btn_HideOrShowUI, [this] { HideOrShowUI(); });
    if (TesselEngine::Toggle* t = Tog_SkipGuide.get()) {
        // Shows the stored flag before the listener is added and without notifying, so that
        // setting up the toggle doesn't write user data.
        t->SetIsOnWithoutNotify(Root().GetData<UserData>().GetInfo(-1)->isEndGuide);
        t->onValueChanged.AddListener([](bool on) {
            // Fetches the record at the moment of the change rather than capturing it at bind
            // time.
            auto user = Root().GetData<UserData>().GetInfo(-1);
            user->isEndGuide = on;
            Root().GetData<UserData>().UpdateInfo(user, -1);
        });
    }
    // The dropdown is locked while random choice is on, since UnlockNextHouse then ignores its
    // value.
    if (TesselEngine::Toggle* t = Tog_RandomHouseType.get())
        t->onValueChanged.AddListener([this](bool on) {
            if (TesselEngine::Dropdown* d = Drop_HouseType.get()) d->SetInteractable(!on);
        });
    if (TesselEngine::Toggle* t = Tog_AddSpeed.get())
        t->onValueChanged.AddListener([this](bool on) { SetAddSpeed(on); });
    if (TesselEngine::Toggle* t = Tog_CameraSacle.get())
        t->onValueChanged.AddListener([](bool on) {
            // Looked up on each change, so the toggle does nothing while the scene has no map
            // camera control.
            if (auto* cam = TesselEngine::Object::FindObjectOfType<Nq::Game::MapCameraControl>())
                cam->maxDistance = on ? kFarCamera : kNearCamera;
        });
}

void GameTestView::Toast(const std::string& text) {
    ToastManager::Instance()->ShowToast(text);
}

// Both ids start at 1 and fall back to 1 separately: a stored MapId of 2 without a BranchId gives
// map 2, branch 1.
void GameTestView::ShownBranch(int& mapId, int& branchId) const {
    mapId = branchId = 1;
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
}

// --- resources ---

void GameTestView::AddGold() {
    // The amount is a count plus a unit index. Blank fields get a toast, but unreadable or out of
    // range numbers end the call silently.
    const std::string num = FieldText(Input_GoldNum), unit = FieldText(Input_GoldType);
    if (num.empty() || unit.empty()) {
        Toast("请先输入数量和单位");
        return;
    }
    const auto count = ReadInt(num), power = ReadInt(unit);
    // The upper limit on the count also keeps the later cast to int exact.
    if (!count || !power || *count <= 0 || *count > 999999999 || *power < 0) return;
    // The amount must stay within the units the big number can name: the count's own thousands
    // carry into higher units.
    int top = static_cast<int>(*power);
    // Finds the highest unit the amount reaches. A count of 1500 with unit 0 takes one step and
    // ends at 1; 999999999 with unit 2 takes two steps and ends at 4.
    for (long long c = *count; c >= 1000; c /= 1000) ++top;
    // The unit is tested in its 64-bit form as well, because top was narrowed to int and a huge
    // input could pass the second test alone.
    if (*power >= NQ::Core::Num::IdleNumTools::UnitCount || top >= NQ::Core::Num::IdleNumTools::UnitCount) {
        TesselEngine::Debug::LogWarning("单位超出范围");
        return;
    }
    auto res = Root().GetData<UserResData>().GetInfo(-1);
    // Puts a new number object in the record instead of changing the old one, so whoever still
    // holds the old pointer keeps the old value.
    res->Gold = std::make_shared<IdleNum>(*res->Gold + IdleNum(static_cast<int>(*count), static_cast<int>(*power)));
    // The record is updated before the message goes out, so that a receiver reading the data finds
    // the new amount.
    Root().GetData<UserResData>().UpdateInfo(res, -1);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
}

// Accepts 1 to 1000000000 per click; zero, negative or unreadable input does nothing.
void GameTestView::AddMedal() {
    const std::string num = FieldText(Input_MedalNum);
    if (num.empty()) {
        Toast("请先输入数量");
        return;
    }
    const auto count = ReadInt(num);
    if (!count || *count <= 0 || *count > 1000000000) return;
    auto res = Root().GetData<UserResData>().GetInfo(-1);
    // The sum is formed in long long and then capped: 2000000000 plus 1000000000 would overflow an
    // int, but becomes INT32_MAX here.
    res->MedalNum = static_cast<int>(std::min<long long>(res->MedalNum + *count, INT32_MAX));
    Root().GetData<UserResData>().UpdateInfo(res, -1);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Medal));
}

// Follows the same steps, limits and cap as AddMedal, on the Diamond field and with its own
// message.
void GameTestView::AddDiamond() {
    const std::string num = FieldText(Input_DiamondNum);
    if (num.empty()) {
        Toast("请先输入数量");
        return;
    }
    const auto count = ReadInt(num);
    if (!count || *count <= 0 || *count > 1000000000) return;
    auto res = Root().GetData<UserResData>().GetInfo(-1);
    res->Diamond = static_cast<int>(std::min<long long>(res->Diamond + *count, INT32_MAX));
    Root().GetData<UserResData>().UpdateInfo(res, -1);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
}

// Books belong to a branch's ant record rather than to the shared resource record, so the shown
// map and branch have to be found first.
void GameTestView::AddBook() {
    const std::string num = FieldText(Input_BookNum);
    if (num.empty()) {
        Toast("请先输入数量");
        return;
    }
    const auto count = ReadInt(num);
    if (!count || *count <= 0 || *count > 1000000000) return;
    int mapId = 1, branchId = 1;
    ShownBranch(mapId, branchId);
    auto ants = Root().GetData<UserAllAntData>().GetInfo(mapId);
    // A plain pointer obtained from ants; the change is made through it, and then the whole map
    // record is handed back.
    UserAntInfo* branch = ants ? ants->GetAntInfoByBanchId(branchId) : nullptr;
    if (!branch) return;
    branch->CurBookNum = static_cast<int>(std::min<long long>(branch->CurBookNum + *count, INT32_MAX));
    Root().GetData<UserAllAntData>().UpdateInfo(ants, mapId);
}

// --- rooms ---

bool GameTestView::UnlockNextHouse() {
    // Works in two stages: choose a room and post its unlock message, then let the build manager
    // finish the building. True means that no lack of rooms stopped it, not that a room was
    // certainly opened.
    int mapId = 1, branchId = 1;
    ShownBranch(mapId, branchId);
    auto builds = Root().GetData<UserAllBuildData>().GetInfo(mapId);
    // When the branch already has a build record, no new room is chosen and the call goes straight
    // to finishing that one.
    if (!builds || !builds->GetUserBuildInfo(branchId)) {
        std::optional<HouseType> type;
        const TesselEngine::Toggle* random = Tog_RandomHouseType.get();
        // A missing toggle counts as off, and a missing dropdown as index 0.
        if (random && random->isOn())
            type = Nq::Tools::EnumTools::RandomRange<HouseType>(0);
        else
            type = Nq::Tools::EnumTools::GetEnumByIndex<HouseType>(Drop_HouseType ? Drop_HouseType->value() : 0);
        auto houses = Root().GetData<UserAllHouseData>().GetInfo(mapId);
        // Points into the list owned by houses, so it may be used only while houses is in scope.
        // The first match in list order wins.
        const UserHouseInfo* next = nullptr;
        if (houses)
            for (const auto& h : houses->UserHouseInfo_List)
                if (h && h->BranchId == branchId && h->HouseStatus == UserHouseStatus::UHS_UnLock) {
                    next = h.get();
                    break;
                }
        // Returning false here also ends the loop in UnlockAllHouse.
        if (!next) {
            Toast("不存在未解锁的房间");
            return false;
        }
        // The type travels in a std::any, so the receiver has to read it back as exactly
        // HouseType. An index that yields no type falls back to HouseType_CG.
        Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, branchId, next->HouseId,
                                           std::any(type.value_or(HouseType::HouseType_CG))));
    }
    if (auto* bm = TesselEngine::Object::FindObjectOfType<Nq::Game::BuildManager>()) bm->EditorBuildHouse();
    return true;
}

void GameTestView::UnlockAllHouse() {
    int mapId = 1, branchId = 1;
    ShownBranch(mapId, branchId);
    // Opening a room may make the next one unlockable: go on while one is, as long as each
    // round opens a room (a refused dig or a missing build manager ends the loop).
    auto count = [&](bool locked) {
        // With locked set it counts rooms waiting to be unlocked, otherwise rooms whose level is 0
        // or more; a negative level means not opened. The data is fetched on every call, so each
        // count sees the latest state.
        int n = 0;
        if (auto houses = Root().GetData<UserAllHouseData>().GetInfo(mapId))
            for (const auto& h : houses->UserHouseInfo_List)
                if (h && h->BranchId == branchId &&
                    (locked ? h->HouseStatus == UserHouseStatus::UHS_UnLock : static_cast<int>(h->CurHouseLevel) >= 0))
                    ++n;
        return n;
    };
    // With 2 rooms open and 1 waiting, a round must bring the open count to at least 3. If it
    // stays at 2 the loop ends, since UnlockNextHouse can return true without having opened
    // anything.
    while (count(true) > 0) {
        const int opened = count(false);
        if (!UnlockNextHouse() || count(false) <= opened) break;
    }
}

// --- ants ---

void GameTestView::AddAnt(bool replaceLower) {
    // Zero passes this check, unlike in the resource methods: the list stays as it is, but the
    // update and the message still happen. A blank field ends the call without a toast.
    const auto count = ReadInt(FieldText(Input_AntNum));
    if (!count || *count < 0 || *count > 10000) return;
    int mapId = 1, branchId = 1;
    ShownBranch(mapId, branchId);
    auto ants = Root().GetData<UserAllAntData>().GetInfo(mapId);
    if (!ants) return;
    // The dropdown index starts at 0 and levels at 1, so index 2 means level 3.
    const int level = (Dp_AntLv ? Dp_AntLv->value() : 0) + 1;
    if (replaceLower) {
        long long removed = 0;
        auto& list = ants->CurTotalAntInfoList;
        // Drops at most count ants below the chosen level, in list order. With count 2 and level
        // 3, levels 1, 3, 2, 1 become 3, 1, and the loop below then appends two ants of level 3.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const std::shared_ptr<NormalAntInfo>& a) {
                                      // The counter is captured by reference because remove_if may
                                      // copy the predicate; copies with counters of their own
                                      // could exceed the limit. Null entries are kept.
                                      if (removed >= *count || !a || a->AntLv >= level) return false;
                                      ++removed;
                                      return true;
                                  }),
                   list.end());
    }
    for (long long i = 0; i < *count; ++i)
        ants->CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(branchId, level, AntType::Normal));
    Root().GetData<UserAllAntData>().UpdateInfo(ants, mapId);
    Post(MessageFactory::CreateMessage(GameMessageDefine::Merge_Ant_Over_Msg));
}

// Allows one special group of each type per branch: an existing ant team blocks another team but
// not a super ant, and the other way round.
void GameTestView::CallSpecialAnt(bool super) {
    int mapId = 1, branchId = 1;
    ShownBranch(mapId, branchId);
    auto ants = Root().GetData<UserAllAntData>().GetInfo(mapId);
    const UserAntInfo* branch = ants ? ants->GetAntInfoByBanchId(branchId) : nullptr;
    if (!branch) return;
    const AntType type = super ? AntType::SuperAnt : AntType::AntTeam;
    for (const auto& s : branch->SpecialAntInfo_List)
        if (s && s->AntType == type) {
            Toast(super ? "当前已经存在了超级蚂蚁" : "当前已经存在了蚂蚁小队");
            return;
        }
    // The receiver looks values up by key, so the order of the entries has no meaning. A super ant
    // call asks for one ant, while a team takes its size from the parameter table.
    PlayerprefsDic call;
    if (super)
        call = {{"ANT_NUM", 1}, {"ANT_TYPE", type}, {"EFFECT_TIME", 1}, {"DIG_ONCE_NUM", 5}, {"SOURCE_TYPE", 0}};
    else
        call = {{"ANT_TYPE", type},
                {"ANT_NUM", ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam("super_ants1_num")},
                {"EFFECT_TIME", kDebugTeamTime},
                {"DIG_ONCE_NUM", 1},
                {"SOURCE_TYPE", 0}};
    // The dictionary is moved into a std::any, so call is not to be used afterwards, and the
    // receiver must cast to PlayerprefsDic.
    Post(MessageFactory::CreateMessage(GameMessageDefine::Appera_Special_Type_Ant_N, branchId,
                                       std::any(std::move(call))));
}

// Stops the running coroutine before starting another, so repeated calls never leave two of them
// active. Nothing is started while the object is inactive in the hierarchy.
void GameTestView::SetAddSpeed(bool on) {
    if (m_AddSpeed) StopCoroutine(m_AddSpeed);
    m_AddSpeed = {};
    if (on && gameObject()->activeInHierarchy()) m_AddSpeed = StartCoroutine(AddSpeed_IE(), "AddSpeed_IE");
}

// Has no exit of its own and runs until it is stopped from outside. The flag is set anew every
// frame on whichever manager is found, so one that appears later gets it too. Without the wait for
// the next frame the loop would never give control back.
TesselEngine::Routine GameTestView::AddSpeed_IE() {
    while (true) {
        if (auto* ants = TesselEngine::Object::FindObjectOfType<Nq::Game::AntManager>()) ants->isAddSpeed = true;
        co_await TesselEngine::NextFrame{};
    }
}

// --- the panel itself ---

void GameTestView::HideOrShowUI() {
    // This flag is separate from the panel's own active state: the open and close buttons switch
    // the panel without touching it.
    isHideUI = !isHideUI;
    if (GameObject* panel = DebugInfoView.get()) panel->SetActive(!isHideUI);
    // Only the picture turns transparent; the button object stays active, because its handler can
    // bring the panel back once the hiding button has gone with the panel.
    if (TesselEngine::Button* b = Btn_ShowDebug.get())
        if (auto* img = b->GetComponent<TesselEngine::Image>())
            img->SetColor(isHideUI ? TesselEngine::Color(1, 1, 1, 0) : TesselEngine::Color(1, 1, 1, 1));
    // The label names what the next press will do, not the current state.
    if (TesselEngine::Text* t = Txt_HideOrShow.get()) t->SetText(isHideUI ? "显示UI" : "隐藏UI");
}
