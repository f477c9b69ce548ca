#pragma once
// A panel with a window's title and a "coming soon" line, closed by its button: every window the
// main screen opens is built now, so no template uses it; it stays for a damaged package. A queued
// one ("PostClose") tells the pop-up queue when it closes.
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
