/*
 * Hands the configuration's ant kinds to the view as cards and closes the window on Exit. It holds
 * no state beyond the table last read, so a language change simply refills everything.
 */
#include "windows/ants/AntsSynthesisController.h"

#include "data/persist/ModelDataRoot.h"
#include "data/tables/AntBaseInfos.h"
#include "data/tables/AntData.h"
#include "engine/base/Debug.h"
#include "windows/ants/AntWindowTexts.h"
#include "world/common/WindowTools.h"

void AntsSynthesisController::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
}

void AntsSynthesisController::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
}

void AntsSynthesisController::LanguageChange(TesselEngine::SystemLanguage) {
    // Filled at every showing and in the language just chosen.
    GetInterface()->SetText("Title", WindowTools::Text(AntWindowTexts::KindsTitle));
    anta = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::AntData>().GetInfo(1);
    // Without the table the title is already set and the cards stay as they were.
    if (!anta) return;
    TesselEngine::Debug::Log("读取蚂蚁数据成功");
    GetInterface()->SetContentInfo(anta->AntEntity_List);
}

void AntsSynthesisController::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}
