/*
 * Builds a pose from a motion and a phase with pure arithmetic and no stored state, so equal
 * inputs give equal poses and calls may come in any order. Evaluate reduces the phase to its
 * fraction, then fills a zeroed pose in the branch of the motion: cyclic movement comes from Wave,
 * one-off gestures from Keys, and held angles are constants. Lerp mixes two such poses. The name
 * and path lookups are switches over the enums, so a new motion or bone has to be entered there as
 * well as in the enum.
 */
#include "ants/view/AntPoseMotion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Nq::Game {

namespace {

constexpr float kTau = 6.2831853f;

using Key = std::pair<float, float>;  // phase, value

// Smooth steps between keys; before the first and after the last key the end values hold.
float Keys(float p, std::initializer_list<Key> keys) {
    // Points into the caller's key list, which lives until the call ends. Keys must be listed in
    // rising phase, since the first key at or beyond p closes the span used.
    const Key* prev = nullptr;
    for (const Key& k : keys) {
        if (p <= k.first) {
            if (!prev) return k.second;
            const float span = k.first - prev->first;
            float t = span > 0.0f ? (p - prev->first) / span : 1.0f;
            // Smoothstep: the speed is zero at both keys, so a limb comes to rest at each one. For
            // keys {0, 0} and {0.3, -50}, p = 0.075 gives t = 0.25, eased to 0.156, so about -7.8
            // rather than the linear -12.5.
            t = t * t * (3.0f - 2.0f * t);
            return prev->second + (k.second - prev->second) * t;
        }
        prev = &k;
    }
    // Reached when p is past the last key, as in PickUp, where the body tracks end at 0.75 and
    // stay at 0 from there on. An empty list gives 0.
    return prev ? prev->second : 0.0f;
}

// Both cycles and shift count whole turns, not radians: a shift of 0.25 makes the sine a cosine.
// Keep cycles a whole number, or the value jumps where the phase wraps from 1 to 0.
float Wave(float p, float cycles = 1.0f, float shift = 0.0f) {
    return std::sin(kTau * (p * cycles + shift));
}

using B = AntBone;

}  // namespace

// Angles are mixed as plain numbers, not along the shorter way round: halfway from 200 to 0 is
// 100, so a raised arm comes down in front of the body. Values of t outside 0..1 give one of the
// end poses.
AntPose AntPose::Lerp(const AntPose& a, const AntPose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    AntPose r;
    for (size_t i = 0; i < r.angle.size(); ++i) r.angle[i] = a.angle[i] + (b.angle[i] - a.angle[i]) * t;
    r.rootRise = a.rootRise + (b.rootRise - a.rootRise) * t;
    return r;
}

AntMotion AntPoseMotion::FromName(std::string_view name) {
    // Counts from 1 because None is also the answer for an unknown name. The loop relies on the
    // enum values being consecutive with Rest last; a motion added after Rest would not be found.
    // The match is exact, including case.
    for (int i = 1; i <= static_cast<int>(AntMotion::Rest); ++i)
        if (NameOf(static_cast<AntMotion>(i)) == name) return static_cast<AntMotion>(i);
    return AntMotion::None;
}

std::string_view AntPoseMotion::NameOf(AntMotion motion) {
    switch (motion) {
        case AntMotion::None: return "None";
        case AntMotion::Idle: return "Idle";
        case AntMotion::Walk: return "Walk";
        case AntMotion::Swing: return "Swing";
        case AntMotion::Saw: return "Saw";
        case AntMotion::Drill: return "Drill";
        case AntMotion::PickUp: return "PickUp";
        case AntMotion::Reach: return "Reach";
        case AntMotion::Wave: return "Wave";
        case AntMotion::Drop: return "Drop";
        case AntMotion::Collect: return "Collect";
        case AntMotion::Sweep: return "Sweep";
        case AntMotion::Shout: return "Shout";
        case AntMotion::Rest: return "Rest";
    }
    // Catches values outside the enum. Each returned view refers to a string literal, so it stays
    // valid for the whole run.
    return "None";
}

// Each path extends that of its parent bone. Neck, head and both arms hang below Chest_M, so a
// chest turn carries them along, while the hips hang from Root_M and the legs stay put.
std::string_view AntPoseMotion::BonePath(AntBone bone) {
    switch (bone) {
        case B::Root: return "Group/Main/DeformationSystem/Root_M";
        case B::Spine: return "Group/Main/DeformationSystem/Root_M/Spine1_M";
        case B::Chest: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M";
        case B::Neck: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M";
        case B::Head: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M/Head_M";
        case B::HipL: return "Group/Main/DeformationSystem/Root_M/Hip_L";
        case B::KneeL: return "Group/Main/DeformationSystem/Root_M/Hip_L/Knee_L";
        case B::AnkleL: return "Group/Main/DeformationSystem/Root_M/Hip_L/Knee_L/Ankle_L";
        case B::HipR: return "Group/Main/DeformationSystem/Root_M/Hip_R";
        case B::KneeR: return "Group/Main/DeformationSystem/Root_M/Hip_R/Knee_R";
        case B::AnkleR: return "Group/Main/DeformationSystem/Root_M/Hip_R/Knee_R/Ankle_R";
        case B::ShoulderL: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_L";
        case B::ElbowL: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_L/Elbow_L";
        case B::WristL: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_L/Elbow_L/Wrist_L";
        case B::ShoulderR: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_R";
        case B::ElbowR: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_R/Elbow_R";
        case B::WristR: return "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_R/Elbow_R/Wrist_R";
        case B::Count: break;
    }
    return "";
}

// The sign reads differently for parts that point up: counter-clockwise swings a hanging limb
// forward but tips the trunk or head back. So a negative chest angle leans forward, and a negative
// knee angle folds the shin backward.
AntPose AntPoseMotion::Evaluate(AntMotion motion, float phase) {
    // 2.25 becomes 0.25, and exactly 1.0 becomes 0, so keys at 1.0 are approached but not reached.
    // NaN and infinity count as 0, which keeps them out of the bone angles.
    const float p = std::isfinite(phase) && phase > 0.0f ? phase - std::floor(phase) : 0.0f;
    // Starts with every angle at 0, so a bone that a motion leaves out stays in its rest pose.
    AntPose o;
    switch (motion) {
        case AntMotion::None:
            break;
        case AntMotion::Idle: {
            const float s = Wave(p);
            o.rootRise = 0.006f * s;
            o[B::Chest] = 1.5f * s;
            o[B::Head] = -2.5f * s;
            o[B::ShoulderR] = 8.0f + 3.0f * s;
            o[B::ShoulderL] = -6.0f + 3.0f * s;
            o[B::ElbowR] = 18.0f;
            o[B::ElbowL] = 14.0f;
            break;
        }
        case AntMotion::Walk: {
            // c leads s by a quarter cycle and has the sign of the right hip's speed: it is
            // positive while that leg swings forward. Only the swinging leg bends its knee. At p =
            // 0 the right knee is at -45 and the left is straight; at p = 0.25 both are straight
            // with the hips at 30 and -30.
            const float s = Wave(p), c = Wave(p, 1.0f, 0.25f);
            o[B::HipR] = 30.0f * s;
            o[B::HipL] = -30.0f * s;
            o[B::KneeR] = -45.0f * std::max(0.0f, c);
            o[B::KneeL] = -45.0f * std::max(0.0f, -c);
            o[B::AnkleR] = 10.0f * std::max(0.0f, c);
            o[B::AnkleL] = 10.0f * std::max(0.0f, -c);
            // The absolute value gives two rises per cycle, highest as the legs pass each other
            // and zero when they are furthest apart.
            o.rootRise = 0.022f * std::abs(c);
            // Arms swing against the leg of the same side, and each elbow bends further, up to 35,
            // while its arm is forward.
            o[B::ShoulderR] = -28.0f * s;
            o[B::ShoulderL] = 28.0f * s;
            o[B::ElbowR] = 25.0f + 10.0f * std::max(0.0f, -s);
            o[B::ElbowL] = 25.0f + 10.0f * std::max(0.0f, s);
            o[B::Chest] = -6.0f;
            o[B::Head] = 4.0f + 2.0f * c;
            break;
        }
        case AntMotion::Swing: {
            // The tracks share this key so that arms, trunk and knees arrive together at the
            // strike. It must stay between 0.5 and 0.82 to keep the keys in order. The arm takes
            // half the play to rise to 200, then falls to 35 within 0.18.
            const float k = kSwingStrike;
            o[B::ShoulderR] = Keys(p, {{0.0f, -15.0f}, {0.5f, 200.0f}, {k, 35.0f}, {0.82f, 15.0f}, {1.0f, -15.0f}});
            o[B::ElbowR] = Keys(p, {{0.0f, 20.0f}, {0.5f, 40.0f}, {k, 0.0f}, {0.82f, 10.0f}, {1.0f, 20.0f}});
            // The left arm is derived from the right, so the right has to be set first: 200 gives
            // 172 at the top, 35 gives 23.5 at the strike.
            o[B::ShoulderL] = o[B::ShoulderR] * 0.9f - 8.0f;
            o[B::ElbowL] = o[B::ElbowR] + 8.0f;
            o[B::Chest] = Keys(p, {{0.0f, -5.0f}, {0.5f, 12.0f}, {k, -24.0f}, {0.82f, -16.0f}, {1.0f, -5.0f}});
            // Turns the head back against the trunk to keep the face up: a chest at -24 gives 9.6.
            o[B::Head] = -0.4f * o[B::Chest];
            o[B::HipR] = Keys(p, {{0.0f, 8.0f}, {k, 22.0f}, {1.0f, 8.0f}});
            o[B::KneeR] = Keys(p, {{0.0f, -8.0f}, {k, -28.0f}, {1.0f, -8.0f}});
            o[B::HipL] = -10.0f;
            o[B::KneeL] = Keys(p, {{0.0f, -4.0f}, {k, -14.0f}, {1.0f, -4.0f}});
            o.rootRise = Keys(p, {{0.0f, 0.0f}, {0.5f, 0.01f}, {k, -0.025f}, {1.0f, 0.0f}});
            break;
        }
        case AntMotion::Saw: {
            // Two strokes per play. Shoulder and elbow move oppositely: at u = 1 they are 77 and
            // 12, the arm pushed out, and at u = -1 they are 33 and 88, the arm drawn in.
            const float u = Wave(p, 2.0f);
            o[B::ShoulderR] = 55.0f + 22.0f * u;
            o[B::ElbowR] = 50.0f - 38.0f * u;
            o[B::ShoulderL] = 40.0f;
            o[B::ElbowL] = 55.0f;
            o[B::Chest] = -12.0f + 4.0f * u;
            o[B::Head] = 6.0f;
            o[B::HipR] = 12.0f;
            o[B::KneeR] = -16.0f;
            o[B::HipL] = -8.0f;
            break;
        }
        case AntMotion::Drill: {
            o[B::ShoulderR] = 38.0f;
            o[B::ElbowR] = 42.0f;
            o[B::ShoulderL] = 50.0f;
            o[B::ElbowL] = 30.0f;
            // Chest and head shake at the same rate but 0.3 of a cycle apart, and the hip at 12
            // cycles, so the parts do not move as one block.
            o[B::Chest] = -16.0f + 1.8f * Wave(p, 8.0f);
            o[B::Head] = 8.0f + 3.0f * Wave(p, 8.0f, 0.3f);
            o.rootRise = 0.006f * Wave(p, 12.0f);
            o[B::HipR] = 14.0f;
            o[B::KneeR] = -18.0f;
            o[B::HipL] = -6.0f;
            o[B::KneeL] = -10.0f;
            break;
        }
        case AntMotion::PickUp: {
            // The body goes down by 0.3, stays bent until 0.5 while the elbows fold from 10 to 85,
            // and is upright at 0.75. The arms carry on over the shoulder until 0.86 and then come
            // down.
            o[B::Chest] = Keys(p, {{0.0f, 0.0f}, {0.3f, -50.0f}, {0.5f, -48.0f}, {0.75f, 0.0f}});
            o[B::Head] = Keys(p, {{0.0f, 0.0f}, {0.3f, 20.0f}, {0.5f, 20.0f}, {0.75f, 0.0f}});
            o[B::HipR] = Keys(p, {{0.0f, 0.0f}, {0.3f, 30.0f}, {0.5f, 30.0f}, {0.75f, 0.0f}});
            o[B::HipL] = Keys(p, {{0.0f, 0.0f}, {0.3f, 20.0f}, {0.5f, 20.0f}, {0.75f, 0.0f}});
            o[B::KneeR] = Keys(p, {{0.0f, 0.0f}, {0.3f, -55.0f}, {0.5f, -55.0f}, {0.75f, 0.0f}});
            o[B::KneeL] = Keys(p, {{0.0f, 0.0f}, {0.3f, -45.0f}, {0.5f, -45.0f}, {0.75f, 0.0f}});
            o.rootRise = Keys(p, {{0.0f, 0.0f}, {0.3f, -0.07f}, {0.5f, -0.07f}, {0.75f, 0.0f}});
            o[B::ShoulderR] =
                Keys(p, {{0.0f, 10.0f}, {0.3f, 55.0f}, {0.5f, 45.0f}, {0.72f, 175.0f}, {0.86f, 195.0f}, {1.0f, 15.0f}});
            o[B::ElbowR] = Keys(p, {{0.0f, 10.0f}, {0.3f, 10.0f}, {0.5f, 85.0f}, {0.72f, 60.0f}, {1.0f, 10.0f}});
            o[B::ShoulderL] = o[B::ShoulderR] - 10.0f;
            o[B::ElbowL] = o[B::ElbowR];
            break;
        }
        case AntMotion::Reach: {
            // Ends at 40 rather than at the starting 10, so the arm finishes held out in front.
            o[B::ShoulderR] = Keys(p, {{0.0f, 10.0f}, {0.45f, 205.0f}, {0.6f, 205.0f}, {1.0f, 40.0f}});
            o[B::ElbowR] = Keys(p, {{0.0f, 10.0f}, {0.45f, 70.0f}, {0.6f, 70.0f}, {1.0f, 25.0f}});
            o[B::Head] = Keys(p, {{0.0f, 0.0f}, {0.45f, -12.0f}, {0.6f, -12.0f}, {1.0f, 0.0f}});
            o[B::Chest] = Keys(p, {{0.0f, 0.0f}, {0.45f, 6.0f}, {1.0f, 0.0f}});
            o[B::ShoulderL] = -5.0f;
            o[B::ElbowL] = 15.0f;
            break;
        }
        case AntMotion::Wave: {
            o[B::ShoulderR] = 160.0f;
            o[B::ElbowR] = 25.0f + 28.0f * Wave(p, 2.0f);
            o[B::ShoulderL] = -8.0f;
            o[B::ElbowL] = 15.0f;
            o[B::Head] = 6.0f * Wave(p);
            // The absolute value of two cycles makes four small hops per play.
            o.rootRise = 0.018f * std::abs(Wave(p, 2.0f));
            break;
        }
        case AntMotion::Drop: {
            o[B::Chest] = Keys(p, {{0.0f, 0.0f}, {0.5f, -28.0f}, {1.0f, 0.0f}});
            // The negative middle key takes the arms behind the body while the trunk leans
            // forward.
            o[B::ShoulderR] = Keys(p, {{0.0f, 10.0f}, {0.5f, -45.0f}, {1.0f, 10.0f}});
            o[B::ShoulderL] = o[B::ShoulderR] + 5.0f;
            o[B::ElbowR] = 10.0f;
            o[B::ElbowL] = 10.0f;
            break;
        }
        case AntMotion::Collect: {
            const float s = Wave(p, 3.0f);
            o[B::ShoulderR] = 130.0f + 14.0f * s;
            o[B::ElbowR] = 30.0f;
            o[B::ShoulderL] = 20.0f;
            o[B::ElbowL] = 30.0f;
            o[B::Chest] = 3.0f * s;
            o[B::Head] = 8.0f;
            o.rootRise = 0.012f * std::abs(s);
            break;
        }
        case AntMotion::Sweep: {
            const float u = Wave(p, 2.0f);
            // Both arms share u and the same swing of 30, so they stay 13 degrees apart, as if on
            // one handle.
            o[B::ShoulderR] = 35.0f + 30.0f * u;
            o[B::ElbowR] = 15.0f;
            o[B::ShoulderL] = 22.0f + 30.0f * u;
            o[B::ElbowL] = 30.0f;
            o[B::Chest] = -18.0f + 4.0f * u;
            o[B::Head] = 10.0f;
            o[B::HipR] = 10.0f;
            o[B::KneeR] = -15.0f;
            break;
        }
        case AntMotion::Shout: {
            const float u = Wave(p, 2.0f);
            o[B::ShoulderR] = 100.0f;
            o[B::ElbowR] = 85.0f;
            o[B::ShoulderL] = 30.0f + 25.0f * u;
            o[B::ElbowL] = 40.0f;
            o[B::Chest] = 8.0f + 4.0f * u;
            o[B::Head] = 10.0f + 4.0f * u;
            o.rootRise = 0.02f * std::abs(u);
            break;
        }
        case AntMotion::Rest: {
            const float s = Wave(p);
            // Hip and knee on each side cancel out (85 and -85, 80 and -80), so thighs lie nearly
            // level and shins hang straight down. The lowered root brings the body down to sit;
            // change these values together.
            o[B::HipR] = 85.0f;
            o[B::HipL] = 80.0f;
            o[B::KneeR] = -85.0f;
            o[B::KneeL] = -80.0f;
            o.rootRise = -0.15f;
            o[B::Chest] = -10.0f + 2.0f * s;
            o[B::Head] = -18.0f + 3.0f * s;
            o[B::ShoulderR] = 25.0f;
            o[B::ShoulderL] = 20.0f;
            o[B::ElbowR] = 45.0f;
            o[B::ElbowL] = 45.0f;
            break;
        }
    }
    return o;
}

}  // namespace Nq::Game
