#pragma once
// The high-level ant purchase window ("Prefab/UI/MainScene/ProAntPayView"): the ant's portrait,
// name and level, one row per property, and the Buy button with the diamond price. The panel
// grows with the ant's level.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IProAntPayView.h"

namespace TesselEngine {
class GameObject;
}
namespace Nq::Game::Data {
struct AntProperty;
}

class ProAntPayView : public ViewBase<IProAntPayView> {
public:
    static constexpr float kWidth = 727.0f;
    static constexpr float kRowHeight = 70.0f;
    static constexpr float kBaseHeight = 260.0f;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetContentInfo(const Nq::Game::Data::PropBaseInfo& ant, const Nq::Game::Data::AntEntity* antEntity) override;
    void SetBGHeight(int level);
    void SetDescribe(TesselEngine::GameObject* row, const Nq::Game::Data::AntProperty& property, bool last);

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_BG, go_Describe, bg1, bg2, btn_Buy;
};
