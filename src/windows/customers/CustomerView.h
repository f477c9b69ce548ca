#pragma once
// The customers window ("Prefab/UI/MainScene/CustomerView"): one row per customer kind of the
// map in a scrolled grid, the wealthy kinds first; rows are copies of the hidden first row,
// made once and refilled on every showing.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/customers/ICustomerView.h"

namespace TesselEngine {
class GameObject;
class Text;
}  // namespace TesselEngine
class CustomerViewItem;

class CustomerView : public ViewBase<ICustomerView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetCustomerGridInfo(const std::vector<Nq::Game::Data::AnimalBaseInfo>& animalBaseInfoList,
                             const std::vector<std::shared_ptr<Nq::Game::Data::UserAnimInfo>>& userAnimInfoList,
                             KindAction upgradeAction, KindAction diamondUnlockAction, bool showLock) override;
    void SetTitle(const std::string& title) override;
    void ScrollToRow(int animId, std::function<void()> done) override;

    // The rows after the template, in grid order.
    std::vector<CustomerViewItem*> Rows() const;
    float GridY() const;
    float ScrollHight() const { return scrollHight; }

protected:
    void onViewAwake() override;
    void onViewDestroy() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_CustomerPanel, go_CustomerGrid, go_CustomerItem;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title;
    float scrollHight = 0.0f;
    TesselEngine::Tween m_Scroll;
};
