#pragma once
// The customer upgrade window ("Prefab/UI/MainScene/CustomUpgradeView"), over the customers
// window: one kind of one branch with its level, the tip it adds, the snack earnings it brings
// and the price of its next level, raised by one level for gold.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/customers/ICustomerUpgradeView.h"

namespace TesselEngine {
class Button;
class GameObject;
class Text;
}  // namespace TesselEngine

class CustomUpgradeView : public ViewBase<ICustomerUpgradeView> {
public:
    static constexpr const char* kIconPath = "Textures/AnimalIcon";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetAnimInfo(const Nq::Game::Data::UserAnimInfo& animInfo,
                     const Nq::Game::Data::AnimalBaseInfo& animal) override;
    void CloseUpgradeButton(bool value, bool isMax) override;
    void SetTitle(const std::string& title) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Top, go_Middle, go_Bottom;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Exit, btn_Upgrade, btn_NotUpgrade;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title;
};
