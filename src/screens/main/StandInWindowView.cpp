/*
 * Shows a titled window with one fixed line of text, set up from its template's properties, and
 * closes it through its Exit button.
 */
#include "screens/main/StandInWindowView.h"

#include <nlohmann/json.hpp>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/popup/WindowManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

namespace Nq::Game::UI {

void StandInWindowControl::ExitClickAction() {
    // A tap on a view that is not open stops here, so the pop-up queue gets no extra notice.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
    if (GetInterface()->PostsClose())
        WindowManager::PostClose(GetInterface()->GetView());
}

void StandInWindowView::ReadProperties(const nlohmann::json& props) {
    ViewClass::ReadProperties(props);
    // A missing key or a value of another type keeps the default: 0 for the title, false for
    // PostClose.
    if (props.contains("TitleTextId") && props["TitleTextId"].is_number_integer()) m_titleTextId = props["TitleTextId"];
    if (props.contains("PostClose") && props["PostClose"].is_boolean()) m_postClose = props["PostClose"];
}

void StandInWindowView::onViewAwake() {
    auto control = std::make_unique<StandInWindowControl>(this);
    // Taken before the move empties the unique_ptr, because the click handler below still needs
    // the control.
    StandInWindowControl* c = control.get();
    SetViewControl(std::move(control));
    if (auto* b = FindWidget<TesselEngine::Button>("BG/Exit")) b->onClick.AddListener([c] { c->ExitClickAction(); });
}

void StandInWindowView::SetTexts() {
    if (auto* t = FindWidget<TesselEngine::Text>("BG/Title/Text")) t->SetText(WindowTools::Text(m_titleTextId));
    if (auto* t = FindWidget<TesselEngine::Text>("BG/Body")) t->SetText(WindowTools::Text(19605));
}

}  // namespace Nq::Game::UI
