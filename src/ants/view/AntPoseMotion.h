#pragma once
// The poses of the ant rig as plain functions of a motion and its phase: how far each bone
// turns from its rest pose (degrees about the view axis, counter-clockwise, for an ant facing
// +x) and how far the hip rises. A limb at 0 hangs straight down; a positive angle swings it
// forward. The motion's phase runs 0..1 over one play of its animation clip, so the clip
// lengths of the ant template time both the rules and the picture.
#include <array>
#include <string_view>

namespace Nq::Game {

enum class AntMotion {
    None,
    Idle,
    Walk,
    Swing,    // dig earth: a pick or shovel over the head and down
    Saw,      // saw wood: strokes back and forth
    Drill,    // chisel stone: the drill held down, the body shaking
    PickUp,   // bend down, lift the load over the shoulder into the basket
    Reach,    // take a tool from behind the back
    Wave,
    Drop,
    Collect,  // hold the money bag up and shake it
    Sweep,
    Shout,    // the speaker at the mouth
    Rest,     // sit and doze
};

enum class AntBone {
    Root,
    Spine,
    Chest,
    Neck,
    Head,
    HipL,
    KneeL,
    AnkleL,
    HipR,
    KneeR,
    AnkleR,
    ShoulderL,
    ElbowL,
    WristL,
    ShoulderR,
    ElbowR,
    WristR,
    Count
};

struct AntPose {
    std::array<float, static_cast<size_t>(AntBone::Count)> angle{};  // degrees from rest
    float rootRise = 0.0f;                                            // world units

    float& operator[](AntBone b) { return angle[static_cast<size_t>(b)]; }
    float operator[](AntBone b) const { return angle[static_cast<size_t>(b)]; }
    static AntPose Lerp(const AntPose& a, const AntPose& b, float t);
};

class AntPoseMotion {
public:
    // The motion of that name ("Swing"), None when unknown.
    static AntMotion FromName(std::string_view name);
    static std::string_view NameOf(AntMotion motion);
    // Path of a bone below the model object ("Group/Main/DeformationSystem/Root_M/...").
    static std::string_view BonePath(AntBone bone);
    // The pose at `phase` (its fraction is used; negative counts as 0).
    static AntPose Evaluate(AntMotion motion, float phase);
    // Phase of the strike of the pick in the Swing motion (when the tool meets the stone).
    static constexpr float kSwingStrike = 0.68f;
};

}  // namespace Nq::Game
