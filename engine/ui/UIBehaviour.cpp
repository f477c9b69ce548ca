/*
 * Maps component addresses to UI components in one shared table and reports layout components to
 * the LayoutTracker. Constructors add the entry and the destructor removes it, so From answers
 * with a hash lookup. Enabling or disabling a layout element or controller starts or stops its
 * watching and marks its rectangle for layout.
 */
#include "engine/ui/UIBehaviour.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

namespace {

// Component to UI component, asked for every node of every canvas walk: an open-addressing
// table (linear probing, removal by shifting the run back) keyed by address, a power of two
// in size and at most half full.
class KindTable {
public:
    UIBehaviour* Find(const Component* key) const {
        if (slots_.empty()) return nullptr;
        // Ends because the table is at most half full, so a probe meets an empty slot.
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key) return s.value;
            if (!s.key) return nullptr;
        }
    }
    void Set(const Component* key, UIBehaviour* value) {
        // Grows before the home slot is computed, as a new mask moves it. With 64 slots, the 33rd
        // key triggers it (66 > 64).
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        size_t i = Home(key);
        while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask_;
        if (!slots_[i].key) ++used_;
        slots_[i] = Slot{key, value};
    }
    void Erase(const Component* key) {
        if (slots_.empty()) return;
        size_t i = Home(key);
        while (slots_[i].key != key) {
            if (!slots_[i].key) return;
            i = (i + 1) & mask_;
        }
        // Later entries of the run whose home is not in (i, j] move back into the hole.
        for (size_t j = (i + 1) & mask_; slots_[j].key; j = (j + 1) & mask_) {
            const size_t h = Home(slots_[j].key);
            // With the hole at 3 and an entry at 5, home 4 stays but home 2 moves into 3;
            // otherwise Find would stop at the hole and miss it. The second form handles a run
            // that wraps past the table's end.
            const bool stays = i < j ? (h > i && h <= j) : (h > i || h <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = Slot{};
        --used_;
    }

private:
    struct Slot {
        const Component* key = nullptr;
        UIBehaviour* value = nullptr;
    };
    // The mask keeps just the low bits, which alignment makes alike in many addresses, so the
    // higher bits are mixed in first.
    size_t Home(const Component* key) const {
        auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<size_t>(x) & mask_;
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        // Set counts the entries again while it places them by the new mask.
        used_ = 0;
        for (const Slot& s : old)
            if (s.key) Set(s.key, s.value);
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;
};

KindTable& Table() {
    static KindTable table;
    return table;
}

} // namespace

// The key is the Component base address, the one From receives; under multiple inheritance it may
// differ from other base addresses.
UIBehaviour::UIBehaviour(Kind kind) : kind_(kind) { Table().Set(static_cast<const Component*>(this), this); }

// A copy needs its own entry, while watchSlot_ and layoutDigest_ start from their defaults instead
// of the source's values.
UIBehaviour::UIBehaviour(const UIBehaviour& other) : Behaviour(other), kind_(other.kind_) {
    Table().Set(static_cast<const Component*>(this), this);
}

UIBehaviour::~UIBehaviour() {
    // Derived parts are already destroyed here, so virtual calls on this object reach
    // UIBehaviour's own versions.
    LayoutTracker::Unwatch(*this);
    Table().Erase(static_cast<const Component*>(this));
}

std::uint64_t UIBehaviour::LayoutSignature() const {
    // The two accessors are not const, hence the cast.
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
    // Marked in both directions, since a component that drops out changes the layout as much as
    // one that joins.
    SetLayoutDirty();
}

UIBehaviour* UIBehaviour::From(const Component* c) {
    if (!c) return nullptr;
    return Table().Find(c);
}

} // namespace TesselEngine
