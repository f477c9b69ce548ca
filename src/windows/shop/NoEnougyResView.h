#pragma once
// The not-enough-resources window ("Prefab/UI/CommonView/NoEnougyResView"), opened in place of
// the shortage toasts once the shop tab is open: the currency's picture, two tips, and a button
// to the matching section of the shop.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "windows/shop/INoEnougyResView.h"

namespace TesselEngine {
class Button;
class Image;
class Text;
}  // namespace TesselEngine

class NoEnougyResView : public ViewBase<INoEnougyResView> {
public:
    static constexpr const char* kIconPath = "Textures/UI/NoEnougyResType";

    void SetCloseButtonAction(std::function<void()> action) override;
    void SetOkButtonAction(std::function<void()> action) override;
    void SetUIInfo(Nq::Game::Data::GameResType resType) override;

protected:
    void onViewAwake() override;

private:
    TesselEngine::ObjectRef<TesselEngine::Image> Img_TitleIcon;
    TesselEngine::ObjectRef<TesselEngine::Text> Text_Tip_1, Text_Tip_2;
    TesselEngine::ObjectRef<TesselEngine::Button> Btn_Close, Btn_Ok;
};
