#pragma once
// Base of a view's controller: a plain object that holds the view's rules and talks to the
// view only through its interface I. The view runs the hooks below after its own.
//
// The enable hook fills the view's texts in the current language and follows later changes;
// the disable hook stops following them. Derived controllers call the base hook first.
#include "engine/platform/SystemLanguage.h"
#include "uikit/lang/LanguageManager.h"

template <typename I>
class ViewBaseControl {
public:
    explicit ViewBaseControl(I* viewInterface) : m_viewInterface(viewInterface) {}
    virtual ~ViewBaseControl() { Unsubscribe(); }
    ViewBaseControl(const ViewBaseControl&) = delete;
    ViewBaseControl& operator=(const ViewBaseControl&) = delete;

    I* GetInterface() const { return m_viewInterface; }
    void SetViewInterface(I* viewInterface) { m_viewInterface = viewInterface; }

    virtual void onViewControlAwake() {}
    virtual void onViewControlEnable() {
        LanguageManager* lang = LanguageManager::Instance();
        if (!lang) return;
        LanguageChange(lang->LanguageType());
        Unsubscribe();
        m_languageHandle = lang->AddLanguageChangeEvent([this](TesselEngine::SystemLanguage l) { LanguageChange(l); });
        m_languageOwner = lang;
    }
    virtual void onViewShowComplete() {}
    virtual void onViewControlStart() {}
    virtual void onViewControlUpdate() {}
    virtual void onViewControlDisable() { Unsubscribe(); }
    virtual void onViewControlDestroy() {}
    virtual void LanguageChange(TesselEngine::SystemLanguage /*language*/) {}

protected:
    I* m_viewInterface = nullptr;

private:
    void Unsubscribe() {
        if (m_languageHandle == 0) return;
        if (LanguageManager* lang = m_languageOwner.get()) lang->RemoveLanguageChangeEvent(m_languageHandle);
        m_languageHandle = 0;
        m_languageOwner.reset();
    }

    int m_languageHandle = 0;
    TesselEngine::ObjectRef<LanguageManager> m_languageOwner;
};
