/*
 * Drives the customers list: it loads the records of the current map and branch, hands the view
 * its rows with two callbacks, and acts on what the player presses. Each showing reads map and
 * branch again, and UpdatePanel refetches the records before it refills the rows, so it can be
 * called after a change. An upgrade press passes its ids to another window through PlayerprefsMg,
 * while a diamond press goes through CustomerRules::BuyWealthy. Hiding clears the new marks and
 * saves only when there were some.
 */
#include "windows/customers/CustomerControl.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AnimalData.h"
#include "engine/base/Debug.h"
#include "engine/object/Object.h"
#include "rooms/customers/AnimalsManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/view/UIManager.h"
#include "windows/customers/CustomerRules.h"
#include "windows/customers/CustomerWindowTexts.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/guide/GuideManager.h"

using namespace Nq::Game::Data;

namespace {

// The empty list is static so that UpdatePanel can bind a reference to it that stays valid after
// the return.
const std::vector<std::shared_ptr<UserAnimInfo>>& NoKinds() {
    static const std::vector<std::shared_ptr<UserAnimInfo>> none;
    return none;
}

}  // namespace

void CustomerControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
}

void CustomerControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTitle(WindowTools::Text(CustomerWindowTexts::kListTitle));
    // The rows' texts follow the language too.
    if (userAnimInfos) UpdatePanel();
}

void CustomerControl::onViewControlEnable() {
    // 1.
    mapId = 1;
    branchId = 1;
    // Map and branch each fall back to 1 when the saved scene entry or its key is missing.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
    // 2.
    userAnimInfos = UserDataRoot::Instance().GetData<UserAllAnimsData>().GetInfo(mapId);
    // The title and, now that the record is known, the rows in the current language.
    ViewBaseControl::onViewControlEnable();
    // 3.
    UpdatePanel();
    // 4.
    CommonTool::NormalGameRecord("CustomerList_Popup");
}

void CustomerControl::UpdatePanel() {
    auto& users = UserDataRoot::Instance();
    // 1.
    userAnimInfos = users.GetData<UserAllAnimsData>().GetInfo(mapId);
    // This plain pointer is taken from the record userAnimInfos holds, so it is looked up again
    // right after that record is fetched; one kept from an earlier record might no longer be
    // valid.
    userBranchAnimInfo = userAnimInfos ? userAnimInfos->GetUserBranchAnimInfo(branchId) : nullptr;
    userResInfo = users.GetData<UserResData>().GetInfo(-1);
    // 2.
    const auto& kinds = ModelDataRoot::Instance().GetData<AnimalData>().GetAllAnimalBaseInfo(mapId);
    // A branch without a record still lists the map's kinds, with none unlocked.
    const auto& unlocked = userBranchAnimInfo ? userBranchAnimInfo->AnimalInfo_List : NoKinds();
    // 3.
    const bool showLock = CustomerRules::ShowLock();
    // 4.
    GetInterface()->SetCustomerGridInfo(
        kinds, unlocked, [this](int id) { UpgradeClickAction(id); }, [this](int id) { DiamondUnlockAction(id); },
        showLock);
}

void CustomerControl::onViewShowComplete() {
    auto user = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    // Only a player at the guide chapter gets the scroll. The guide step waits in the callback,
    // which captures nothing and so does not need this controller to be alive.
    if (!user || user->GuideValue != kGuideChapter) return;
    GetInterface()->ScrollToRow(kGuideAnimId, [] {
        if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(kGuideStep, nullptr);
    });
}

// The ids are stored before the window is fetched, so they are in place by the time it is shown.
void CustomerControl::UpgradeClickAction(int animalId) {
    // 1.
    PlayerprefsMg::Set(PlayerprefsStr::ANIMAL_UPGRADE_VIEW_INFO,
                       PlayerprefsDic{{"MapId", mapId}, {"BranchId", branchId}, {"AnimId", animalId}});
    // 2.
    UIManager* ui = UIManager::Instance();
    // It stays null unless there is a UI manager that yields a view, so the later test on view
    // also covers ui.
    TesselEngine::GameObject* view = nullptr;
    if (ui) ui->GetView(WindowTools::kMainScenePath, "CustomUpgradeView", view, true);
    if (view) ui->ShowView(view);
}

void CustomerControl::DiamondUnlockAction(int animalId) {
    const AnimalBaseInfo* row = ModelDataRoot::Instance().GetData<AnimalData>().GetAnimalBaseInfo(mapId, animalId);
    if (!row) {
        TesselEngine::Debug::LogError(fmt::format("空动物基础信息->{0}", animalId));
        return;
    }
    // Without an AnimalsManager in the scene this returns false, which BuyWealthy reports as
    // Refused before any diamonds are spent.
    auto unlock = [](int branch, int kind) {
        auto* animals = TesselEngine::Object::FindObjectOfType<Nq::Game::AnimalsManager>();
        return animals && animals->UnlockAnimal(branch, kind, false);
    };
    switch (CustomerRules::BuyWealthy(mapId, branchId, animalId, userBranchAnimInfo, unlock)) {
        case CustomerRules::Buy::Bought:
            CommonTool::NormalGameRecord("DiaC_{0}_UCus_{1}_B_{2}", row->DiamondPrice, animalId, branchId);
            UpdatePanel();
            return;
        case CustomerRules::Buy::Short:
            WindowTools::Toast(LanguageDefine::MainNoDiamond);
            return;
        default:
            // Not for sale here (an ordinary kind, one already owned) or not unlocked: nothing taken.
            TesselEngine::Debug::LogWarning(
                fmt::format("CustomerControl: kind {0} of branch {1} not bought", animalId, branchId));
            // The rows may be out of date, for example when the kind is already owned, so they are
            // filled again.
            UpdatePanel();
            return;
    }
}

void CustomerControl::ExitClickAction() {
    // A second press while the window leaves closes nothing more.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Customer_View_Msg));
}

void CustomerControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // 1.
    auto& store = UserDataRoot::Instance().GetData<UserAllAnimsData>();
    // The records are fetched again, so the marks are cleared on what the store returns at this
    // moment.
    userAnimInfos = store.GetInfo(mapId);
    userBranchAnimInfo = userAnimInfos ? userAnimInfos->GetUserBranchAnimInfo(branchId) : nullptr;
    // 2.
    bool cleared = false;
    if (userBranchAnimInfo)
        for (const auto& a : userBranchAnimInfo->AnimalInfo_List)
            if (a && a->IsNewFlag) {
                a->IsNewFlag = false;
                cleared = true;
            }
    // 3.
    if (cleared) {
        // Saving and posting happen once for all cleared marks, and not at all when none was set.
        store.UpdateInfo(userAnimInfos, mapId);
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Customer_View_Msg));
    }
    // 4.
    CommonTool::NormalGameRecord("CustomerList_Close");
}
