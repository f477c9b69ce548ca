#pragma once
// One toast: a short text that rises into the middle of the screen and hides after a while.
// Template "Toast" of "Prefab/UI/CommonView", with its label at the child "Txt_ToastMessage".
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "uikit/view/ViewClass.h"

class ToastView : public ViewClass {
public:
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_ToastMessage;

    // Shows the text and hides it after showTime seconds.
    void SetShow(const std::string& str, float showTime);
    // Empties the label, hides the view and stops its timers.
    void SetHide();

    // The text shown now ("" when hidden).
    std::string ShownText() const;

protected:
    void Awake() override;

private:
    TesselEngine::Routine HideAfter(float seconds);
    TesselEngine::Tween m_rise;
};
