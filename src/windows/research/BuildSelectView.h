#pragma once
// The build select window ("Prefab/UI/MainScene/BuildSelectView"): a scrolling list of the map's
// developed room types, one cell each cloned from "AnimGo/ContentView/ItemPfb/HouseTypeItem", a
// confirm button usable while a cell is chosen, and a close button. The scroll bar shows while
// the list moves and fades out 2 s after the last move.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/research/IBuildSelectView.h"

namespace TesselEngine {
class GameObject;
class Text;
class Button;
class ScrollRect;
}  // namespace TesselEngine
class HouseTypeItemHandler;

class BuildSelectView : public ViewBase<IBuildSelectView> {
public:
    static constexpr float kHideAfter = 2.0f;
    static constexpr float kHideStep = 0.5f;

    void SetConfirmOnClick(const std::string& BtnName, std::function<void()> action) override;
    void SetCloseOnClick(std::function<void()> action) override;
    void SetViewShow(const std::string& titleName, const std::vector<std::string>& houseNames,
                     const std::vector<Nq::Game::Data::HouseType>& houseTypes) override;
    int GetChoosedIndex() override { return m_ChoosedIndex; }

    void ChooseItem(int index);
    // Called whenever the list scrolls.
    void OnScrolled();
    const std::vector<TesselEngine::ObjectRef<HouseTypeItemHandler>>& Items() const { return m_Items; }
    bool HideTimerRunning() const { return m_TimerRunning; }
    float AppearTime() const { return appearTime; }

protected:
    void onViewAwake() override;

private:
    TesselEngine::Routine HideTimer();
    void SetBarAlpha(float alpha);
    void FadeBar();

    TesselEngine::ObjectRef<TesselEngine::Text> m_Title, m_ConfirmName;
    TesselEngine::ObjectRef<TesselEngine::Button> m_Confirm, m_Close;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_Template, m_Content;
    TesselEngine::ObjectRef<TesselEngine::ScrollRect> m_Scroll;
    std::vector<TesselEngine::ObjectRef<HouseTypeItemHandler>> m_Items;
    int m_ChoosedIndex = -1;
    float appearTime = 0.0f;
    bool m_TimerRunning = false;
    TesselEngine::Sequence m_Fade;
};
