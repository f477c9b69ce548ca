#pragma once
// Stand-in until the view framework lands: the members of the UI manager the game scene
// calls. There are no window templates yet, so no view is ever loaded; the containers are
// the children "Container/<Name>" of the manager's object. The real UIManager replaces this file.
#include <string>

#include "core/app/SingletonOfMono.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/view/UIContainerType.h"

class UIManager : public SingletonOfMono<UIManager> {
public:
    // 1 cached, 0 loaded now, -1 no template (view empty).
    int GetView(const std::string& viewPath, const std::string& viewName, TesselEngine::GameObject*& view,
                bool isCache) {
        (void)viewPath;
        (void)viewName;
        (void)isCache;
        view = nullptr;
        return -1;
    }
    int ShowView(TesselEngine::GameObject* view) {
        if (view) view->SetActive(true);
        return 0;
    }
    bool CloseView(TesselEngine::GameObject* view) {
        if (view) view->SetActive(false);
        return true;
    }
    TesselEngine::Transform* GetContainerTf(UIContainerType container) {
        static const char* const names[] = {"Top", "Left", "Center", "Right", "Bottom"};
        const int i = static_cast<int>(container);
        if (i < 0 || i > 4) return nullptr;
        TesselEngine::GameObject* go = gameObject()->FindChild(std::string("Container/") + names[i]);
        return go ? go->transform() : nullptr;
    }
};
