#pragma once
// A window that finds, as it is being shown, that it has nothing to show closes one frame later:
// a close made while the view manager is still showing it would be undone by its enter animation.
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "uikit/view/ViewClass.h"
#include "world/common/WindowTools.h"

class CloseLater {
public:
    static void Start(ViewClass* view) {
        if (view && view->gameObject()->activeInHierarchy()) view->StartCoroutine(Close(view->gameObject()));
    }

private:
    static TesselEngine::Routine Close(TesselEngine::GameObject* view) {
        co_await TesselEngine::NextFrame{};
        WindowTools::CloseView(view);
    }
};
