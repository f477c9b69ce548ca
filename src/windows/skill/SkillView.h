#pragma once
// The ant skills window ("Prefab/UI/MainScene/SkillView"): a grid of skill cards made from the
// hidden card "BG/Scroll/Grid/Item", each with the skill's picture, its medal need while locked,
// the unlocked, locked and new marks and the skill's name.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/skill/ISkillView.h"

namespace TesselEngine {
class GameObject;
class Text;
class Transform;
}  // namespace TesselEngine

class SkillView : public ViewBase<ISkillView> {
public:
    static constexpr const char* kIconPath = "Textures/UI/AntSkillType";
    static constexpr int kMedalTextId = 206;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void TextChange(const std::string& name, const std::string& info) override;
    void SetGridInfo(const Nq::Game::Data::MedalBaseInfos& medalBaseInfos,
                     const Nq::Game::Data::UserAntInfos& userAntInfos, int curUserMedel) override;

    // The cards built by the last SetGridInfo, in order (tests, diagnostics).
    std::vector<TesselEngine::GameObject*> Cards() const;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title;
    TesselEngine::ObjectRef<TesselEngine::Transform> m_Grid;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_Item;
};
