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
    cull_.emplace_back();
    CullBox& box = cullBoxes_.emplace_back();
    box.kept = r.KeepsLocalBounds();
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

const std::vector<WorldRegistry::CullRun>& WorldRegistry::CullRunsOf(std::uint64_t view) const {
    static const std::vector<CullRun> kNone;
    for (const RunSet& s : runSets_)
        if (s.view == view) return s.runs;
    return kNone;
}

void WorldRegistry::KeepCullRuns(std::uint64_t view, std::vector<CullRun>& runs) {
    auto it = std::find_if(runSets_.begin(), runSets_.end(), [&](const RunSet& s) { return s.view == view; });
    if (it == runSets_.end()) {
        constexpr size_t kSets = 8;
        if (runSets_.size() >= kSets) {
            // The oldest set's storage is taken over by the new one.
            std::rotate(runSets_.begin(), runSets_.begin() + 1, runSets_.end());
            it = runSets_.end() - 1;
        } else {
            it = runSets_.emplace(runSets_.end());
        }
        it->view = view;
    } else if (it + 1 != runSets_.end()) {
        std::rotate(it, it + 1, runSets_.end());
        it = runSets_.end() - 1;
    }
    it->runs.swap(runs);
    runs.clear();
}

void WorldRegistry::ForgetCullEntry(const Renderer& r) {
    const int slot = r.slot_;
    if (slot < 0 || static_cast<size_t>(slot) >= renderers_.size() || renderers_[static_cast<size_t>(slot)] != &r)
        return;
    cull_[static_cast<size_t>(slot)].epoch = 0;
    const auto s = static_cast<std::uint32_t>(slot);
    for (RunSet& set : runSets_) {
        // The one run that can hold the slot: the last that begins at or before it.
        auto after = std::upper_bound(set.runs.begin(), set.runs.end(), s,
                                      [](std::uint32_t v, const CullRun& run) { return v < run.begin; });
        if (after != set.runs.begin() && s < (after - 1)->end) set.runs.erase(after - 1);
    }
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
    cullBoxes_[static_cast<size_t>(slot)] = cullBoxes_.back();
    cullBoxes_.pop_back();
    // Another renderer now sits in the slot: no run is trusted until a pass finds them again.
    for (RunSet& set : runSets_) set.runs.clear();
    r.slot_ = -1;
    DropIfEmpty();
}

void WorldRegistry::DropIfEmpty() {
    if (cameras_.empty() && renderers_.empty()) registries().Drop(engine_);  // may free `this`: last statement
}

}  // namespace TesselEngine
