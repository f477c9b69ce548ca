/*
 * Flattens the active canvases into a back-to-front list of graphics and turns that list into draw
 * items. Collect updates the layout, sorts the canvases that form sorting groups and sends a
 * Walker down each one, which hands placement, group state and clip from parent to child. Clips
 * link to the clip around them by index, so an entry stores only its innermost clip and Gather
 * follows the links outwards. SortedCanvases and Collect keep static buffers between calls, so
 * they must not run on two threads at once.
 */
#include "engine/ui/CanvasRenderList.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TesselEngine {

namespace {

// Walks one sorting group: group is the canvas whose order the entries take, and groupRoot is its
// object, where the walk starts.
struct Walker {
    CanvasRenderList::Walk& out;
    const Canvas* group;
    const GameObject* groupRoot;

    // `parentRect`: the parent's rectangle (zero when it has none); `parentM`: its
    // local-to-world matrix, null at a scene root.
    void Visit(GameObject& g, CanvasGroup::State state, int clip, Canvas* owner, const Rect& parentRect,
               const Matrix4x4* parentM) {
        // Ends the walk for the whole subtree, not just this object.
        if (!g.activeInHierarchy()) return;
        // Placement top-down: the same sync, rectangle and matrix product the node's own
        // GetWorldCorners would work out up its chain.
        Transform* t = g.transform();
        RectTransform* rt = RectTransform::From(t);
        // Comes before the local position and rectangle are read, so both reflect the parent's
        // current rectangle.
        if (rt) rt->SyncLayoutWithParentRect(parentRect);
        const Matrix4x4 local = Math3D::TRS(t->localPosition(), t->localRotation(), t->localScale());
        const Matrix4x4 m = parentM ? *parentM * local : local;
        const Rect rect = rt ? rt->RectInParent(parentRect) : Rect();
        std::array<Vector3, 4> corners;
        if (rt) {
            const Vector3 lc[4] = {Vector3(rect.xMin(), rect.yMin(), 0), Vector3(rect.xMin(), rect.yMax(), 0),
                                   Vector3(rect.xMax(), rect.yMax(), 0), Vector3(rect.xMax(), rect.yMin(), 0)};
            for (size_t i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(lc[i], 1.0f));
        } else {
            corners.fill(Vector3(0.0f));
        }
        Canvas* ownCanvas = nullptr;
        bool hasCanvas = false, overriding = false;
        Mask* mask = nullptr;
        bool rectMask = false;
        const size_t n = g.componentCount();
        // Graphics are only gathered in the loop and turned into entries after it, because a
        // canvas, group or mask later in the component list still affects them.
        UIBehaviour* graphics[8];
        size_t graphicCount = 0;
        for (size_t i = 0; i < n; ++i) {
            Component* c = g.GetComponentAt(i);
            UIBehaviour* u = UIBehaviour::From(c);
            if (!u || u->destroying()) continue;
            switch (u->uiKind()) {
            case UIBehaviour::Kind::Canvas:
                hasCanvas = true;
                if (u->enabled() && !ownCanvas) {
                    ownCanvas = static_cast<Canvas*>(u);
                    overriding = ownCanvas->overrideSorting();
                }
                break;
            case UIBehaviour::Kind::CanvasGroup: {
                auto* cg = static_cast<CanvasGroup*>(u);
                if (!cg->enabled()) break;
                // Going downwards, this drops what was inherited from above; Evaluate, going
                // upwards, gets there by ending its climb.
                if (cg->ignoreParentGroups) state = CanvasGroup::State{};
                state.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
                state.interactable = state.interactable && cg->interactable;
                state.blocksRaycasts = state.blocksRaycasts && cg->blocksRaycasts;
                break;
            }
            case UIBehaviour::Kind::Mask:
                if (u->enabled()) mask = static_cast<Mask*>(u);
                break;
            case UIBehaviour::Kind::RectMask2D: rectMask = rectMask || u->enabled(); break;
            case UIBehaviour::Kind::Graphic:
                if (graphicCount < 8) graphics[graphicCount++] = u;
                break;
            case UIBehaviour::Kind::Other:
            case UIBehaviour::Kind::CanvasScaler: break;
            }
        }
        // The group's own root is exempt, since an overriding canvas would otherwise end its own
        // walk at once.
        if (&g != groupRoot) {
            if (hasCanvas && !ownCanvas) return;  // a disabled canvas hides its tree
            if (overriding) return;               // drawn as a group of its own
        }
        // Set before the entries are made, so graphics beside a canvas belong to that canvas and
        // not to the one above.
        if (ownCanvas) owner = ownCanvas;
        bool maskHasGraphic = false;
        for (size_t i = 0; i < graphicCount; ++i) {
            auto* gr = static_cast<Graphic*>(graphics[i]);
            if (!gr->isActiveAndEnabled()) continue;
            // A Mask clips only when its object has an active graphic; a RectMask2D needs none.
            maskHasGraphic = true;
            // Built in place, not copied in.
            CanvasRenderList::Entry& e = out.entries.emplace_back();
            e.graphic = gr;
            e.ownerCanvas = owner;
            e.sortingCanvas = group;
            e.sortingOrder = group->sortingOrder();
            e.group = state;
            e.clip = clip;
            e.hiddenMaskGraphic = mask && !mask->showMaskGraphic;
            e.hasRect = rt != nullptr;
            e.rect = rect;
            e.localToWorld = m;
            e.worldCorners = corners;
        }
        // The new clip is added after this object's own entries, so it bounds the children but not
        // the mask's own graphic.
        if ((mask && maskHasGraphic) || rectMask) {
            if (rt) {
                CanvasRenderList::Clip cl;
                cl.parent = clip;
                cl.mapped = CanvasRenderList::ScreenQuad(owner, corners, cl.quad);
                // A clip that cannot be mapped is still stored, which keeps the chain to the outer
                // clips whole; Gather passes over it.
                if (cl.mapped) {
                    // The bounds are the upright box around the quad: a diamond with corners (0,
                    // 5), (5, 10), (10, 5) and (5, 0) gives 0 to 10 on both axes.
                    Vector2 mn = cl.quad[0], mx = cl.quad[0];
                    for (auto& p : cl.quad) {
                        mn = glm::min(mn, p);
                        mx = glm::max(mx, p);
                    }
                    cl.bounds = Rect::MinMax(mn, mx);
                }
                out.clips.push_back(cl);
                clip = static_cast<int>(out.clips.size()) - 1;
            }
        }
        // The state, clip and owner are by-value parameters, so changes made above reach the
        // children but not the siblings. Child order gives the drawing order, later siblings on
        // top.
        for (int i = 0; i < t->childCount(); ++i)
            Visit(*t->GetChild(i)->gameObject(), state, clip, owner, rect, &m);
    }
};

} // namespace

std::vector<Canvas*> CanvasRenderList::SortedCanvases() {
    std::vector<Canvas*> out;
    SortedCanvases(out);
    return out;
}

void CanvasRenderList::SortedCanvases(std::vector<Canvas*>& out) {
    struct Keyed {
        Canvas* c;
        int handle;
        std::vector<int> key;
    };
    // Kept between calls (main thread only), so a frame's walk allocates nothing.
    static std::vector<Canvas*> active;
    static std::vector<Keyed> groups;
    Canvas::ActiveCanvases(active);
    size_t n = 0;
    for (Canvas* c : active)
        if (c->sortingCanvas() == c) {
            // Slots from earlier calls are reused along with the storage of their keys. Only the
            // first n belong to this call, so the sort and the copy below must stop there.
            if (n == groups.size()) groups.emplace_back();
            Keyed& k = groups[n++];
            const Scene* s = c->gameObject()->scene();
            k.c = c;
            k.handle = s ? s->handle() : 0;
            k.key.clear();
            // Collects sibling indexes from the object up to its root, then reverses them to read
            // from the root down. Compared element by element, {0, 2} sorts before {0, 2, 1}, and
            // that before {1}, so a parent draws before its descendants and earlier siblings
            // before later ones.
            for (const GameObject* g = c->gameObject(); g; g = g->parentObject())
                k.key.push_back(g->transform()->GetSiblingIndex());
            std::reverse(k.key.begin(), k.key.end());
        }
    // Sorting order decides first, then the scene handle, so that keys are compared only between
    // canvases with the same handle.
    std::stable_sort(groups.begin(), groups.begin() + static_cast<long>(n), [](const Keyed& a, const Keyed& b) {
        if (a.c->sortingOrder() != b.c->sortingOrder()) return a.c->sortingOrder() < b.c->sortingOrder();
        if (a.handle != b.handle) return a.handle < b.handle;
        return a.key < b.key;
    });
    out.clear();
    for (size_t i = 0; i < n; ++i) out.push_back(groups[i].c);
}

CanvasRenderList::Walk CanvasRenderList::Collect(bool updateLayout) {
    Walk walk;
    Collect(walk, updateLayout);
    return walk;
}

void CanvasRenderList::Collect(Walk& walk, bool updateLayout) {
    if (updateLayout) Canvas::ForceUpdateCanvases();
    walk.entries.clear();
    walk.clips.clear();
    static std::vector<Canvas*> sorted;
    SortedCanvases(sorted);
    for (Canvas* c : sorted) {
        GameObject* root = c->gameObject();
        CanvasGroup::State start;
        // Evaluated from the parent, because Visit applies the groups on the canvas object itself.
        // Starting at the root object would count them twice and turn an alpha of 0.5 into 0.25.
        if (GameObject* p = root->parentObject()) start = CanvasGroup::Evaluate(*p);
        // A nested sorting group starts from its parent's placement, brought up to date.
        Rect parentRect;
        Matrix4x4 parentM(1.0f);
        Transform* parent = root->transform()->parent();
        if (auto* prt = RectTransform::From(parent)) {
            // Called for its effect on the parent chain, not for its result; the rectangle and
            // matrix are read after it.
            prt->GetWorldCorners();
            parentRect = prt->rect();
        }
        if (parent) parentM = parent->localToWorldMatrix();
        Walker w{walk, c, root};
        // The clip starts at -1, so masks above a nested sorting canvas do not clip what it draws.
        w.Visit(*root, start, -1, c, parentRect, parent ? &parentM : nullptr);
    }
}

bool CanvasRenderList::ScreenQuad(const Canvas* canvas, const std::array<Vector3, 4>& world,
                                  std::array<Vector2, 4>& out) {
    if (!canvas) return false;
    // On failure, the corners mapped so far stay in the output, so callers should use it only when
    // the result is true.
    for (size_t i = 0; i < 4; ++i)
        if (!canvas->WorldToScreen(world[i], out[i])) return false;
    return true;
}

// The point is inside when it lies on the same side of all four edges, whichever way the corners
// run. For a square from 0 to 10, the point (5, 5) gives four crosses of one sign, while (15, 5)
// gives both signs. A point on an edge gives zero there and counts as inside.
bool CanvasRenderList::QuadContains(const std::array<Vector2, 4>& q, Vector2 p) {
    bool pos = false, neg = false;
    float area = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 a = q[i], b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        area += a.x * b.y - b.x * a.y;
        if (cross > 0.0f) pos = true;
        if (cross < 0.0f) neg = true;
    }
    // With all corners on one spot every cross is zero, so without this test a collapsed quad
    // would contain every point.
    if (area == 0.0f) return false;
    return !(pos && neg);
}

std::vector<UIDrawItem> CanvasRenderList::Gather() {
    const Walk walk = Collect(true);
    std::vector<UIDrawItem> items;
    items.reserve(walk.entries.size());
    for (const Entry& e : walk.entries) {
        if (e.hiddenMaskGraphic) continue;
        // Graphics without a RectTransform stay in the walk but have no area to draw.
        if (!e.hasRect) continue;
        UIDrawItem d;
        d.graphic = e.graphic;
        d.canvas = e.sortingCanvas;
        d.sortingOrder = e.sortingOrder;
        d.screenSpace = e.ownerCanvas && e.ownerCanvas->isScreenSpace();
        d.worldCorners = e.worldCorners;
        d.localRect = e.rect;
        d.localToWorld = e.localToWorld;
        d.color = e.graphic->color() * e.graphic->canvasRendererColor();
        // The group fade touches alpha only, after the graphic's colour and renderer tint are
        // multiplied.
        d.color.a *= e.group.alpha;
        d.material = e.graphic->material();
        d.materialObject = e.graphic->materialObject();
        if (e.graphic->drawnAs() == Graphic::Drawn::Image) {
            const auto* img = static_cast<const Image*>(e.graphic);
            d.kind = UIDrawItem::Kind::Image;
            d.sprite = img->spriteName();
            if (img->sprite()) {
                d.spriteSize = img->sprite()->size;
                d.spriteBorder = img->sprite()->border;
            }
            d.imageType = img->type();
            d.polygon = img->GetFillPolygon();
        } else if (e.graphic->drawnAs() == Graphic::Drawn::Text) {
            const auto* txt = static_cast<const Text*>(e.graphic);
            d.kind = UIDrawItem::Kind::Text;
            // Set before the runs are requested, because they are built for this size.
            d.fontSize = txt->ResolvedFontSize();
            d.runs = txt->RunsAtSize(d.fontSize);
            // Runs carry colours of their own, so tint and fade are multiplied into each of them
            // as well as into the item's colour.
            for (auto& r : d.runs) {
                r.color *= txt->canvasRendererColor();
                r.color.a *= e.group.alpha;
            }
            d.font = txt->font();
            d.alignment = txt->alignment;
            d.horizontalOverflow = txt->horizontalOverflow;
            d.verticalOverflow = txt->verticalOverflow;
            d.lineSpacing = txt->lineSpacing;
        }
        // Goes from the innermost clip outwards and narrows the rectangle at each step: 0 to 100
        // met by 50 to 200 leaves 50 to 100.
        for (int c = e.clip; c >= 0; c = walk.clips[static_cast<size_t>(c)].parent) {
            const Clip& cl = walk.clips[static_cast<size_t>(c)];
            if (!cl.mapped) continue;
            d.clipRect = d.clipped ? d.clipRect.Intersect(cl.bounds) : cl.bounds;
            d.clipped = true;
        }
        items.push_back(std::move(d));
    }
    return items;
}

} // namespace TesselEngine
