#pragma once
// Layer bits for cameras' culling and for ray and trigger filters. 32 layers; each may carry a
// name from one global table (project settings: set at start-up, before templates are read).
// Layer 2, "Ignore Raycast", is left out of the default ray mask.
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace TesselEngine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // The mask of one layer; empty for an index outside 0..31.
    static constexpr LayerMask Layer(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
    }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;

    // Index of a named layer, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer, "" when it has none or the index is out of range.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer (an empty name clears it). False for an index outside 0..31.
    static bool SetLayerName(int layer, std::string name);
    // Back to the built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void ResetLayerNames();

    // A mask from a template value: a number (the bits), a layer name, or a list of layer
    // names and numbers of layers. `ok` turns false on anything else (the result is then
    // what could be read).
    static LayerMask FromJson(const nlohmann::json& j, bool* ok = nullptr);
    // A layer index from a template value: a number 0..31 or a layer name; -1 when neither.
    static int LayerFromJson(const nlohmann::json& j);
};

}  // namespace TesselEngine
