#include "windows/research/BuildSelectCreator.h"

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageHandlerTable.h"
#include "engine/object/Object.h"
#include "uikit/view/UIManager.h"
#include "world/common/WindowTools.h"

const MessageHandlerTable& BuildSelectCreator::GetMessageHandlers() const {
    static const MessageHandlerTable table = [] {
        MessageHandlerTable t("BuildSelectCreator");
        t.On(GameMessageDefine::Open_Build_Select_View_Msg, "ReceiveOpenBuildSelectView",
             &BuildSelectCreator::ReceiveOpenBuildSelectView);
        t.On(GameMessageDefine::Close_Build_Select_View_Msg, "ReceiveCloseBuildSelectView",
             &BuildSelectCreator::ReceiveCloseBuildSelectView);
        return t;
    }();
    return table;
}

void BuildSelectCreator::ReceiveOpenBuildSelectView(Message&) {
    UIManager* ui = TesselEngine::Object::FindObjectOfType<UIManager>();
    if (!ui) return;
    // The view of an earlier scene went with it: load again.
    TesselEngine::GameObject* view = m_view.get();
    if (!view || view->destroying()) {
        view = nullptr;
        if (ui->GetView(WindowTools::kMainScenePath, "BuildSelectView", view, true) < 0 || !view) return;
        m_view = view;
    }
    ui->ShowView(view);
}

void BuildSelectCreator::ReceiveCloseBuildSelectView(Message&) {
    TesselEngine::GameObject* view = m_view.get();
    if (!view || view->destroying() || !view->activeSelf()) return;
    WindowTools::CloseView(view);
}
