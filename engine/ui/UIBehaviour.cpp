#include "engine/ui/UIBehaviour.h"

#include <unordered_map>

#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

namespace {

std::unordered_map<const Component*, UIBehaviour*>& Table() {
    static std::unordered_map<const Component*, UIBehaviour*> table;
    return table;
}

} // namespace

UIBehaviour::UIBehaviour(Kind kind) : kind_(kind) { Table()[static_cast<const Component*>(this)] = this; }

UIBehaviour::UIBehaviour(const UIBehaviour& other) : Behaviour(other), kind_(other.kind_) {
    Table()[static_cast<const Component*>(this)] = this;
}

UIBehaviour::~UIBehaviour() {
    LayoutTracker::Unwatch(*this);
    Table().erase(static_cast<const Component*>(this));
}

std::uint64_t UIBehaviour::LayoutSignature() const {
    auto* self = const_cast<UIBehaviour*>(this);
    return self->layoutElement() || self->layoutController() ? kUntracked : 0;
}

void UIBehaviour::SetLayoutDirty() {
    if (auto* rt = RectTransform::From(transform())) LayoutTracker::MarkElement(*rt);
}

void UIBehaviour::OnEnableStateChanged(bool enabled) {
    Behaviour::OnEnableStateChanged(enabled);
    if (!layoutElement() && !layoutController()) return;
    if (enabled)
        LayoutTracker::Watch(*this);
    else
        LayoutTracker::Unwatch(*this);
    SetLayoutDirty();
}

UIBehaviour* UIBehaviour::From(const Component* c) {
    if (!c) return nullptr;
    auto& t = Table();
    auto it = t.find(c);
    return it == t.end() ? nullptr : it->second;
}

} // namespace TesselEngine
