#pragma once
// Short messages in a ring of five reusable toast views, each shown for 2 s. Once the shop
// tab is unlocked, the texts that say gold or diamonds are short open the
// not-enough-resources window for that currency instead.
//
// The two texts are compared in the language current at each call, so a language change
// never leaves the manager comparing against the old wording.
#include <array>
#include <string>

#include "core/app/Singleton.h"
#include "data/tables/DataEnums.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "uikit/toast/ToastView.h"

class ToastManager : public Singleton<ToastManager> {
    friend class Singleton<ToastManager>;

public:
    static constexpr int m_Size = 5;
    static constexpr float kShowTime = 2.0f;
    static constexpr const char* kViewPath = "Prefab/UI/CommonView";

    void ShowToast(const std::string& toast);
    // isShow false always shows the plain toast.
    void ShowToast(const std::string& toast, bool isShow);
    void GetAndShowToastView(const std::string& toast);
    void ShowNoEnougyResView(Nq::Game::Data::GameResType resType);

    int CurrentIndex() const { return currentIndex; }
    ToastView* Slot(int index) const;
    TesselEngine::GameObject* NoEnougyResView() const { return m_NoEnougyResView.get(); }
    // Back to a fresh run (tests).
    void Reset();

private:
    ToastManager() = default;

    std::array<TesselEngine::ObjectRef<ToastView>, m_Size> m_toastViewArray;
    int currentIndex = 0;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_NoEnougyResView;
};
