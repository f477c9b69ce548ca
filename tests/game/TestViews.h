/*
 * Journals the life of views and their controllers as strings in one shared list, so that a test
 * can compare the exact order of events. Each view finds its widgets in its awake hook and then
 * creates its controller, which reaches back to the view through a small interface. The probe pair
 * writes a line for its hooks, while the pop-up pair writes one on opening and posts its close
 * message at a moment chosen by window name. The journal and the name sets are function statics
 * that outlive a single test, so what one test leaves in them is seen by the next.
 */
#pragma once
// Views the UI framework tests open: a probe that records every hook of a view and its
// controller, and a pop-up window that closes itself with its buttons and reports -252.
#include <set>
#include <string>
#include <vector>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/popup/WindowManager.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewRegistry.h"
#include "uikit/view/ViewWidgets.h"

namespace uitest {

// Being inline, it gives every source file that includes this header the same vector. It is
// returned by reference so that tests can empty it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class IHookProbeView : public IViewBase {
public:
    virtual void SetTitle(const std::string& text) = 0;
};

// Its lines start with "ctrl." and those of the view with "view.", so one journal shows how the
// hooks of the two interleave.
class HookProbeControl : public ViewBaseControl<IHookProbeView> {
public:
    using ViewBaseControl::ViewBaseControl;
    void onViewControlAwake() override { Journal().push_back("ctrl.awake"); }
    void onViewControlEnable() override {
        // The base hook runs before the line is written, so anything it journals on the way stands
        // ahead of "ctrl.enable". The disable hook keeps the same order.
        ViewBaseControl::onViewControlEnable();
        Journal().push_back("ctrl.enable");
    }
    void onViewShowComplete() override { Journal().push_back("ctrl.showComplete"); }
    void onViewControlStart() override { Journal().push_back("ctrl.start"); }
    void onViewControlDisable() override {
        ViewBaseControl::onViewControlDisable();
        Journal().push_back("ctrl.disable");
    }
    void onViewControlDestroy() override { Journal().push_back("ctrl.destroy"); }
    void LanguageChange(TesselEngine::SystemLanguage language) override {
        // The language is written as the number of its enum value. The line is added even without
        // a language manager; only the title is then left alone.
        Journal().push_back("ctrl.language:" + std::to_string(static_cast<int>(language)));
        if (auto* lang = LanguageManager::Instance())
            GetInterface()->SetTitle(lang->GetTextInfo(LanguageDefine::OutLineTitle));
    }
};

class HookProbeView : public ViewBase<IHookProbeView> {
public:
    void SetTitle(const std::string& text) override {
        if (auto* t = title.get()) t->SetText(text);
    }
    // Stays unset when the prefab has neither title object, hence the null test in SetTitle.
    TesselEngine::ObjectRef<TesselEngine::Text> title;

protected:
    void onViewAwake() override {
        Journal().push_back("view.awake");
        // Accepts two prefab shapes, with the title inside a panel or directly below the root. The
        // panel's title wins when both exist.
        if (auto* g = gameObject()->FindChild("Panel/Title"))
            title = g->GetComponent<TesselEngine::Text>();
        else if (auto* g2 = gameObject()->FindChild("Title"))
            title = g2->GetComponent<TesselEngine::Text>();
        // Comes after the title lookup, so the controller can call SetTitle from any of its hooks.
        SetViewControl(std::make_unique<HookProbeControl>(this));
    }
    void onViewEnable() override { Journal().push_back("view.enable"); }
    void onViewStart() override { Journal().push_back("view.start"); }
    void onViewDisable() override {
        ViewBase::onViewDisable();
        Journal().push_back("view.disable");
    }
    void onViewDestroy() override { Journal().push_back("view.destroy"); }
};

class ITestPopupView : public IViewBase {
public:
    // The names are the keys given to the widgets in the view's awake hook, not object paths: text
    // "Ok" sits at Panel/Btn_Ok/Text.
    virtual bool ButtonAddAction(const std::string& name, std::function<void()> handler) = 0;
    virtual bool SetText(const std::string& name, const std::string& value) = 0;
};

// Closes itself with either button and posts -252 right after asking to be closed, or, for
// the names listed in PostOnDisable, when its view is switched off.
class TestPopupControl : public ViewBaseControl<ITestPopupView> {
public:
    using ViewBaseControl::ViewBaseControl;
    // Windows (by object name) that post their -252 from the disable hook, before closing their
    // view, never, or both on the press and from the disable hook.
    static std::set<std::string>& PostOnDisable() {
        static std::set<std::string> s;
        return s;
    }
    static std::set<std::string>& PostBeforeClose() {
        static std::set<std::string> s;
        return s;
    }
    static std::set<std::string>& NeverPost() {
        static std::set<std::string> s;
        return s;
    }
    // Close does not consult this set. A name found only here posts on the press in the ordinary
    // way, after CloseView, and once more from the disable hook.
    static std::set<std::string>& PostTwice() {
        static std::set<std::string> s;
        return s;
    }

    void onViewControlAwake() override {
        GetInterface()->ButtonAddAction("Btn_Close", [this] { Close(); });
        GetInterface()->ButtonAddAction("Btn_Ok", [this] { Close(); });
    }
    void onViewControlEnable() override {
        ViewBaseControl::onViewControlEnable();
        const std::string name = GetInterface()->GetView()->name();
        std::string param;
        // With an Id of 7 on the board the line reads "open", the window's name and ":7". Without
        // the dictionary or the entry the name stands alone.
        if (auto dic = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::RANDOM_EVENT_INFO))
            if (auto v = PlayerprefsMg::Entry<int>(*dic, "Id")) param = ":" + std::to_string(*v);
        Journal().push_back("open " + name + param);
    }
    void onViewControlDisable() override {
        ViewBaseControl::onViewControlDisable();
        const std::string name = GetInterface()->GetView()->name();
        // Runs whenever the view is switched off, whether or not a button was pressed.
        if (PostOnDisable().count(name) || PostTwice().count(name)) Post(GetInterface()->GetView());
    }
    void LanguageChange(TesselEngine::SystemLanguage) override {
        auto* lang = LanguageManager::Instance();
        GetInterface()->SetText("Title", lang->GetTextInfo(LanguageDefine::OutLineTitle));
        GetInterface()->SetText("Body", lang->GetTextInfo(LanguageDefine::TreasurChestTitle));
        GetInterface()->SetText("Ok", lang->GetTextInfo(LanguageDefine::OutLineClaim));
    }
    void Close() {
        TesselEngine::GameObject* view = GetInterface()->GetView();
        // Copied before CloseView, so the tests after it need not ask the view for its name again.
        // A window in no set closes and then posts; one in PostBeforeClose posts first and is kept
        // from posting again below; one in PostOnDisable leaves the post to its disable hook.
        const std::string name = view->name();
        if (PostBeforeClose().count(name)) Post(view);
        UIManager::Instance()->CloseView(view);
        if (!PostOnDisable().count(name) && !PostBeforeClose().count(name) && !NeverPost().count(name)) Post(view);
    }
    // As the game's windows do: the -252 names its sender.
    static void Post(TesselEngine::GameObject* view) { WindowManager::PostClose(view); }
    // Names left in these sets would change how windows of the same name behave in later tests.
    // The journal is not touched and has to be emptied separately.
    static void Clear() {
        PostOnDisable().clear();
        PostBeforeClose().clear();
        NeverPost().clear();
        PostTwice().clear();
    }
};

class TestPopupView : public ViewBase<ITestPopupView> {
public:
    bool ButtonAddAction(const std::string& name, std::function<void()> handler) override {
        return widgets.ButtonAddAction(name, std::move(handler));
    }
    bool SetText(const std::string& name, const std::string& value) override { return widgets.SetText(name, value); }
    ViewWidgets widgets;

protected:
    void onViewAwake() override {
        // The widgets must be registered before the controller is set, because its awake hook
        // attaches the handlers to "Btn_Close" and "Btn_Ok" by these keys.
        widgets.AddButton("Btn_Close", FindWidget<TesselEngine::Button>("Panel/Btn_Close"));
        widgets.AddButton("Btn_Ok", FindWidget<TesselEngine::Button>("Panel/Btn_Ok"));
        widgets.AddText("Title", FindWidget<TesselEngine::Text>("Panel/Ribbon/Title"));
        widgets.AddText("Body", FindWidget<TesselEngine::Text>("Panel/Body"));
        widgets.AddText("Ok", FindWidget<TesselEngine::Text>("Panel/Btn_Ok/Text"));
        SetViewControl(std::make_unique<TestPopupControl>(this));
    }
};

inline void RegisterTestViews() {
    ViewRegistry::Register<HookProbeView>("HookProbeView");
    ViewRegistry::Register<TestPopupView>("TestPopupView");
}

}  // namespace uitest
