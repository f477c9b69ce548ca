#pragma once
// What changed in the UI layout since the last canvas update, so that an update lays out only
// that and a frame in which nothing changed does no layout at all.
//
// Changes come in two ways:
// - marks: a RectTransform whose size, anchors, pivot, parent or activation changes marks
//   itself (its subtree is brought up to date); a rectangle that only moved marks its parent
//   when a layout group places it; components that change a layout input through a setter
//   (Image::SetSprite) or SetLayoutDirty mark their object;
// - comparison: layout components (texts, layout elements, groups, fitters) report a digest
//   of their settings (UIBehaviour::LayoutSignature), so assigning their public fields needs
//   no marking by hand; a group's digest covers its children (which, in what order, active,
//   moved). Root canvases are compared by screen size, scale factor and render mode.
//
// Update() turns each mark into a layout root: the mark itself, or the highest ancestor
// reached through parents that hold a layout group (as a group sizes its children from
// theirs). Each root's subtree gets one layout pass (LayoutRebuilder) and its rectangles are
// synced with their parents. Marks made while that runs are the layout's own and are dropped.
// Layout components the engine does not know (custom controllers or elements, subclasses
// that keep other state) report no digest and are laid out at every update; they can
// override LayoutSignature to join the tracking. Main thread only.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace TesselEngine {

class Engine;
class RectTransform;
class Transform;
class UIBehaviour;

class LayoutTracker {
public:
    // A digest of settings, mixed eight bytes at a time.
    struct Digest {
        std::uint64_t value = 1469598103934665603ull;
        void Word(std::uint64_t w) {
            value = (value ^ w) * 0x9E3779B97F4A7C15ull;
            value ^= value >> 29;
        }
        void Bytes(const void* data, size_t n) {
            const auto* p = static_cast<const unsigned char*>(data);
            for (; n >= 8; n -= 8, p += 8) {
                std::uint64_t w;
                std::memcpy(&w, p, 8);
                Word(w);
            }
            std::uint64_t w = 0;
            std::memcpy(&w, p, n);
            Word(w ^ (static_cast<std::uint64_t>(n) << 56));
        }
        template <typename T>
        void Add(const T& v) {
            Bytes(&v, sizeof(T));
        }
        void Add(std::string_view s) {
            Add(s.size());
            Bytes(s.data(), s.size());
        }
    };

    // What the last Update did, and totals since ResetStats.
    struct Stats {
        long long updates = 0;       // calls of Update
        long long cleanUpdates = 0;  // of which found nothing to do
        long long roots = 0;         // subtrees laid out
        long long lastRoots = 0;     // subtrees laid out by the last update
    };

    // The size, anchors, pivot, parent or activation of `rect` changed.
    static void MarkGeometry(RectTransform& rect);
    // Only its position changed.
    static void MarkPosition(RectTransform& rect);
    // A layout input or setting of a component on `rect`'s object changed.
    static void MarkElement(RectTransform& rect);
    // `rect` is going away.
    static void Forget(RectTransform& rect);
    // Layout components are compared while enabled.
    static void Watch(UIBehaviour& component);
    static void Unwatch(UIBehaviour& component);

    // Lays out what changed under the active canvases of the current engine.
    static void Update();
    // Lays out and syncs `root`'s subtree now, as an update would.
    static void RebuildNow(RectTransform& root);
    // True while Update lays out (its own changes mark nothing).
    static bool updating() { return updating_; }

    static const Stats& stats() { return stats_; }
    // The roots the last update laid out (for tests; valid until the next update).
    static const std::vector<const RectTransform*>& lastLaidOut() { return lastLaidOut_; }
    static void ResetStats();

private:
    static void Enqueue(RectTransform& rect, std::uint8_t kind);
    static void Snapshot(const Engine* engine);
    static void SnapshotTree(Transform& node);
    static RectTransform* RootFor(RectTransform& rect, std::uint8_t kind);

    static bool updating_;
    static Stats stats_;
    static std::vector<const RectTransform*> lastLaidOut_;
};

}  // namespace TesselEngine
