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

std::vector<int> HierarchyKey(const GameObject* g) {
    std::vector<int> key;
    for (; g; g = g->parentObject()) key.push_back(g->transform()->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

struct Walker {
    CanvasRenderList::Walk& out;
    const Canvas* group;
    const GameObject* groupRoot;

    void Visit(GameObject& g, CanvasGroup::State state, int clip, Canvas* owner) {
        if (!g.activeInHierarchy()) return;
        Canvas* ownCanvas = nullptr;
        bool hasCanvas = false, overriding = false;
        Mask* mask = nullptr;
        bool rectMask = false;
        const size_t n = g.componentCount();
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
        if (&g != groupRoot) {
            if (hasCanvas && !ownCanvas) return;  // a disabled canvas hides its tree
            if (overriding) return;               // drawn as a group of its own
        }
        if (ownCanvas) owner = ownCanvas;
        bool maskHasGraphic = false;
        for (size_t i = 0; i < graphicCount; ++i) {
            auto* gr = static_cast<Graphic*>(graphics[i]);
            if (!gr->isActiveAndEnabled()) continue;
            maskHasGraphic = true;
            CanvasRenderList::Entry e;
            e.graphic = gr;
            e.ownerCanvas = owner;
            e.sortingCanvas = group;
            e.sortingOrder = group->sortingOrder();
            e.group = state;
            e.clip = clip;
            e.hiddenMaskGraphic = mask && !mask->showMaskGraphic;
            out.entries.push_back(e);
        }
        if ((mask && maskHasGraphic) || rectMask) {
            if (auto* rt = RectTransform::From(g.transform())) {
                CanvasRenderList::Clip cl;
                cl.parent = clip;
                cl.mapped = CanvasRenderList::ScreenQuad(owner, rt->GetWorldCorners(), cl.quad);
                if (cl.mapped) {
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
        Transform* t = g.transform();
        for (int i = 0; i < t->childCount(); ++i) Visit(*t->GetChild(i)->gameObject(), state, clip, owner);
    }
};

} // namespace

std::vector<Canvas*> CanvasRenderList::SortedCanvases() {
    struct Keyed {
        Canvas* c;
        int handle;
        std::vector<int> key;
    };
    std::vector<Keyed> groups;
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c->sortingCanvas() == c) {
            const Scene* s = c->gameObject()->scene();
            groups.push_back({c, s ? s->handle() : 0, HierarchyKey(c->gameObject())});
        }
    std::stable_sort(groups.begin(), groups.end(), [](const Keyed& a, const Keyed& b) {
        if (a.c->sortingOrder() != b.c->sortingOrder()) return a.c->sortingOrder() < b.c->sortingOrder();
        if (a.handle != b.handle) return a.handle < b.handle;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (auto& k : groups) out.push_back(k.c);
    return out;
}

CanvasRenderList::Walk CanvasRenderList::Collect(bool updateLayout) {
    if (updateLayout) Canvas::ForceUpdateCanvases();
    Walk walk;
    for (Canvas* c : SortedCanvases()) {
        GameObject* root = c->gameObject();
        CanvasGroup::State start;
        if (GameObject* p = root->parentObject()) start = CanvasGroup::Evaluate(*p);
        Walker w{walk, c, root};
        w.Visit(*root, start, -1, c);
    }
    return walk;
}

bool CanvasRenderList::ScreenQuad(const Canvas* canvas, const std::array<Vector3, 4>& world,
                                  std::array<Vector2, 4>& out) {
    if (!canvas) return false;
    for (size_t i = 0; i < 4; ++i)
        if (!canvas->WorldToScreen(world[i], out[i])) return false;
    return true;
}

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
    if (area == 0.0f) return false;
    return !(pos && neg);
}

std::vector<UIDrawItem> CanvasRenderList::Gather() {
    const Walk walk = Collect(true);
    std::vector<UIDrawItem> items;
    items.reserve(walk.entries.size());
    for (const Entry& e : walk.entries) {
        if (e.hiddenMaskGraphic) continue;
        auto* rt = e.graphic->rectTransform();
        if (!rt) continue;
        UIDrawItem d;
        d.graphic = e.graphic;
        d.canvas = e.sortingCanvas;
        d.sortingOrder = e.sortingOrder;
        d.screenSpace = e.ownerCanvas && e.ownerCanvas->isScreenSpace();
        d.worldCorners = rt->GetWorldCorners();
        d.localRect = rt->rect();
        d.localToWorld = rt->localToWorldMatrix();
        d.color = e.graphic->color() * e.graphic->canvasRendererColor();
        d.color.a *= e.group.alpha;
        d.material = e.graphic->material();
        d.materialObject = e.graphic->materialObject();
        if (auto* img = dynamic_cast<const Image*>(e.graphic)) {
            d.kind = UIDrawItem::Kind::Image;
            d.sprite = img->spriteName();
            if (img->sprite()) {
                d.spriteSize = img->sprite()->size;
                d.spriteBorder = img->sprite()->border;
            }
            d.imageType = img->type();
            d.polygon = img->GetFillPolygon();
        } else if (auto* txt = dynamic_cast<const Text*>(e.graphic)) {
            d.kind = UIDrawItem::Kind::Text;
            d.fontSize = txt->ResolvedFontSize();
            d.runs = txt->RunsAtSize(d.fontSize);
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
