#include "engine/render/RenderFrame.h"

#include <utility>

namespace TesselEngine {

namespace {

// Takes an element from the spare pile (moved, so its strings and vectors keep their buffers)
// or makes a new one.
template <typename T>
T& Take(std::vector<T>& spare, std::vector<T>& into) {
    if (spare.empty()) return into.emplace_back();
    into.push_back(std::move(spare.back()));
    spare.pop_back();
    return into.back();
}

// Default values, keeping the buffers of the string and vector members: copying an empty
// string or vector keeps the storage of the one assigned to.
template <typename T>
void Reset(T& value) {
    static const T kFresh{};
    value = kFresh;
}

}  // namespace

void RenderFrame::Clear() {
    // Piled last first, so the next frame's first item takes back this frame's first item's
    // storage, and so on.
    for (auto v = views.rbegin(); v != views.rend(); ++v) {
        for (auto w = v->items.rbegin(); w != v->items.rend(); ++w) {
            for (auto s = w->spans.rbegin(); s != w->spans.rend(); ++s) spareSpans_.push_back(std::move(*s));
            w->spans.clear();
            spareWorldItems_.push_back(std::move(*w));
        }
        v->items.clear();
        spareViews_.push_back(std::move(*v));
    }
    views.clear();
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        for (auto u = l->items.rbegin(); u != l->items.rend(); ++u) {
            for (auto s = u->spans.rbegin(); s != u->spans.rend(); ++s) spareSpans_.push_back(std::move(*s));
            u->spans.clear();
            spareUiItems_.push_back(std::move(*u));
        }
        l->items.clear();
        spareLayers_.push_back(std::move(*l));
    }
    layers.clear();
}

RenderFrame::View& RenderFrame::AddView() {
    View& v = Take(spareViews_, views);
    v.items.clear();
    Reset(v);
    return v;
}

RenderFrame::Layer& RenderFrame::AddLayer(int sortingOrder) {
    Layer& l = Take(spareLayers_, layers);
    l.items.clear();
    l.sortingOrder = sortingOrder;
    return l;
}

RenderFrame::WorldItem& RenderFrame::AddItem(View& view) {
    WorldItem& w = Take(spareWorldItems_, view.items);
    for (TextSpan& s : w.spans) spareSpans_.push_back(std::move(s));
    Reset(w);
    return w;
}

RenderFrame::UiItem& RenderFrame::AddItem(Layer& layer) {
    UiItem& u = Take(spareUiItems_, layer.items);
    for (TextSpan& s : u.spans) spareSpans_.push_back(std::move(s));
    Reset(u);
    return u;
}

namespace {

RenderFrame::TextSpan& NewSpan(std::vector<RenderFrame::TextSpan>& spare, std::vector<RenderFrame::TextSpan>& into) {
    RenderFrame::TextSpan& s = Take(spare, into);
    Reset(s);
    return s;
}

}  // namespace

RenderFrame::TextSpan& RenderFrame::AddSpan(UiItem& item) {
    return NewSpan(spareSpans_, item.spans);
}

RenderFrame::TextSpan& RenderFrame::AddSpan(WorldItem& item) {
    return NewSpan(spareSpans_, item.spans);
}

}  // namespace TesselEngine
