/*
 * Keeps the open views of each UI layer in a list and hides them when they are closed or pushed
 * out. AddViewToLayer records a view and sorts its canvas by layer; the closing methods deactivate
 * views and drop their entries, but destroy nothing. The lists hold ObjectRefs, so an entry can
 * turn null when its object goes, and the methods that change a list clear such entries as they
 * pass.
 */
#include "uikit/view/LayerManager.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "uikit/view/ViewClass.h"

using TesselEngine::GameObject;

namespace {

void Hide(GameObject* view) {
    // An object already being destroyed is left alone.
    if (view && !view->destroying()) view->SetActive(false);
}

void Prune(LayerManager::ViewList& list) {
    std::erase_if(list, [](const auto& ref) { return !ref; });
}

}  // namespace

LayerManager::~LayerManager() {
    // Views still listed are hidden when the manager goes.
    CloseAllView();
}

LayerManager::ViewList* LayerManager::GetListOfLayer(UILayerType layer) {
    switch (layer) {
        case UILayerType::UILT_Background:
            return &m_BackgroundList;
        case UILayerType::UILT_Entity:
            return &m_EntityList;
        case UILayerType::UILT_Function:
            return &m_FunctionList;
        case UILayerType::UILT_MainMenu:
            return &m_MainMenuList;
        case UILayerType::UILT_OverView:
            return &m_OverViewList;
        case UILayerType::UILT_DialogView:
            return &m_DialogViewList;
        case UILayerType::UILT_ComDialogView:
            return &m_ComDialogViewList;
        case UILayerType::UILT_TipView:
            return &m_TipViewList;
        case UILayerType::UILT_GuideView:
            return &m_GuideViewList;
        case UILayerType::UILT_ReceiveView:
            return &m_ReceiveViewList;
        case UILayerType::UILT_ToastView:
            return &m_ToastViewList;
        case UILayerType::UILT_LodingView:
            return &m_LodingViewList;
        default:
            return nullptr;
    }
}

const LayerManager::ViewList* LayerManager::GetListOfLayer(UILayerType layer) const {
    // Shares the switch above; the non-const version only returns an address and changes nothing
    // itself.
    return const_cast<LayerManager*>(this)->GetListOfLayer(layer);
}

bool LayerManager::IsListed(const GameObject* view, UILayerType layer) const {
    const ViewList* list = GetListOfLayer(layer);
    return list && view && std::any_of(list->begin(), list->end(), [view](const auto& r) { return r.get() == view; });
}

int LayerManager::AddViewToLayer(GameObject* view, UILayerType layerType, bool onlyShow, bool isCache) {
    if (!view) return 0;
    ViewList* list = GetListOfLayer(layerType);
    if (!list) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "LayerManager -- AddViewToLayer Add({0}) Don`t Find Layer({1})", view->name(),
                                       static_cast<int>(layerType));
        return 0;
    }
    Prune(*list);
    const bool listed = std::any_of(list->begin(), list->end(), [view](const auto& r) { return r.get() == view; });
    // A view that is already listed keeps its position and canvas and is only activated again. A
    // newly added view is not activated here; that is left to the caller.
    if (listed) {
        if (onlyShow) ClearOtherOfList(*list, view);
        view->SetActive(true);
        return 1;
    }
    // The new view is not in the list yet, so the whole list can be cleared without hiding it.
    if (onlyShow) ClearList(*list);
    // With isCache false the view gets its layer's canvas but no entry, so IsListed and
    // CloseAllView do not find it.
    if (isCache) list->emplace_back(view);
    SetViewLayer(view, layerType);
    return 1;
}

void LayerManager::ClearOtherOfList(ViewList& list, GameObject* view) {
    // The list is brought to its final state before anything is hidden, and the loop runs over a
    // copy. Code that runs on deactivation can then change the list without upsetting the loop.
    auto others = list;
    std::erase_if(list, [view](const auto& r) { return r.get() != view; });
    for (auto& r : others)
        if (r.get() != view) Hide(r.get());
}

void LayerManager::ClearList(ViewList& list) {
    auto all = std::move(list);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. As above, hiding
    // runs on the separate vector.
    list.clear();
    for (auto& r : all) Hide(r.get());
}

void LayerManager::SetViewLayer(GameObject* view, UILayerType layer) {
    if (!view) return;
    auto* canvas = view->GetComponent<TesselEngine::Canvas>();
    if (!canvas) canvas = view->AddComponent<TesselEngine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(static_cast<int>(layer));
    // Switched off and on so the new order takes effect at once.
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    if (!view->GetComponent<TesselEngine::GraphicRaycaster>()) view->AddComponent<TesselEngine::GraphicRaycaster>();
}

bool LayerManager::CloseAllView() {
    for (ViewList* list : {&m_BackgroundList, &m_EntityList, &m_FunctionList, &m_MainMenuList, &m_OverViewList,
                           &m_TipViewList, &m_DialogViewList, &m_ComDialogViewList, &m_GuideViewList,
                           &m_ReceiveViewList, &m_ToastViewList, &m_LodingViewList})
        ClearList(*list);
    return true;
}

bool LayerManager::CloseViewFromLayer(GameObject* view, UILayerType layer) {
    // The view is hidden even when the layer has no list or the view is not in it.
    Hide(view);
    if (ViewList* list = GetListOfLayer(layer))
        std::erase_if(*list, [view](const auto& r) { return !r || r.get() == view; });
    return true;
}

int LayerManager::CloseViewFromLayer(GameObject* view) {
    auto* vc = view ? view->GetComponent<ViewClass>() : nullptr;
    if (!vc) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "CloseView {0} Filled,Check is have ViewClass components",
                                       view ? view->name() : std::string("null"));
        return 0;
    }
    // The layer comes from the view's own m_UILayer. It has to be the layer the view was added
    // under, or the entry stays behind in the other list.
    CloseViewFromLayer(view, vc->m_UILayer);
    return 1;
}

bool LayerManager::CloseOtherViewFormSceneType(UISceneType sceneType) {
    // Only these four layers are filtered by scene type; main menu, dialogs, tips, guide, receive,
    // toast and loading views stay open across the change.
    for (ViewList* list : {&m_BackgroundList, &m_EntityList, &m_FunctionList, &m_OverViewList})
        CloseOtherOfList(*list, sceneType);
    return true;
}

void LayerManager::CloseOtherOfList(ViewList& list, UISceneType sceneType) {
    // Runs from the back so that an erase moves only entries already visited. The test comes
    // before the decrement, so three entries give i = 2, 1, 0 and the unsigned index never wraps
    // inside the loop.
    for (size_t i = list.size(); i-- > 0;) {
        GameObject* view = list[i].get();
        if (!view) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto* vc = view->GetComponent<ViewClass>();
        // A view without a ViewClass counts as belonging to every scene and stays.
        const UISceneType t = vc ? vc->m_UISceneType : UISceneType::All;
        if (t != UISceneType::All && t != sceneType) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            Hide(view);
        }
    }
}
