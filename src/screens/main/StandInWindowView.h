#pragma once
// A window the main screen opens whose own window is not built yet (the customer, backpack,
// waiter and shop windows, the stage gift): a panel with its title and a
// "coming soon" line, closed by its button. A queued one ("PostClose") tells the pop-up queue
// when it closes. The real windows replace these templates.
#include "engine/object/ObjectRef.h"
#include "uikit/view/IViewBase.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewBaseControl.h"

namespace Nq::Game::UI {

class IStandInWindowView : public IViewBase {
public:
    virtual void SetTexts() = 0;
    virtual bool PostsClose() const = 0;
};

class StandInWindowControl : public ViewBaseControl<IStandInWindowView> {
public:
    explicit StandInWindowControl(IStandInWindowView* view) : ViewBaseControl(view) {}
    void LanguageChange(TesselEngine::SystemLanguage) override { GetInterface()->SetTexts(); }
    void ExitClickAction();
};

class StandInWindowView : public ViewBase<IStandInWindowView> {
public:
    void ReadProperties(const nlohmann::json& props) override;
    void SetTexts() override;
    bool PostsClose() const override { return m_postClose; }

protected:
    void onViewAwake() override;

private:
    int m_titleTextId = 0;
    bool m_postClose = false;
};

}  // namespace Nq::Game::UI
