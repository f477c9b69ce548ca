#pragma once
// One ordered list of open views per UI layer (UILT_DefaultLayer has none): the views of that
// layer that were shown and not closed, in the order they were first shown. Every listed view
// has a canvas of its own sorted at its layer's value, so a higher layer always draws and is
// hit above a lower one.
#include <vector>

#include "core/app/UISceneType.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/UILayerType.h"

class LayerManager {
public:
    using ViewList = std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>>;

    LayerManager() = default;
    ~LayerManager();
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;

    // 1 listed (or already listed), 0 when the layer has no list (logged).
    int AddViewToLayer(TesselEngine::GameObject* view, UILayerType layerType, bool onlyShow, bool isCache);
    // The layer's list, or null for a layer without one.
    ViewList* GetListOfLayer(UILayerType layer);
    const ViewList* GetListOfLayer(UILayerType layer) const;
    // Hides and removes every view of the list but `view`.
    void ClearOtherOfList(ViewList& list, TesselEngine::GameObject* view);
    // Hides every view of the list and empties it.
    void ClearList(ViewList& list);
    // A canvas of its own (override sorting at the layer's value) and a raycaster.
    static void SetViewLayer(TesselEngine::GameObject* view, UILayerType layer);
    bool CloseAllView();
    bool CloseViewFromLayer(TesselEngine::GameObject* view, UILayerType layer);
    // 1 when the view has a ViewClass (hidden and removed from its list), else 0 with an error.
    int CloseViewFromLayer(TesselEngine::GameObject* view);
    bool CloseOtherViewFormSceneType(UISceneType sceneType);
    void CloseOtherOfList(ViewList& list, UISceneType sceneType);

    // Whether the view is listed in the layer's list.
    bool IsListed(const TesselEngine::GameObject* view, UILayerType layer) const;

private:
    ViewList m_BackgroundList, m_EntityList, m_FunctionList, m_MainMenuList, m_OverViewList, m_DialogViewList,
        m_ComDialogViewList, m_TipViewList, m_GuideViewList, m_ReceiveViewList, m_ToastViewList, m_LodingViewList;
};
