#pragma once
// The new customer window ("Prefab/UI/MainScene/UnlockAnimalView"), a queued pop-up: a customer
// kind just unlocked in the branch shown, with its picture, name and introduction over
// fireworks, closed by OK or Exit.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/customers/IUnlockAnimalView.h"

namespace TesselEngine {
class Button;
class Image;
class Text;
}  // namespace TesselEngine

class UnlockAnimalView : public ViewBase<IUnlockAnimalView> {
public:
    static constexpr const char* kIconPath = "Textures/AnimalIcon";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetAnimalInfo(const Nq::Game::Data::AnimalBaseInfo& animalBaseInfo) override;

protected:
    void onViewAwake() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Title, text_Name, text_Introduction, text_Addition;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Exit, btn_OK;
    TesselEngine::ObjectRef<TesselEngine::Image> img_Icon;
};
