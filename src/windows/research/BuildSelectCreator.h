#pragma once
// Opens the build select window on -572 and closes it on -573; made once by the application
// object and bound for the whole run, so it keeps the view it loaded while the scene lives.
#include "core/bus/Message.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseCreator.h"

class BuildSelectCreator : public ViewBaseCreator {
public:
    const MessageHandlerTable& GetMessageHandlers() const override;
    void ReceiveOpenBuildSelectView(Message& msg);
    void ReceiveCloseBuildSelectView(Message& msg);

    TesselEngine::GameObject* View() const { return m_view.get(); }

private:
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_view;
};
