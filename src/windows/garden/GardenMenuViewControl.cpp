/*
 * Turns the presses on a menu's two buttons into actions, fills their labels in the current
 * language and starts a guide step once the view has been shown. Going back just posts a message,
 * while opening the catalogue fetches its view on the first press, keeps it in m_GardenView and
 * shows that same object on later presses.
 */
#include "windows/garden/GardenMenuViewControl.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/tables/MainMenuViewTipType.h"
#include "uikit/view/UIManager.h"
#include "windows/garden/GardenWindowTexts.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/guide/GuideManager.h"

void GardenMenuViewControl::onViewControlAwake() {
    GetInterface()->SetBackMainOnClick([this] { OnClickBackMain(); });
    GetInterface()->SetOpenBuyViewOnClick([this] { OnClickOpenBuyView(); });
}

void GardenMenuViewControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("OpenBuy", WindowTools::Text(GardenWindowTexts::kOpenBuy));
    GetInterface()->SetText("BackMain", WindowTools::Text(GardenWindowTexts::kBackMain));
}

void GardenMenuViewControl::onViewShowComplete() {
    if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(kGuideStep, nullptr);
}

void GardenMenuViewControl::OnClickBackMain() {
    // Leaving the garden is the main tab's switch: the bottom menu closes the garden.
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg, std::any(MainMenuViewTipType::Main)));
}

void GardenMenuViewControl::OnClickOpenBuyView() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // 1.
    if (!m_GardenView) {
        // GetView hands its result back through this pointer. If it stays null, m_GardenView stays
        // empty, nothing is shown and the next press fetches again.
        TesselEngine::GameObject* view = nullptr;
        ui->GetView(WindowTools::kMainScenePath, "GardenView", view, true);
        m_GardenView = view;
    }
    // 2.
    if (TesselEngine::GameObject* view = m_GardenView.get()) ui->ShowView(view);
    // 3.
    CommonTool::NormalGameRecord("Garden_click");
}
