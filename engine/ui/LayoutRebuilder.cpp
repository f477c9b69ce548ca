#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace TesselEngine {

namespace {

bool Usable(const Component* c) {
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
}

template <typename Fn>
void PostOrder(Transform& node, Fn&& fn) {
    if (!node.gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < node.childCount(); ++i) PostOrder(*node.GetChild(i), fn);
    fn(*node.gameObject());
}

template <typename Fn>
void PreOrder(Transform& node, Fn&& fn) {
    if (!node.gameObject()->activeInHierarchy()) return;
    fn(*node.gameObject());
    for (int i = 0; i < node.childCount(); ++i) PreOrder(*node.GetChild(i), fn);
}

// Does the tree hold any layout controller at all? Most trees have none; skip them cheaply.
bool HasControllers(Transform& node) {
    if (!node.gameObject()->activeInHierarchy()) return false;
    if (node.gameObject()->GetComponent<ILayoutController>()) return true;
    for (int i = 0; i < node.childCount(); ++i)
        if (HasControllers(*node.GetChild(i))) return true;
    return false;
}

void Inputs(GameObject& g, bool vertical) {
    for (auto* e : g.GetComponents<ILayoutElement>()) {
        if (!Usable(dynamic_cast<Component*>(e))) continue;
        if (vertical) e->CalculateLayoutInputVertical();
        else e->CalculateLayoutInputHorizontal();
    }
}

void Controllers(GameObject& g, bool vertical) {
    auto list = g.GetComponents<ILayoutController>();
    std::stable_sort(list.begin(), list.end(), [](ILayoutController* a, ILayoutController* b) {
        return a->isSelfController() && !b->isSelfController();
    });
    for (auto* c : list) {
        if (!Usable(dynamic_cast<Component*>(c))) continue;
        if (vertical) c->SetLayoutVertical();
        else c->SetLayoutHorizontal();
    }
}

} // namespace

void LayoutRebuilder::RebuildTree(RectTransform& root) {
    if (!root.gameObject() || !HasControllers(root)) return;
    PostOrder(root, [](GameObject& g) { Inputs(g, false); });
    PreOrder(root, [](GameObject& g) { Controllers(g, false); });
    PostOrder(root, [](GameObject& g) { Inputs(g, true); });
    PreOrder(root, [](GameObject& g) { Controllers(g, true); });
}

} // namespace TesselEngine
