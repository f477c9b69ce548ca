#include "engine/world/WorldRegistry.h"

#include <algorithm>
#include <cstring>

#include "engine/world/Camera.h"
#include "engine/loop/EngineLocal.h"
#include "engine/world/Renderer.h"

namespace TesselEngine {
namespace {

EngineLocal<WorldRegistry>& registries() {
    static EngineLocal<WorldRegistry> r;
    return r;
}

}  // namespace

WorldRegistry* WorldRegistry::Of(const Engine* engine) {
    return registries().Find(engine).get();
}

WorldRegistry& WorldRegistry::Obtain(Engine& engine) {
    return registries().Obtain(engine);
}

void WorldRegistry::AddCamera(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void WorldRegistry::RemoveCamera(Camera& c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end());
    DropIfEmpty();
}

void WorldRegistry::AddRenderer(Renderer& r) {
    if (r.slot_ >= 0) return;
    r.slot_ = static_cast<int>(renderers_.size());
    r.serial_ = nextSerial_++;
    renderers_.push_back(&r);
    CullEntry e;
    e.kept = r.KeepsLocalBounds();
    cull_.push_back(e);
}

std::uint64_t WorldRegistry::ViewKey(const ViewNumbers& numbers) {
    for (const auto& [seen, key] : views_)
        if (std::memcmp(&seen, &numbers, sizeof numbers) == 0) return key;
    // A few views are kept (one for each camera that looks, as a rule); an older one asked
    // again gets a new key, which only means its boxes are tested again.
    constexpr size_t kViews = 8;
    if (views_.size() >= kViews) views_.erase(views_.begin());
    views_.emplace_back(numbers, nextViewKey_);
    return nextViewKey_++;
}

void WorldRegistry::ForgetCullEntry(const Renderer& r) {
    const int slot = r.slot_;
    if (slot >= 0 && static_cast<size_t>(slot) < renderers_.size() && renderers_[static_cast<size_t>(slot)] == &r)
        cull_[static_cast<size_t>(slot)].epoch = 0;
}

void WorldRegistry::RemoveRenderer(Renderer& r) {
    const int slot = r.slot_;
    if (slot < 0 || static_cast<size_t>(slot) >= renderers_.size() || renderers_[static_cast<size_t>(slot)] != &r)
        return;
    Renderer* last = renderers_.back();
    renderers_[static_cast<size_t>(slot)] = last;
    last->slot_ = slot;
    renderers_.pop_back();
    cull_[static_cast<size_t>(slot)] = cull_.back();
    cull_.pop_back();
    r.slot_ = -1;
    DropIfEmpty();
}

void WorldRegistry::DropIfEmpty() {
    if (cameras_.empty() && renderers_.empty()) registries().Drop(engine_);  // may free `this`: last statement
}

}  // namespace TesselEngine
