#pragma once
// The backpack window's rules: the props sorted and laid out at every opening, a refresh after
// a prop was used, the use-prop window opened over it, and a close (by either button) that
// clears the "new" marks and keeps them cleared in the save.
#include <memory>

#include "core/bus/IBindable.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/props/BusBinding.h"
#include "windows/props/IBackpackView.h"

namespace Nq::Game::Data {
class UserBackPackInfo;
}
namespace TesselEngine {
class GameObject;
}

class BackpackControl : public ViewBaseControl<IBackpackView> {
public:
    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(BackpackControl* owner) : m_owner(owner) {}
        bool isBindValid() override { return m_owner != nullptr; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void Receive_Backpack_Use_Prop_Sucess_Message(Message& msg);
        BackpackControl* m_owner;
    };

    using ViewBaseControl::ViewBaseControl;
    ~BackpackControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void OpenUsePropClick(const std::string& propUid);
    void CloseClick();
    void ShopClick();
    // Refreshes the cells from the backpack (after a use).
    void Refresh();

    std::shared_ptr<Nq::Game::Data::UserBackPackInfo> userBackPackInfo;

private:
    void CloseView();
    void Unbind();

    std::shared_ptr<BindProcesser> m_BindProcesser;
    BusBinding m_Binding;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_UsePropView;
};
