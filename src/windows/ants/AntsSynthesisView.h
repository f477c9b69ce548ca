#pragma once
// The ant kinds window ("Prefab/UI/MainScene/SynthesisView"), the merge window's help page: a
// scrolling column of cards, one per ant kind, each with its portrait, name, description, level
// and the box of its properties. The first card is also the template of the others.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IAntsSynthesisView.h"

namespace Nq::Game::Data {
struct AntProperty;
}
namespace TesselEngine {
class GameObject;
}

class AntsSynthesisView : public ViewBase<IAntsSynthesisView> {
public:
    static constexpr float kCardStep = 310.0f;
    static constexpr float kLineStep = 85.0f;
    static constexpr float kBoxWidth = 583.0f;

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetContentInfo(const std::vector<Nq::Game::Data::AntEntity>& list) override;

    void SetItemAllInfo(TesselEngine::GameObject* item, const Nq::Game::Data::AntEntity& ant);
    static void SetOneDescribe(TesselEngine::GameObject* line, const Nq::Game::Data::AntEntity& ant, int propNum);

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Content, go_Card, go_Line, go_Title;
};
