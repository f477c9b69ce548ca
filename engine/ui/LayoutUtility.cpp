#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace TesselEngine {

namespace {

template <typename Get>
float Property(const RectTransform& rt, Get get, float fallback) {
    float best = fallback;
    int bestPriority = -1 << 30;
    const GameObject* g = rt.gameObject();
    if (!g) return fallback;
    for (size_t i = 0; i < g->componentCount(); ++i) {
        UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
        ILayoutElement* e = u ? u->layoutElement() : nullptr;
        if (!e || !u->isActiveAndEnabled()) continue;
        const float v = get(*e);
        if (v < 0.0f) continue;
        const int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    const float pref = axis == 0 ? Property(rt, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                 : Property(rt, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    const GameObject* g = rt.gameObject();
    if (!g) return false;
    for (size_t i = 0; i < g->componentCount(); ++i) {
        UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
        if (!u || !u->layoutElement() || !u->isActiveAndEnabled()) continue;
        if (auto* le = dynamic_cast<LayoutElement*>(u); le && le->ignoreLayout) return true;
    }
    return false;
}

} // namespace TesselEngine
