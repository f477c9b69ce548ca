#pragma once
// The snack-stand unlocked window ("Prefab/UI/MainScene/SnackView"), a queued pop-up: the new
// stand's name and picture, two lines about it, and two buttons that both bring it onto the map.
#include "engine/object/ObjectRef.h"
#include "rooms/snack/ISnackView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"

namespace TesselEngine {
class Image;
class Text;
}  // namespace TesselEngine

class SnackView : public ViewBase<ISnackView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const Nq::Game::Data::UserSnackStandInfo& userSnackInfo, int nameID) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title, m_Text1, m_Text2;
    TesselEngine::ObjectRef<TesselEngine::Image> m_Image;
};
