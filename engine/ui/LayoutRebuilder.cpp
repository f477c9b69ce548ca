/*
 * Runs the layout passes and leaves it to LayoutTracker to decide when, which in turn calls
 * RebuildTree. Inputs are gathered from the leaves up, as a parent's totals can depend on its
 * children's, and rectangles are set from the root down, as a child's space can depend on its
 * parent's. RebuildTree does not sync the rectangles afterwards; LayoutTracker does that.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/UIBehaviour.h"

namespace TesselEngine {

namespace {


template <typename Fn>
void PostOrder(Transform& node, Fn&& fn) {
    // Stopping at an inactive node leaves out its whole subtree.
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
    GameObject* g = node.gameObject();
    // Disabled controllers count here too; whether one is enabled is checked later, in
    // Controllers.
    for (size_t i = 0; i < g->componentCount(); ++i)
        if (UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i)); u && u->layoutController()) return true;
    for (int i = 0; i < node.childCount(); ++i)
        if (HasControllers(*node.GetChild(i))) return true;
    return false;
}

void Inputs(GameObject& g, bool vertical) {
    for (size_t i = 0; i < g.componentCount(); ++i) {
        UIBehaviour* u = UIBehaviour::From(g.GetComponentAt(i));
        ILayoutElement* e = u ? u->layoutElement() : nullptr;
        if (!e || !u->isActiveAndEnabled()) continue;
        if (vertical) e->CalculateLayoutInputVertical();
        else e->CalculateLayoutInputHorizontal();
    }
}

void Controllers(GameObject& g, bool vertical) {
    ILayoutController* list[8];
    size_t n = 0;
    for (size_t i = 0; i < g.componentCount() && n < 8; ++i) {
        UIBehaviour* u = UIBehaviour::From(g.GetComponentAt(i));
        ILayoutController* c = u ? u->layoutController() : nullptr;
        if (c && u->isActiveAndEnabled()) list[n++] = c;
    }
    // Self controllers go first, so a group on the same object arranges its children within the
    // size they just set. The stable sort otherwise keeps component order.
    std::stable_sort(list, list + n, [](ILayoutController* a, ILayoutController* b) {
        return a->isSelfController() && !b->isSelfController();
    });
    for (size_t i = 0; i < n; ++i) {
        if (vertical) list[i]->SetLayoutVertical();
        else list[i]->SetLayoutHorizontal();
    }
}

} // namespace

// Only queues the rectangle: nothing moves until the next update, and the call has no effect on an
// inactive rectangle or during a layout run.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { LayoutTracker::MarkGeometry(rect); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    LayoutTracker::RebuildNow(root);
}

void LayoutRebuilder::RebuildTree(RectTransform& root) {
    if (!root.gameObject() || !HasControllers(root)) return;
    PostOrder(root, [](GameObject& g) { Inputs(g, false); });
    PreOrder(root, [](GameObject& g) { Controllers(g, false); });
    // Vertical inputs wait for the final widths, which a height can depend on, as with wrapped
    // text.
    PostOrder(root, [](GameObject& g) { Inputs(g, true); });
    PreOrder(root, [](GameObject& g) { Controllers(g, true); });
}

} // namespace TesselEngine
