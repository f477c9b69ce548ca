#pragma once
// The stage gift window ("Prefab/UI/MainScene/StageGiftView"), a queued pop-up: one pending
// offer's props in a row of slots, its price label and the time it has left, arrows to the
// other pending stage offers, and a countdown that closes the window when the time is up.
#include <cstdint>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/shop/IStageGiftView.h"

namespace TesselEngine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine

class StageGiftView : public ViewBase<IStageGiftView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetPropBaseInfo(const Nq::Game::Data::UserStageGiftInfo& userStageGiftInfo, PriceAction action) override;
    void SetTexts() override;

    std::int64_t SecondsShown() const { return m_Seconds; }

protected:
    void onViewAwake() override;

private:
    TesselEngine::Routine Time_IE(std::int64_t seconds);
    void ShowTime(std::int64_t seconds);

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Value, text_Time, text_Price, m_Title;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Price;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> imageArray;
    TesselEngine::RoutineHandle enumerator_Time;
    std::int64_t m_Seconds = 0;
};
