#pragma once
// Whether anything draws this process's frames: true unless a headless run turns it off. With
// it off, behaviours that only serve the picture skip that work (drawn rigs are not posed,
// buttons not tinted, a resting mouse's hovering not followed); what the game computes stays
// the same.
namespace TesselEngine {

class Drawing {
public:
    static bool On() { return on_; }
    static void Set(bool on) { on_ = on; }

private:
    static inline bool on_ = true;
};

}  // namespace TesselEngine
