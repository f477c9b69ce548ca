/*
 * Announces an unlocked waiter and asks the scene, by message, to bring that waiter in. Opening
 * loads the payload and arms m_Brought; closing by a button or in any other way leads to
 * BringWaiter, and the flag keeps the message to one per showing. Without a payload the flag
 * starts as already brought, so nothing is posted.
 */
#include "windows/ants/UnlockWaiterAntController.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/tables/AntData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/WindowManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

void UnlockWaiterAntController::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClick(); });
    GetInterface()->ButtonAddAction("OK", [this] { ExitClick(); });
}

void UnlockWaiterAntController::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    m_HasPayload = false;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::UNLOCK_WAITER_ANT_INFO)) {
        auto map = PlayerprefsMg::Entry<int>(*info, "UnlockMapId");
        auto branch = PlayerprefsMg::Entry<int>(*info, "UnlockBranchId");
        auto type = PlayerprefsMg::Entry<WaiterAntType>(*info, "UnlockWaiterAntType");
        auto res = PlayerprefsMg::Entry<GameResType>(*info, "UnlockResType");
        // Map, branch and type are required together because they form the key of the waiter's
        // table row. The resource type is optional and falls back to Medal.
        if (map && branch && type) {
            m_MapID = *map;
            m_BranchID = *branch;
            m_WaiterAntType = *type;
            m_UnlockResType = res.value_or(GameResType::Medal);
            m_HasPayload = true;
        }
    }
    m_Brought = !m_HasPayload;
    if (!m_HasPayload) TesselEngine::Debug::LogError("UnlockWaiterAntView: no waiter to announce");
    ShowInfo();
}

void UnlockWaiterAntController::LanguageChange(TesselEngine::SystemLanguage) {
    if (m_HasPayload) ShowInfo();
}

void UnlockWaiterAntController::ShowInfo() {
    if (!m_HasPayload) return;
    // A waiter with no table row leaves the view's content unchanged.
    if (const AntWaiterEntity* row =
            ModelDataRoot::Instance().GetData<AntData>().GetAntWaiterEntity(m_MapID, m_BranchID, m_WaiterAntType))
        GetInterface()->SetUnlockAntInfo(*row);
}

void UnlockWaiterAntController::BringWaiter() {
    if (m_Brought) return;
    // Raised before posting, so a handler that closes this window during the message cannot cause
    // a second one.
    m_Brought = true;
    // The waiter type travels inside a std::any, so the receiver must cast it back to
    // WaiterAntType itself; the resource type goes as an int.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_Waiter_Ant, m_BranchID,
                                                 static_cast<int>(m_UnlockResType), std::any(m_WaiterAntType)));
}

void UnlockWaiterAntController::ExitClick() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // 1. - 3. (the queue hears the close when the window goes).
    BringWaiter();
    WindowTools::CloseView(GetInterface()->GetView());
}

void UnlockWaiterAntController::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // However the window closed, its waiter comes (once); a window that goes with its scene leaves
    // it to the next scene, which brings every unlocked waiter.
    TesselEngine::GameObject* view = GetInterface()->GetView();
    // After ExitClick this call finds m_Brought set and does nothing; it matters when the window
    // was closed without its buttons.
    if (view && !view->destroying()) BringWaiter();
    WindowManager::PostClose(view);
}
