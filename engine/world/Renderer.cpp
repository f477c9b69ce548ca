/*
 * Holds a renderer's materials and sorting values, caches its world box, and lists it with the
 * engine's WorldRegistry while it is enabled. Shared materials are replaced by own instances the
 * first time material() or materials() asks for them. bounds() reuses its box by comparing change
 * stamps, while LocalBoundsChanged makes the registry forget what it kept for culling.
 */
#include "engine/world/Renderer.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/WorldRegistry.h"

namespace TesselEngine {
namespace {

std::shared_ptr<Material> readMaterial(const nlohmann::json& j) {
    if (j.is_string()) {
        auto m = Material::Load(j.get<std::string>());
        if (!m) throw std::invalid_argument("material '" + j.get<std::string>() + "' could not be loaded");
        return m;
    }
    if (j.is_object()) {
        auto m = Material::FromJson(j, "inline");
        if (!m) throw std::invalid_argument("an inline material is not valid");
        return m;
    }
    throw std::invalid_argument("a material must be an asset path or an object");
}

}  // namespace

// The registration fields are not copied, so the copy is unlisted until its own OnEnable.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), materials_(other.materials_),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_),
      boundsKnown_(false) {
    // A copy shares the same materials; own instances are copied so edits stay apart.
    for (auto& m : materials_)
        if (m && m->isInstance()) m = std::make_shared<Material>(*m);
}

Renderer::~Renderer() = default;

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
}

// The pointer belongs to materials_ and may dangle once the first material is replaced. An empty
// slot is filled first, so the result is not null.
Material* Renderer::material() {
    if (materials_.empty() || !materials_[0]) SetSharedMaterial(std::make_shared<Material>("Default"));
    if (!materials_[0]->isInstance()) materials_[0] = materials_[0]->MakeInstance();
    return materials_[0].get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (auto& m : materials_) {
        if (!m) m = std::make_shared<Material>("Default");
        if (!m->isInstance()) m = m->MakeInstance();
        out.push_back(m.get());
    }
    return out;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    if (!t) return localBounds();
    return BoundsGivenChain(*t, t->newestChangeStamp());
}

// The cached box holds while the local box is equal and nothing up the chain is newer than the
// stamp: a box stored at epoch 40 survives a newest change of 40, but not one of 41.
Bounds Renderer::BoundsGivenChain(const Transform& t, std::uint64_t newestUpChain) const {
    const Bounds local = localBounds();
    // Cameras ask every renderer every frame; most of them (stone chunks) never move.
    if (boundsKnown_ && local.center == boundsFrom_.center && local.extents == boundsFrom_.extents &&
        newestUpChain <= boundsStamp_)
        return worldBounds_;
    worldBounds_ = Bounds::Transformed(local, t.localToWorldMatrix());
    boundsFrom_ = local;
    boundsStamp_ = Transform::changeEpoch();
    boundsKnown_ = true;
    return worldBounds_;
}

void Renderer::ReadProperties(const nlohmann::json& p) {
    JsonProps::Read(p, "sortingLayer", sortingLayer_);
    JsonProps::Read(p, "sortingOrder", sortingOrder_);
    if (const auto* m = JsonProps::Find(p, "material")) SetSharedMaterial(readMaterial(*m));
    // Read after "material", so the list wins when both are given. It is built aside first, so a
    // bad entry throws before the list replaces anything.
    if (const auto* list = JsonProps::Find(p, "materials")) {
        if (!list->is_array()) JsonProps::Bad("materials", "an array");
        std::vector<std::shared_ptr<Material>> v;
        for (const auto& e : *list) v.push_back(readMaterial(e));
        materials_ = std::move(v);
    }
}

void Renderer::OnEnable() {
    Engine* e = engine();
    if (!e) return;
    // Remembered so that OnDisable leaves the same engine's registry it joined.
    registeredWith_ = e;
    WorldRegistry::Obtain(*e).AddRenderer(*this);
}

void Renderer::LocalBoundsChanged() {
    if (WorldRegistry* reg = registeredWith_ ? WorldRegistry::Of(registeredWith_) : nullptr) reg->ForgetCullEntry(*this);
}

// A new parent can move the world box though the local one stays the same.
void Renderer::OnTransformParentChanged() {
    LocalBoundsChanged();
}

void Renderer::OnDisable() {
    if (!registeredWith_) return;
    if (WorldRegistry* reg = WorldRegistry::Of(registeredWith_)) reg->RemoveRenderer(*this);
    registeredWith_ = nullptr;
}

}  // namespace TesselEngine
