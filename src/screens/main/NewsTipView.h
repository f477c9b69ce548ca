#pragma once
// The news tip ("Prefab/UI/CommonView/NewsTip"): a banner that slides in from the right and shows
// "+" and a number with a pulsing glow; a second number while it shows replaces the first with
// a punch and restarts the countdown to hiding.
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "uikit/view/ViewClass.h"

namespace TesselEngine {
class Image;
class RectTransform;
class Text;
}  // namespace TesselEngine

namespace Nq::Game::UI {

class NewsTipView : public ViewClass {
public:
    void SetShow(int num, float showTime);
    void SetHide();
    bool IsShowing = false;
    std::string ShownText() const;

protected:
    void Awake() override;

private:
    TesselEngine::Routine HideAfter(float seconds);
    void Find();
    TesselEngine::ObjectRef<TesselEngine::GameObject> TipInfoTf;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_AddNum;
    TesselEngine::ObjectRef<TesselEngine::Image> Img_ResIcon, Img_guang;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> NewTipRectTf;
    TesselEngine::Tween textAnimTw, moveAnimTw, guangAnimTw;
    TesselEngine::RoutineHandle m_hide;
    bool m_found = false;
};

}  // namespace Nq::Game::UI
