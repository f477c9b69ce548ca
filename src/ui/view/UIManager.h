#pragma once
// Stand-in until the view framework lands: the members of the UI manager the game scene
// calls. A view is a copy of its template (viewPath/viewName) put under the centre container,
// cached by path and name when asked; there are no layers or animations. The containers are
// the children "Container/<Name>" of the manager's object. The real UIManager replaces this file.
#include <map>
#include <string>

#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRef.h"

#include "core/app/SingletonOfMono.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/view/UIContainerType.h"

class UIManager : public SingletonOfMono<UIManager> {
public:
    // 1 cached, 0 loaded now, -1 no template (view empty).
    int GetView(const std::string& viewPath, const std::string& viewName, TesselEngine::GameObject*& view,
                bool isCache) {
        const std::string key = viewPath + "/" + viewName;
        if (auto it = m_viewCache.find(key); it != m_viewCache.end() && it->second) {
            view = it->second.get();
            return 1;
        }
        view = nullptr;
        std::shared_ptr<ResAsset> asset = ResManager::Instance()->Load(viewPath, viewName, true);
        if (!asset || !asset->AsTemplate()) return -1;
        TesselEngine::Transform* parent = GetContainerTf(UIContainerType::UICT_Center);
        view = TesselEngine::Object::Instantiate(asset->AsTemplate(), parent ? parent : transform());
        if (!view) return -1;
        view->SetActive(false);
        if (isCache) m_viewCache[key] = view;
        return 0;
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

private:
    std::map<std::string, TesselEngine::ObjectRef<TesselEngine::GameObject>> m_viewCache;
};
