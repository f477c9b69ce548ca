/*
 * Runs the customer upgrade window from showing to closing. Enabling binds the gold message, reads
 * the chosen ids from the board and looks up the saved record and the table row; the buttons, the
 * shown figures and the upgrade click then work from those two pointers. A click pays first, then
 * announces the gold, raises the level and refreshes the view. Disabling or destroying the
 * controller undoes the binding.
 */
#include "windows/customers/CustomerUpgradeController.h"

#include <any>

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
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AnimalData.h"
#include "engine/base/Debug.h"
#include "engine/routine/Routine.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/view/UILayerType.h"
#include "uikit/view/ViewClass.h"
#include "windows/customers/CustomerRules.h"
#include "windows/customers/CustomerWindowTexts.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// The table is a function-local static, built on the first call and shared by every binder; the
// handler is a member pointer, so it carries no controller.
const MessageHandlerTable& CustomerUpgradeController::BindProcesse_CustomerUpgradeView::GetMessageHandlers() const {
    static const MessageHandlerTable table =
        MessageHandlerTable("CustomerUpgradeController+BindProcesse_CustomerUpgradeView")
            .On(GameMessageDefine::Update_User_Res_Gold, "ReceiveUpdateUserResGold",
                &BindProcesse_CustomerUpgradeView::ReceiveUpdateUserResGold);
    return table;
}

void CustomerUpgradeController::BindProcesse_CustomerUpgradeView::ReceiveUpdateUserResGold(Message& msg) {
    TesselEngine::Debug::Log("收到信息：" + std::to_string(msg.what));
    // Unbind nulls this pointer, so a message that still reaches a detached binder does nothing.
    if (CustomerUpgradeController* c = m_CustomerUpgradeControl) c->ApplyButtons();
}

CustomerUpgradeController::~CustomerUpgradeController() {
    // Covers a controller destroyed without a disable before it; after a disable this second
    // Unbind finds nothing left to release.
    Unbind();
}

void CustomerUpgradeController::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClick(); });
    GetInterface()->ButtonAddAction("Upgrade", [this] { UpgradeClick(); });
    GetInterface()->ButtonAddAction("NotUpgrade", [this] { NotUpgradeClick(); });
    // The currency record is fetched once here and kept for later showings, while the kind's
    // records are looked up again on each enable.
    userResInfo = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
}

void CustomerUpgradeController::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTitle(WindowTools::Text(CustomerWindowTexts::kUpgradeTitle));
    // Both pointers are null until the lookups of a showing succeed, so a language change before
    // that sets the title alone.
    if (animInfo && thisAnimal) GetInterface()->SetAnimInfo(*animInfo, *thisAnimal);
}

void CustomerUpgradeController::onViewControlEnable() {
    // Cleared before anything else runs, so that nothing from the previous showing can be drawn or
    // upgraded while this one is being set up.
    animInfo = nullptr;
    thisAnimal = nullptr;
    ViewBaseControl::onViewControlEnable();
    // 1.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Change_Game_Res_View_Layer_Msg,
                                                 std::any(UILayerType::UILT_TipView)));
    // 2.
    Unbind();
    // Unbind has just run, so repeated enables leave one live binder instead of stacking them.
    m_BindProcesser = std::make_shared<BindProcesse_CustomerUpgradeView>(this);
    if (GameMain* main = GameMain::Instance()) {
        m_BindID = main->bindToMessage(m_BindProcesser);
        // The instance that gave the bind id is remembered with it, because the id has to be
        // handed back to that same instance.
        m_BindMain = main;
    }
    // 3.
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::ANIMAL_UPGRADE_VIEW_INFO)) {
        // An entry missing from the payload falls back to map 1, branch 1, kind 0. With no payload
        // at all the ids keep the values they already had.
        mapID = PlayerprefsMg::Entry<int>(*info, "MapId").value_or(1);
        branchID = PlayerprefsMg::Entry<int>(*info, "BranchId").value_or(1);
        animalID = PlayerprefsMg::Entry<int>(*info, "AnimId").value_or(0);
    }
    // 4.
    user = UserDataRoot::Instance().GetData<UserAllAnimsData>().GetInfo(mapID);
    UserBranchAnimInfo = user ? user->GetUserBranchAnimInfo(branchID) : nullptr;
    // A null here means no record for this kind in the branch; the table lookup is then skipped
    // and the window goes on to close itself.
    animInfo = user ? user->GetAnimalInfo(branchID, animalID) : nullptr;
    // 5.
    thisAnimal =
        animInfo ? ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(mapID, animalID) : nullptr;
    if (animInfo && thisAnimal) {
        ApplyButtons();
        GetInterface()->SetAnimInfo(*animInfo, *thisAnimal);
        return;
    }
    // 6. Closed on the next frame, once the showing that brought the window up is over.
    TesselEngine::Debug::LogError("该动物未解锁");
    // Also drops a record whose table row was not found, so ApplyButtons and UpgradeClick return
    // early during the frame before the close.
    animInfo = nullptr;
    if (ViewClass* view = GetInterface()->GetViewComponent())
        view->StartCoroutine([](CustomerUpgradeController* self) -> TesselEngine::Routine {
            // The controller is passed as an argument rather than captured: arguments are kept in
            // the coroutine's frame, while captures would end with the temporary lambda before
            // this line resumes.
            co_await TesselEngine::NextFrame{};
            self->ExitClick();
        }(this));
}

void CustomerUpgradeController::ApplyButtons() {
    if (!animInfo) return;
    // A missing currency record or gold value counts as zero gold.
    const IdleNum gold = userResInfo && userResInfo->Gold ? *userResInfo->Gold : IdleNum::zero;
    const CustomerRules::Buttons b = CustomerRules::ButtonState(*animInfo, gold);
    GetInterface()->CloseUpgradeButton(b.value, b.isMax);
}

void CustomerUpgradeController::UpgradeClick() {
    if (!animInfo || !thisAnimal || !userResInfo) return;
    // 1 - 3.
    switch (CustomerRules::PayUpgrade(*animInfo, *thisAnimal, *userResInfo)) {
        // Each refusal returns before any message is posted or the level is touched; only Done
        // falls through to the rest.
        case CustomerRules::Upgrade::AtMax:
            TesselEngine::Debug::LogError("动物已满级");
            return;
        case CustomerRules::Upgrade::Short:
            TesselEngine::Debug::LogError("用户金币不够");
            return;
        case CustomerRules::Upgrade::NoLevel:
            return;
        case CustomerRules::Upgrade::Done:
            break;
    }
    // 4.
    auto& animStore = UserDataRoot::Instance().GetData<UserAllAnimsData>();
    animStore.UpdateInfo(user, mapID);
    // 5.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
    // 6. The buttons follow the new level and price (the top level leaves no pressable Upgrade).
    CustomerRules::RaiseLevel(*animInfo, *thisAnimal);
    // The gold message can refresh the buttons too, but it was posted while the record still held
    // the old level, so they are worked out again from the raised one.
    ApplyButtons();
    // 7.
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Upgrade_Once_Branch_Animal, branchID, thisAnimal->AnimId));
    // 8.
    if (animInfo && thisAnimal) GetInterface()->SetAnimInfo(*animInfo, *thisAnimal);
    // 9.
    CommonTool::NormalGameRecord("B_{0}_Cuslevelup_{1}_click", branchID, animalID);
}

// The short-of-gold button only explains itself with a toast; no gold or level changes.
void CustomerUpgradeController::NotUpgradeClick() {
    WindowTools::Toast(LanguageDefine::MainNoMoney);
}

void CustomerUpgradeController::ExitClick() {
    WindowTools::CloseView(GetInterface()->GetView());
}

void CustomerUpgradeController::Unbind() {
    // The back pointer goes first, so a binder kept alive by another shared pointer can no longer
    // reach this controller. The steps after it clear what they release, which makes repeated
    // calls harmless.
    if (m_BindProcesser) m_BindProcesser->m_CustomerUpgradeControl = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
}

void CustomerUpgradeController::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    Unbind();
    // Pairs with the layer change posted on enable, handing the resource bar back when the window
    // goes.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Reset_Game_Res_View_Layer_Msg));
}
