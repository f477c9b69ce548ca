#pragma once
// The scene's UI manager, the single entry through which views are loaded, placed, layered,
// animated in and out, and closed. It lives on the object "UIManager" of the scene's UI root
// ("UIRoot", a canvas with its scaler, beside "UIRoot/UICamera"); under it, "Container" holds
// the five containers and "AdapterMask" the bars that cover the sides of a wide window and the
// notch of a notched one.
//
// Loaded views are cached by folder and name for as long as the scene's UI manager lives.
// The layout follows the window: when the screen size changes, the adaptation runs again and
// the UI camera is fitted to the new size (its world units are screen pixels, like the
// canvases').
#include <map>
#include <memory>
#include <string>

#include "core/app/SingletonOfMono.h"
#include "core/app/UISceneType.h"
#include "engine/base/Math3D.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/UIContainerType.h"

namespace TesselEngine {
class Camera;
class CanvasScaler;
class RectTransform;
class Transform;
}  // namespace TesselEngine
class ContainerManager;
class LayerManager;
class UIAnimManager;
class ViewClass;

class UIManager : public SingletonOfMono<UIManager> {
public:
    UIManager();
    ~UIManager() override;

    static constexpr float kShowAnimTime = 0.8f;
    static constexpr float kCloseAnimTime = 0.5f;

    // 1 the cached view of viewPath + "/" + viewName; 0 a new instance of that template (kept
    // in the cache when isCache); -1 when the template is missing (view null).
    int GetView(const std::string& viewPath, const std::string& viewName, TesselEngine::GameObject*& view,
                bool isCache);
    // Places the view in its container and layer, starts its enter animation and activates it.
    // The layer result (1 listed, 0 not), or 0 for an object without a ViewClass.
    int ShowView(TesselEngine::GameObject* view);
    // Animates the view out over 0.5 s, then hides it and takes it off its layer. Always true.
    bool CloseView(TesselEngine::GameObject* view);
    // Hides every listed view and empties the lists; with isClearCache the cache is emptied too
    // (the cached objects stay in the scene, hidden).
    bool CloseAllView(bool isClearCache);
    // Hides the background, entity, function and overview views of tabs other than uISceneType
    // (views of the tab All stay).
    bool CloseOtherSceneView(UISceneType uISceneType);

    // The container of that type, null for any other value.
    TesselEngine::Transform* GetContainerTf(UIContainerType container) const;
    // The UI area (the UIManager object's rectangle).
    TesselEngine::RectTransform* Rect() const;
    TesselEngine::Camera* UICamera() const;
    // A notched screen: exactly 1125 x 2436, 828 x 1792 or 1242 x 2688 pixels.
    static bool IsLiuHaiDevice();
    static bool IsLiuHaiDevice(int width, int height);

    // Fits the containers and masks to the screen: wider than 9:16 gets side masks, a notched
    // screen a top bar. Runs when the manager starts and whenever the screen size changes.
    void AdapterScreen();

    // The size of the UI area in its own units (the reference layout's units).
    TesselEngine::Vector2 UISize() const;
    // The UI's world position of the centre of the UI area: where the UI camera's world origin
    // lies (world units of the UI are screen pixels).
    TesselEngine::Vector3 UIOrigin() const;
    // Screen pixels per UI unit.
    float UIScale() const;

    // Calls the view's OnShowComplete one frame from now (on the manager, so a view hidden in
    // between still receives it).
    void DelayOnShowComplete(ViewClass* viewclass);

    LayerManager* GetLayerManager() const { return m_LayerManager.get(); }
    UIAnimManager* GetUIAnimManager() const { return m_UIAnimManager.get(); }
    ContainerManager* GetContainerManager() const { return m_ContainerManager.get(); }
    size_t CacheCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void FitCamera();

    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect;
    TesselEngine::ObjectRef<ContainerManager> m_ContainerManager;
    std::unique_ptr<LayerManager> m_LayerManager;
    std::unique_ptr<UIAnimManager> m_UIAnimManager;
    TesselEngine::ObjectRef<TesselEngine::CanvasScaler> m_UIRootCanvasScaler;
    std::map<std::string, TesselEngine::ObjectRef<TesselEngine::GameObject>> m_viewCache;
    TesselEngine::ObjectRef<TesselEngine::Camera> m_UICamera;
    int m_screenW = 0, m_screenH = 0;
    bool m_inited = false;
};
