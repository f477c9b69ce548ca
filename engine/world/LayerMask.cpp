/*
 * Translates between layer names, indices and bit masks through one name table shared by the whole
 * process. The mask builders turn names into indices first and then into bits, so a mask keeps the
 * bits it was built with even if a layer is renamed later.
 */
#include "engine/world/LayerMask.h"

#include <array>
#include <nlohmann/json.hpp>

namespace TesselEngine {
namespace {

using Names = std::array<std::string, LayerMask::kLayerCount>;

Names builtInNames() {
    Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

Names& names() {
    // Built on first use, so the table is ready even when called during static initialisation of
    // another source file.
    static Names n = builtInNames();
    return n;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them, layer 3 with the built-in names.
    if (name.empty()) return -1;
    const Names& n = names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> list) {
    LayerMask m;
    // An unknown name gives -1, for which Layer returns an empty mask.
    for (std::string_view s : list) m = m | Layer(NameToLayer(s));
    return m;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetLayerNames() {
    names() = builtInNames();
}

int LayerMask::LayerFromJson(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        return v >= 0 && v < kLayerCount ? static_cast<int>(v) : -1;
    }
    if (j.is_string()) return NameToLayer(j.get<std::string>());
    return -1;
}

LayerMask LayerMask::FromJson(const nlohmann::json& j, bool* ok) {
    bool good = true;
    LayerMask m;
    if (j.is_number_integer()) {
        // The range covers both signed and unsigned spellings of 32 bits: -5 becomes 0xFFFFFFFB,
        // every layer except 2.
        const long long v = j.get<long long>();
        // -1 (all bits) is the usual way to write "everything".
        if (v >= -2147483648LL && v <= 0xFFFFFFFFLL)
            m = LayerMask(static_cast<std::uint32_t>(v));
        else
            good = false;
    } else if (j.is_string()) {
        const int l = NameToLayer(j.get<std::string>());
        good = l >= 0;
        m = Layer(l);
    } else if (j.is_array()) {
        // Numbers in a list are layer indices, while a bare number is the bits themselves: 5
        // selects layers 0 and 2, but [5] selects layer 5. A bad element clears the flag and the
        // rest are still added.
        for (const auto& e : j) {
            const int l = LayerFromJson(e);
            if (l < 0) good = false;
            m = m | Layer(l);
        }
    } else {
        good = false;
    }
    if (ok) *ok = good;
    return m;
}

}  // namespace TesselEngine
