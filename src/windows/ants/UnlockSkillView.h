#pragma once
// The skill unlocked pop-up ("Prefab/UI/MainScene/UnlockSkillView"), shown by the pop-up queue:
// a congratulation over a skill badge in a burst of light, and the skill it unlocked.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IUnlockSkillView.h"

namespace TesselEngine {
class Text;
}

class UnlockSkillView : public ViewBase<IUnlockSkillView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetInfo(const std::string& value) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_Title, txt_Info;
};
