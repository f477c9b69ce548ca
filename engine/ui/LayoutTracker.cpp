#include "engine/ui/LayoutTracker.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace TesselEngine {

namespace {

constexpr std::uint8_t kGeometry = 1;  // its subtree is synced and laid out, whatever it holds
constexpr std::uint8_t kElement = 2;   // laid out where a layout controller uses it
constexpr std::uint8_t kRoot = 0x80;   // chosen as a root in the current update

// Never destroyed, so rectangles and components released late at exit can still leave them.
std::vector<RectTransform*>& Marked() {
    static auto* list = new std::vector<RectTransform*>();
    return *list;
}
std::vector<UIBehaviour*>& Watched() {
    static auto* list = new std::vector<UIBehaviour*>();
    return *list;
}

bool HasActiveGroup(const RectTransform& rt) {
    const GameObject* g = rt.gameObject();
    if (!g || !g->activeInHierarchy()) return false;
    for (size_t i = 0; i < g->componentCount(); ++i) {
        UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
        ILayoutController* c = u ? u->layoutController() : nullptr;
        if (c && !c->isSelfController() && u->isActiveAndEnabled()) return true;
    }
    return false;
}

bool HasActiveController(const RectTransform& rt) {
    const GameObject* g = rt.gameObject();
    if (!g) return false;
    for (size_t i = 0; i < g->componentCount(); ++i) {
        UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
        if (u && u->layoutController() && u->isActiveAndEnabled()) return true;
    }
    return false;
}

// An enabled canvas on an active object, on `g`; `rootOnly`: one that is a root canvas.
bool HasCanvas(const GameObject& g, bool rootOnly) {
    for (size_t i = 0; i < g.componentCount(); ++i) {
        UIBehaviour* u = UIBehaviour::From(g.GetComponentAt(i));
        if (!u || u->uiKind() != UIBehaviour::Kind::Canvas || !u->isActiveAndEnabled()) continue;
        if (!rootOnly || static_cast<Canvas*>(u)->isRootCanvas()) return true;
    }
    return false;
}

// Layout runs for the trees of active canvases only.
bool UnderCanvas(const RectTransform& rt) {
    for (const Transform* t = &rt; t; t = t->parent())
        if (t->gameObject() && HasCanvas(*t->gameObject(), false)) return true;
    return false;
}

void SyncTree(const Transform& node, const Rect& nodeRect) {
    for (int i = 0; i < node.childCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (auto* rt = RectTransform::From(child)) {
            rt->SyncLayoutWithParentRect(nodeRect);
            SyncTree(*rt, rt->RectInParent(nodeRect));
        } else {
            SyncTree(*child, Rect());
        }
    }
}

}  // namespace

// Digests of the watched components of `engine`, as the layout left them.
bool LayoutTracker::updating_ = false;
LayoutTracker::Stats LayoutTracker::stats_;
std::vector<const RectTransform*> LayoutTracker::lastLaidOut_;

void LayoutTracker::Snapshot(const Engine* engine) {
    for (UIBehaviour* u : Watched()) {
        if (u->engine() != engine) continue;
        u->layoutDigest_ = u->LayoutSignature();
    }
}

// Digests of the watched components in `node`'s subtree.
void LayoutTracker::SnapshotTree(Transform& node) {
    GameObject* g = node.gameObject();
    if (!g) return;
    for (size_t i = 0; i < g->componentCount(); ++i)
        if (UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i)); u && u->watchSlot_ >= 0)
            u->layoutDigest_ = u->LayoutSignature();
    for (int i = 0; i < node.childCount(); ++i) SnapshotTree(*node.GetChild(i));
}

void LayoutTracker::ResetStats() {
    stats_ = Stats{};
    lastLaidOut_.clear();
}

void LayoutTracker::Enqueue(RectTransform& rect, std::uint8_t kind) {
    if (updating_) return;
    const GameObject* g = rect.gameObject();
    // Inactive rectangles take no part in layout; they are marked again when they come back.
    if (!g || !g->activeInHierarchy()) return;
    if ((rect.layoutMarks_ & ~kRoot) == 0) Marked().push_back(&rect);
    rect.layoutMarks_ |= kind;
}

void LayoutTracker::MarkGeometry(RectTransform& rect) {
    Enqueue(rect, kGeometry);
}

void LayoutTracker::MarkElement(RectTransform& rect) {
    Enqueue(rect, kElement);
}

void LayoutTracker::MarkPosition(RectTransform& rect) {
    // Only a layout group cares where its children are (it puts them back).
    if (RectTransform* p = rect.parentRect(); p && HasActiveGroup(*p)) Enqueue(*p, kElement);
}

void LayoutTracker::Forget(RectTransform& rect) {
    if ((rect.layoutMarks_ & ~kRoot) == 0) return;
    auto& list = Marked();
    list.erase(std::remove(list.begin(), list.end(), &rect), list.end());
    rect.layoutMarks_ = 0;
}

void LayoutTracker::Watch(UIBehaviour& c) {
    if (c.watchSlot_ >= 0) return;
    const std::uint64_t digest = c.LayoutSignature();
    if (digest == 0) return;  // tracked through its setters
    auto& list = Watched();
    c.watchSlot_ = static_cast<int>(list.size());
    c.layoutDigest_ = digest;
    list.push_back(&c);
}

void LayoutTracker::Unwatch(UIBehaviour& c) {
    if (c.watchSlot_ < 0) return;
    auto& list = Watched();
    const auto at = static_cast<size_t>(c.watchSlot_);
    if (at < list.size() && list[at] == &c) {
        list[at] = list.back();
        list[at]->watchSlot_ = c.watchSlot_;
        list.pop_back();
    }
    c.watchSlot_ = -1;
}

RectTransform* LayoutTracker::RootFor(RectTransform& rect, std::uint8_t kind) {
    // Up through the parents whose layout groups size their children from them.
    RectTransform* root = &rect;
    while (RectTransform* p = root->parentRect()) {
        if (!HasActiveGroup(*p) || (root->gameObject() && HasCanvas(*root->gameObject(), true))) break;
        root = p;
    }
    // A changed input that no controller reads needs nothing.
    if (!(kind & kGeometry) && root == &rect && !HasActiveController(rect)) return nullptr;
    return root;
}

void LayoutTracker::RebuildNow(RectTransform& root) {
    const bool was = updating_;
    updating_ = true;
    LayoutRebuilder::RebuildTree(root);
    root.SyncLayout();
    SyncTree(root, root.rect());
    SnapshotTree(root);
    updating_ = was;
}

void LayoutTracker::Update() {
    ++stats_.updates;
    stats_.lastRoots = 0;
    lastLaidOut_.clear();
    const Engine* current = Engine::Current();

    // Root canvases follow the screen and their scaler.
    static std::vector<Canvas*> canvases;
    Canvas::ActiveCanvases(canvases);
    for (Canvas* c : canvases) {
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        if (!c->isRootCanvas()) {
            c->layoutSeen_ = false;
            continue;
        }
        const int w = Screen::width(), h = Screen::height();
        const float s = c->scaleFactor();
        if (c->layoutSeen_ && c->seenWidth_ == w && c->seenHeight_ == h && c->seenScale_ == s &&
            c->seenMode_ == c->renderMode())
            continue;
        c->layoutSeen_ = true;
        c->seenWidth_ = w;
        c->seenHeight_ = h;
        c->seenScale_ = s;
        c->seenMode_ = c->renderMode();
        MarkGeometry(*rt);
    }
    // Settings changed by assignment.
    for (UIBehaviour* u : Watched()) {
        if (u->engine() != current || !u->isActiveAndEnabled()) continue;
        const std::uint64_t digest = u->LayoutSignature();
        if (digest != UIBehaviour::kUntracked && digest == u->layoutDigest_) continue;
        u->layoutDigest_ = digest;
        if (auto* rt = RectTransform::From(u->transform())) MarkElement(*rt);
    }

    // The marks of this engine become layout roots; the others wait for theirs.
    static std::vector<RectTransform*> roots;
    roots.clear();
    auto& marked = Marked();
    size_t kept = 0;
    for (RectTransform* rt : marked) {
        const Engine* e = rt->engine();
        if (e && e != current) {
            marked[kept++] = rt;
            continue;
        }
        const std::uint8_t kind = rt->layoutMarks_ & ~kRoot;
        rt->layoutMarks_ &= kRoot;
        const GameObject* g = rt->gameObject();
        if (!e || !g || !g->activeInHierarchy()) continue;
        RectTransform* root = RootFor(*rt, kind);
        if (!root || (root->layoutMarks_ & kRoot) || !UnderCanvas(*root)) continue;
        root->layoutMarks_ |= kRoot;
        roots.push_back(root);
    }
    marked.resize(kept);
    if (roots.empty()) {
        ++stats_.cleanUpdates;
        return;
    }
    // A root inside another root's subtree is laid out with it.
    auto insideAnother = [](const RectTransform* r) {
        for (const Transform* t = r->parent(); t; t = t->parent())
            if (auto* p = RectTransform::From(t); p && (p->layoutMarks_ & kRoot)) return true;
        return false;
    };
    updating_ = true;
    size_t n = 0;
    for (RectTransform* r : roots)
        if (!insideAnother(r)) roots[n++] = r;
    for (RectTransform* r : roots) r->layoutMarks_ &= ~kRoot;
    roots.resize(n);
    for (RectTransform* r : roots) {
        LayoutRebuilder::RebuildTree(*r);
        r->SyncLayout();
        SyncTree(*r, r->rect());
        lastLaidOut_.push_back(r);
    }
    updating_ = false;
    stats_.lastRoots = static_cast<long long>(roots.size());
    stats_.roots += stats_.lastRoots;
    // Groups digest where their children are, which the layout just changed.
    Snapshot(current);
}

}  // namespace TesselEngine
