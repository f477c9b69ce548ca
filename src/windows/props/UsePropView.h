#pragma once
// The use-prop window ("Prefab/UI/CommonView/UsePropView"), shown over the backpack: one prop
// with its name, icon and what using it does, a count with minus and plus, and the use button.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/props/IUsePropView.h"

namespace TesselEngine {
class Image;
class InputField;
class Text;
}  // namespace TesselEngine

class UsePropView : public ViewBase<IUsePropView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void UpdateViewShow(const Nq::Game::Data::UserPropInfo& userPropInfo,
                        const Nq::Game::Data::PropBaseInfo* propBaseInfo) override;
    void UpdateUsePropNum(int curUsePropNum, bool isCanReduce, bool isCanAdd) override;
    void UpdateUsePropDesc(const std::string& propDesc) override;
    void SetTexts() override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title, m_Desc, m_UseText;
    TesselEngine::ObjectRef<TesselEngine::Image> m_Icon, m_ExtIcon;
    TesselEngine::ObjectRef<TesselEngine::InputField> m_Input;
};
