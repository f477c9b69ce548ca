/*
 * Passes each number to one news tip view for 2 seconds, fetching the view through UIManager when
 * the held reference is empty.
 */
#include "screens/main/NewsTipManager.h"

#include "engine/object/GameObject.h"
#include "screens/main/NewsTipView.h"
#include "uikit/view/UIManager.h"

namespace Nq::Game::UI {

void NewsTipManager::ShowNewsTip(int addNum) {
    // Recorded before the early returns, so requests count even when no view is available.
    lastAddNum = addNum;
    ++shownCount;
    if (!m_NewsTipView.get()) {
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        TesselEngine::GameObject* view = nullptr;
        ui->GetView("Prefab/UI/CommonView", "NewsTip", view, false);
        if (!view) return;
        ui->ShowView(view);
        m_NewsTipView = view->GetComponent<NewsTipView>();
    }
    if (NewsTipView* tip = m_NewsTipView.get()) tip->SetShow(addNum, 2.0f);
}

}  // namespace Nq::Game::UI
