#pragma once
// Stand-in until the main screen lands: the bottom menu's switch of tabs as far as the garden
// needs it. A component of the game scene that takes -1027 (obj the tab): the garden tab posts
// -589 (the garden opens), any other tab while in the garden posts -590. No tab is locked and no
// view opens here. The real MainMenuControl (the bottom menu's controller) replaces this file and
// the scene's "MainMenuControl" object.
#include <any>
#include <memory>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageFactory.h"
#include "data/tables/MainMenuViewTipType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRef.h"

class MainMenuControl : public TesselEngine::Behaviour {
public:
    MainMenuViewTipType curClickType = MainMenuViewTipType::Main;

    void ChangeTab(MainMenuViewTipType tab) {
        if (tab == curClickType || tab == MainMenuViewTipType::None) return;
        const bool leavesGarden = curClickType == MainMenuViewTipType::Garden;
        curClickType = tab;
        GameGlobal::IntoUISceneType = static_cast<UISceneType>(static_cast<int>(tab));
        if (leavesGarden) Post(GameMessageDefine::Close_Garden_Scene);
        if (tab == MainMenuViewTipType::Garden) Post(GameMessageDefine::Open_Garden_Scene);
    }

    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(MainMenuControl* owner) : m_Owner(owner) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override {
            static const MessageHandlerTable table =
                MessageHandlerTable("MainMenuControl+BindProcesser")
                    .On(GameMessageDefine::Main_Menu_Change_Msg, "Receive_Main_Menu_Change_Msg",
                        &BindProcesser::Receive_Main_Menu_Change_Msg);
            return table;
        }
        void Receive_Main_Menu_Change_Msg(Message& msg) {
            MainMenuControl* owner = m_Owner.get();
            if (!owner) return;
            if (const auto* tab = std::any_cast<MainMenuViewTipType>(&msg.obj)) owner->ChangeTab(*tab);
        }

    private:
        TesselEngine::ObjectRef<MainMenuControl> m_Owner;
    };

protected:
    void OnEnable() override {
        if (m_Bind) return;
        m_Bind = std::make_shared<BindProcesser>(this);
        if (GameMain* main = GameMain::Instance()) m_BindId = main->bindToMessage(m_Bind);
    }
    void OnDisable() override {
        if (!m_Bind) return;
        if (GameMain* main = TesselEngine::Object::FindObjectOfType<GameMain>(true)) main->unbindToMessage(m_BindId);
        m_Bind.reset();
        m_BindId = 0;
    }

private:
    static void Post(int what) {
        if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(MessageFactory::CreateMessage(what));
    }

    std::shared_ptr<BindProcesser> m_Bind;
    int m_BindId = 0;
};
