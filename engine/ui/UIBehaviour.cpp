#include "engine/ui/UIBehaviour.h"

#include <unordered_map>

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

UIBehaviour::~UIBehaviour() { Table().erase(static_cast<const Component*>(this)); }

UIBehaviour* UIBehaviour::From(const Component* c) {
    if (!c) return nullptr;
    auto& t = Table();
    auto it = t.find(c);
    return it == t.end() ? nullptr : it->second;
}

} // namespace TesselEngine
