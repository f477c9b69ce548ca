#pragma once
// A window controller's bus receiver, bound while the window is shown: Bind replaces an earlier
// binding, Unbind (also on destruction) lets go of the application object that gave the id.
#include <memory>

#include "core/app/GameMain.h"
#include "core/bus/IBindable.h"
#include "engine/object/ObjectRef.h"

class BusBinding {
public:
    BusBinding() = default;
    BusBinding(const BusBinding&) = delete;
    BusBinding& operator=(const BusBinding&) = delete;
    ~BusBinding() { Unbind(); }

    void Bind(std::shared_ptr<IBindable> receiver) {
        Unbind();
        GameMain* main = GameMain::Instance();
        if (!main || !receiver) return;
        m_Receiver = std::move(receiver);
        m_Id = main->bindToMessage(m_Receiver);
        m_Main = main;
    }
    void Unbind() {
        if (GameMain* main = m_Main.get()) main->unbindToMessage(m_Id);
        m_Main.reset();
        m_Id = 0;
        m_Receiver.reset();
    }
    bool IsBound() const { return m_Receiver != nullptr; }

private:
    std::shared_ptr<IBindable> m_Receiver;
    int m_Id = 0;
    TesselEngine::ObjectRef<GameMain> m_Main;
};
