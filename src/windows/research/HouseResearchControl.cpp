/*
 * Runs the research window between its view and the stored game data. Each showing reads the map,
 * branch and mode, binds a message handler and draws the grid through Refresh. A tapped cell comes
 * back as an object whose name is parsed into map and type; HouseResearchRules then does the
 * purchase, and a further Refresh builds new cells. Confirm takes the same name route but starts a
 * room build and closes the view. The handler holds a plain pointer to this control, so it must be
 * released on disable or destruction.
 */
#include "windows/research/HouseResearchControl.h"

#include <fmt/format.h>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseTypeData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "world/guide/GuideManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "windows/research/HouseResearchRules.h"
#include "windows/research/RoomBuildStart.h"

using namespace Nq::Game::Data;

namespace {

// The tutorial's step that points at a room type here.
constexpr int kRoomChoiceGuide = 12;

// Formats a language text without arguments, so doubled braces come out single. The pattern is
// known only at run time, and a bad one throws: a text holding "{0}" finds no argument and is
// returned as it stands.
std::string Format0(int id) {
    const std::string t = WindowTools::Text(id);
    try {
        return fmt::format(fmt::runtime(t));
    } catch (const fmt::format_error&) {
        return t;
    }
}
}  // namespace

const MessageHandlerTable& HouseResearchControl::BindProcesser_HRC::GetMessageHandlers() const {
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("HouseResearchControl+BindProcesser_HRC");
        t.On(GameMessageDefine::Upgrade_Once_Branch_Animal, "ReceiveUpgradeOnceBranchAnimal",
             &BindProcesser_HRC::ReceiveUpgradeOnceBranchAnimal);
        return t;
    }();
    return table;
}

void HouseResearchControl::BindProcesser_HRC::ReceiveUpgradeOnceBranchAnimal(Message& msg) {
    // The null test covers a message that arrives after the control has let go of the handler.
    if (m_control && msg.arg1 == m_control->branchId) m_control->Refresh();
}

HouseResearchControl::~HouseResearchControl() {
    // The handler is shared and may outlive this object; clearing its pointer makes isBindValid
    // false and the receive method do nothing. After a normal disable both references are already
    // empty.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
}

void HouseResearchControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("btn_HouseConfirm", [this] { ConfirmClickAction(); });
}

void HouseResearchControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("HouseLabel", Format0(LanguageDefine::HouseResearchViewTitle));
    GetInterface()->SetText("Comming", Format0(LanguageDefine::HouseResearchViewComming_1));
    GetInterface()->SetText("Unknow", Format0(LanguageDefine::HouseResearchViewComming_2));
}

void HouseResearchControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // 1.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        // An entry missing from the stored dictionary gives 1. Without the dictionary both ids
        // keep the values of the last showing, or 1 at first.
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
    // 2.
    m_BindProcesser = std::make_shared<BindProcesser_HRC>(this);
    if (GameMain* main = GameMain::Instance()) {
        m_BindID = main->bindToMessage(m_BindProcesser);
        m_BindMain = main;
    }
    // 3.
    CommonTool::NormalGameRecord("Develop_Popup");
    // 4.
    isHouseBuild = false;
    // Mode and room are reset before the read, so a showing without stored info opens for research
    // only, not with the last showing's room.
    houseId = 0;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::HOUSE_RESEARCH_VIEW_INFO)) {
        isHouseBuild = PlayerprefsMg::Entry<bool>(*info, "IsHouseBuild").value_or(false);
        houseId = PlayerprefsMg::Entry<int>(*info, "HouseId").value_or(0);
    }
    // 5, 6.
    Refresh();
    // Must follow Refresh, which loads the record that ClearNewMarks edits. It is stored only if a
    // mark changed.
    if (ClearNewMarks()) UserDataRoot::Instance().GetData<UserAllAnimsData>().UpdateInfo(userAnimInfos, mapId);
}

void HouseResearchControl::onViewShowComplete() {
    // The tutorial's room-choice step, each time the window has shown.
    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(kRoomChoiceGuide, nullptr);
}

void HouseResearchControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // 9.
    userAnimInfos = UserDataRoot::Instance().GetData<UserAllAnimsData>().GetInfo(mapId);
    // The record was just read again, so marks set while the window was open are cleared too.
    if (ClearNewMarks()) {
        UserDataRoot::Instance().GetData<UserAllAnimsData>().UpdateInfo(userAnimInfos, mapId);
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Customer_View_Msg));
    }
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
}

// Edits the branch's record in place and leaves storing it to the caller. A missing record or
// branch counts as nothing cleared, and null customers are skipped.
bool HouseResearchControl::ClearNewMarks() {
    if (!userAnimInfos) return false;
    UserBranchAnimInfo* branch = userAnimInfos->GetUserBranchAnimInfo(branchId);
    if (!branch) return false;
    bool cleared = false;
    for (const auto& a : branch->AnimalInfo_List)
        if (a && a->IsNewFlag) {
            a->IsNewFlag = false;
            cleared = true;
        }
    return cleared;
}

void HouseResearchControl::Refresh() {
    auto& users = UserDataRoot::Instance();
    userAnimInfos = users.GetData<UserAllAnimsData>().GetInfo(mapId);
    houseTypeBaseInfos = ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(mapId);
    userHouseInfos = users.GetData<UserAllHouseData>().GetInfo(mapId);
    userResInfo = users.GetData<UserResData>().GetInfo(-1);
    // Without the type table or the house record the old grid stays. A missing resource record
    // only makes the medal count 0.
    if (!houseTypeBaseInfos || !userHouseInfos) return;
    GetInterface()->SetHouseGridInfo(
        houseTypeBaseInfos->HouseTypeBaseInfoList, *userHouseInfos,
        [this](TesselEngine::GameObject* cell) { GoldUnlockAction(cell); },
        [this](TesselEngine::GameObject* cell) { DiamondUnlockAction(cell); }, userResInfo ? userResInfo->MedalNum : 0,
        isHouseBuild, branchId);
}

// The cell's name says what to buy: "1#4" is map 1, type 4. Short and NoRow changed nothing, so
// the grid is left alone. AlreadyDeveloped still reaches Refresh, so a cell that lags behind the
// stored data is redrawn.
void HouseResearchControl::GoldUnlockAction(TesselEngine::GameObject* cell) {
    auto parsed = cell ? HouseResearchRules::ParseCellName(cell->name()) : std::nullopt;
    if (!parsed) return;
    const auto [map, type] = *parsed;
    const auto result = HouseResearchRules::DevelopGold(map, type);
    if (result == HouseResearchRules::Develop::Short || result == HouseResearchRules::Develop::NoRow) return;
    if (result == HouseResearchRules::Develop::Done) {
        // The payload is a HouseType inside std::any, so a receiver must cast to exactly that
        // type, not to int.
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::House_Research_Msg, std::any(type)));
        CommonTool::NormalGameRecord("Room_develop_{0}", static_cast<int>(type));
    }
    // Destroys the tapped cell along with the others, so cell must not be used after this call.
    Refresh();
}

// Works like the gold purchase, but for a branch, and passes on the highest gold type the view
// priced with, so the charge matches the number on the button.
void HouseResearchControl::DiamondUnlockAction(TesselEngine::GameObject* cell) {
    auto parsed = cell ? HouseResearchRules::ParseCellName(cell->name()) : std::nullopt;
    if (!parsed) return;
    const auto [map, type] = *parsed;
    // The price shown is the one of the highest gold type at the last refresh.
    const HouseType high = userHouseInfos ? userHouseInfos->curHigeHouseType : HouseType::HouseType_CG;
    const auto result = HouseResearchRules::DevelopDiamond(map, branchId, type, high);
    if (result == HouseResearchRules::Develop::Short || result == HouseResearchRules::Develop::NoRow) return;
    if (result == HouseResearchRules::Develop::Done)
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::House_Research_Msg, std::any(type)));
    Refresh();
}

// Each failed check logs and returns with the window still open, so another cell can be chosen;
// closing comes only after the build start has been called.
void HouseResearchControl::ConfirmClickAction() {
    // 1.
    const std::string name = GetInterface()->GetSelectHouseName();
    if (name.empty()) {
        TesselEngine::Debug::Log("空选中房间");
        return;
    }
    // 2.
    auto parsed = HouseResearchRules::ParseCellName(name);
    if (!parsed) {
        TesselEngine::Debug::LogError(fmt::format("格式化Int失败，{0}", name));
        return;
    }
    const HouseType type = parsed->second;
    // Only a developed type may give a room its type.
    if (!HouseResearchRules::CanBuildWith(mapId, type)) {
        TesselEngine::Debug::LogError(fmt::format("未研究的房间类型，{0}", name));
        return;
    }
    // 3.
    CommonTool::NormalGameRecord("Unlock room_{0}_Cilck_{1}_{2}", ToName(type), branchId, houseId);
    // 4, 5.
    RoomBuildStart::Start(branchId, houseId, type);
    // 6.
    WindowTools::CloseView(GetInterface()->GetView());
}

void HouseResearchControl::ExitClickAction() {
    CommonTool::NormalGameRecord("Develop_Close");
    WindowTools::CloseView(GetInterface()->GetView());
}
