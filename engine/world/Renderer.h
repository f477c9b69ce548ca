#pragma once
// Base of the components that draw something in the world. While active and enabled a
// renderer is listed for the cameras (Camera::GatherDrawItems); the window backend draws what
// they gather. Materials are shared until `material()`/`materials()` ask for the renderer's own
// copies, which from then on replace the shared ones on this renderer only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/world/Bounds.h"
#include "engine/world/Material.h"

namespace TesselEngine {

class Engine;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // --- materials ---
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    // This renderer's own copy of the first material (a new "Default" one when it has none).
    Material* material();
    // Own copies of all materials.
    std::vector<Material*> materials();

    // Cameras draw by sorting layer (its place in the drawing order, lower first), then by
    // sorting order within the layer, then far to near, then in enable order; the same rule
    // for every kind of renderer (sprites, shapes, world texts).
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The drawn box in the object's local space, and in the world. The world box is kept
    // until the local box or a transform up the parent chain changes.
    virtual Bounds localBounds() const { return Bounds(Vector3(0.0f), Vector3(0.0f)); }
    Bounds bounds() const;

    // Enable order among the renderers of the engine (for stable sorting).
    std::uint64_t drawSerial() const { return serial_; }

    // {"sortingLayer", "sortingOrder", "material": "Folder/Name" or {material}, "materials": [...]}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Renderers whose local box changes only through their own setters say so here and call
    // LocalBoundsChanged from them; the cameras may then pass over them unread while nothing
    // moved. The others are read every time.
    virtual bool KeepsLocalBounds() const { return false; }
    void LocalBoundsChanged();

private:
    friend class WorldRegistry;
    friend class Camera;
    // bounds() for a caller that knows the newest change stamp up this renderer's transform
    // chain (cameras walk siblings, which share their parent's).
    Bounds BoundsGivenChain(const Transform& t, std::uint64_t newestUpChain) const;

    std::vector<std::shared_ptr<Material>> materials_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    mutable Bounds worldBounds_, boundsFrom_;
    mutable std::uint64_t boundsStamp_ = 0;
    mutable bool boundsKnown_ = false;
    Engine* registeredWith_ = nullptr;
    int slot_ = -1;
    std::uint64_t serial_ = 0;
};

}  // namespace TesselEngine
