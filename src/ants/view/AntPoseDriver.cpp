#include "ants/view/AntPoseDriver.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/SameBits.h"
#include "engine/loop/Time.h"
#include "engine/render/Drawing.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace Nq::Game {

using TesselEngine::Math3D;
using TesselEngine::SameBits;
using TesselEngine::Quaternion;
using TesselEngine::Transform;
using TesselEngine::Vector3;

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

Quaternion RotZ(float degrees) {
    return Math3D::AngleAxis(degrees, Vector3(0, 0, 1));
}

// The mirror image across the plane x = 0 of a node and everything below it: its placement is
// mirrored and its x scale turns negative, which mirrors its children and flips its sprites.
void MirrorLocal(Transform& t) {
    Vector3 p = t.localPosition();
    p.x = -p.x;
    t.SetLocalPosition(p);
    const Quaternion q = t.localRotation();
    t.SetLocalRotation(Quaternion(q.w, q.x, -q.y, -q.z));
    Vector3 s = t.localScale();
    s.x = -s.x;
    t.SetLocalScale(s);
}

float ZAngle(const Quaternion& q) {
    const Vector3 r = q * Vector3(1, 0, 0);
    return std::atan2(r.y, r.x) * kRadToDeg;
}

}  // namespace

void AntPoseDriver::ReadProperties(const nlohmann::json& props) {
    Behaviour::ReadProperties(props);
    if (!props.is_object()) return;
    if (auto it = props.find("model"); it != props.end() && it->is_string()) modelPath_ = it->get<std::string>();
    if (auto it = props.find("extraRoots"); it != props.end() && it->is_array())
        for (auto& e : *it)
            if (e.is_string()) extraRootPaths_.push_back(e.get<std::string>());
    if (auto it = props.find("motions"); it != props.end() && it->is_object())
        for (auto& [state, m] : it->items()) {
            const AntMotion motion = m.is_string() ? AntPoseMotion::FromName(m.get<std::string>()) : AntMotion::None;
            if (motion == AntMotion::None)
                TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Warning,
                                               "AntPoseDriver: state {0} names no known motion", state);
            motions_[state] = motion;
        }
    if (auto it = props.find("followers"); it != props.end() && it->is_array())
        for (auto& f : *it) {
            if (!f.is_object()) continue;
            Follower fo;
            fo.nodePath = f.value("node", "");
            fo.boneName = f.value("bone", "");
            if (auto o = f.find("offset"); o != f.end() && o->is_array() && o->size() == 3 && (*o)[0].is_number())
                fo.offset = Vector3((*o)[0].get<float>(), (*o)[1].get<float>(), (*o)[2].get<float>());
            if (!fo.nodePath.empty() && !fo.boneName.empty()) followers_.push_back(std::move(fo));
        }
    if (auto it = props.find("variants"); it != props.end() && it->is_object()) {
        variantParameter_ = it->value("parameter", "");
        if (auto n = it->find("nodes"); n != it->end() && n->is_object())
            for (auto& [key, path] : n->items())
                if (path.is_string()) {
                    try {
                        variantNodes_[std::stoi(key)] = path.get<std::string>();
                    } catch (const std::exception&) {
                    }
                }
    }
    if (auto it = props.find("maxTilt"); it != props.end() && it->is_number()) maxTilt_ = it->get<float>();
    if (auto it = props.find("blendTime"); it != props.end() && it->is_number())
        blendTime_ = std::max(0.0f, it->get<float>());
}

void AntPoseDriver::Awake() {
    Bind();
}

void AntPoseDriver::Bind() {
    if (bound_ || !gameObject()) return;
    bound_ = true;
    Transform* root = transform();
    Transform* model = root->Find(modelPath_);
    model_ = model;
    modelAsBound_ = model;
    for (auto& p : extraRootPaths_)
        if (Transform* t = root->Find(p)) extraRoots_.emplace_back(t);
    if (!model) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "AntPoseDriver on {0}: no model {1}", name(),
                                       modelPath_);
        return;
    }
    TesselEngine::Animator* anim = model->gameObject()->GetComponent<TesselEngine::Animator>();
    if (!anim) anim = model->gameObject()->GetComponentInChildren<TesselEngine::Animator>(true);
    animator_ = anim;
    std::vector<Transform*> rigNodes;
    for (size_t i = 0; i < static_cast<size_t>(AntBone::Count); ++i) {
        Transform* b = model->Find(AntPoseMotion::BonePath(static_cast<AntBone>(i)));
        bones_[i] = b;
        bonesAsBound_[i] = b;
        if (b) {
            rest_[i] = Rest{b->localPosition(), ZAngle(b->localRotation())};
            rigNodes.push_back(b);
        }
    }
    for (auto& f : followers_) {
        f.node = root->Find(f.nodePath);
        f.nodeAsBound = f.node.get();
        if (Transform* n = f.nodeAsBound) rigNodes.push_back(n);
        for (size_t i = 0; i < static_cast<size_t>(AntBone::Count); ++i) {
            const std::string_view path = AntPoseMotion::BonePath(static_cast<AntBone>(i));
            const size_t slash = path.rfind('/');
            if (path.substr(slash + 1) == f.boneName) f.bone = bones_[i].get();
        }
        f.boneAsBound = f.bone.get();
    }
    // The posed nodes and the nodes that hold them are walked through; everything hanging
    // from them is mirrored as a whole.
    for (Transform* n : rigNodes)
        for (Transform* t = n; t && t != root; t = t->parent())
            structural_.insert(t);
}

Transform* AntPoseDriver::Bone(AntBone bone) const {
    const size_t i = static_cast<size_t>(bone);
    return i < static_cast<size_t>(AntBone::Count) ? bones_[i].get() : nullptr;
}

AntMotion AntPoseDriver::MotionOfState(const std::string& stateName) const {
    auto it = motions_.find(stateName);
    return it != motions_.end() ? it->second : AntMotion::None;
}

void AntPoseDriver::LateUpdate() {
    // Nothing draws the rig: only the outfit shown follows the animator.
    if (!TesselEngine::Drawing::On()) {
        Bind();
        ApplyVariants();
        return;
    }
    Apply(TesselEngine::Time::deltaTime());
}

void AntPoseDriver::Apply(float dt) {
    Bind();
    Transform* model = treeAsWalked_ != 0 && transform()->treeStamp() == treeAsWalked_ ? modelAsBound_ : model_.get();
    if (!model) return;
    // The object's rotation, asked once: the facing and the upright nodes below it follow it.
    const Quaternion rootRotation = transform()->rotation();
    UpdateFacing(rootRotation * Vector3(0, 0, 1));
    TurnInWorld(model, RotZ(static_cast<float>(facing_) * tilt_), rootRotation, modelTurned_);
    extraRootsTurned_.resize(extraRoots_.size());
    for (size_t i = 0; i < extraRoots_.size(); ++i)
        if (Transform* t = extraRoots_[i].get()) TurnInWorld(t, Math3D::Identity(), rootRotation, extraRootsTurned_[i]);

    AntMotion motion = AntMotion::None;
    float phase = 0.0f;
    if (TesselEngine::Animator* anim = animator_.get()) {
        std::string state = anim->currentStateName();
        phase = anim->GetCurrentAnimatorStateInfo().normalizedTime;
        if (state != stateName_) {
            stateMotion_ = MotionOfState(state);
            stateName_ = std::move(state);
            blendFrom_ = pose_;
            blendLeft_ = blendTime_;
        }
        motion = stateMotion_;
    }
    motion_ = motion;
    phase_ = std::isfinite(phase) && phase > 0.0f ? phase - std::floor(phase) : 0.0f;
    AntPose target = AntPoseMotion::Evaluate(motion, phase_);
    if (blendLeft_ > 0.0f && blendTime_ > 0.0f) {
        blendLeft_ = std::max(0.0f, blendLeft_ - (std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f));
        target = AntPose::Lerp(blendFrom_, target, 1.0f - blendLeft_ / blendTime_);
    }
    pose_ = target;
    const bool asWalked = RigAsWalked();
    PoseBones(pose_, asWalked);
    PlaceFollowers(asWalked);
    MirrorAllLoose(model, asWalked);
    ApplyVariants();
    // Forget nodes that are gone, so a new node at a reused address starts unmirrored.
    if (marks_.size() > 256) std::erase_if(marks_, [](const auto& kv) { return !kv.second.watch.Alive(); });
}

void AntPoseDriver::TurnInWorld(Transform* t, const Quaternion& q, const Quaternion& rootRotation, Turned& was) {
    if (t->parent() != transform()) {
        t->SetRotation(q);
        return;
    }
    // What SetRotation asks of the node's local rotation, with the parent's rotation known.
    const Quaternion asked = glm::inverse(rootRotation) * q;
    if (SameBits(asked, was.asked) && SameBits(t->localRotation(), was.rotation)) return;
    t->SetLocalRotation(asked);
    was.asked = asked;
    was.rotation = t->localRotation();
}

void AntPoseDriver::UpdateFacing(const Vector3& f) {
    const float planar = std::sqrt(f.x * f.x + f.y * f.y);
    // Facing the camera or away from it keeps the last side.
    if (std::abs(f.x) > 0.15f) facing_ = f.x >= 0.0f ? 1 : -1;
    tilt_ = planar > 0.3f ? std::clamp(std::atan2(f.y, std::abs(f.x)) * kRadToDeg, -maxTilt_, maxTilt_) : 0.0f;
}

void AntPoseDriver::PoseBones(const AntPose& pose, bool asWalked) {
    const float side = static_cast<float>(facing_);
    for (size_t i = 0; i < static_cast<size_t>(AntBone::Count); ++i) {
        Transform* b = asWalked && boneWalked_[i] ? bonesAsBound_[i] : bones_[i].get();
        if (!b) continue;
        Vector3 p = rest_[i].position;
        if (static_cast<AntBone>(i) == AntBone::Root) p.y += pose.rootRise;
        p.x *= side;
        // Only values that differ, to the bit, are set: most bones of a motion hold still.
        if (!SameBits(b->localPosition(), p)) b->SetLocalPosition(p);
        const float angle = side * (rest_[i].angle + pose.angle[i]);
        Turned& was = turned_[i];
        if (SameBits(was.angle, angle) && SameBits(b->localRotation(), was.rotation)) continue;
        b->SetLocalRotation(RotZ(angle));
        was.angle = angle;
        was.rotation = b->localRotation();
    }
}

void AntPoseDriver::PlaceFollowers(bool asWalked) {
    for (auto& f : followers_) {
        const bool known = asWalked && f.walked;
        Transform* node = known ? f.nodeAsBound : f.node.get();
        Transform* bone = known ? f.boneAsBound : f.bone.get();
        if (!node || !bone) continue;
        Vector3 off = f.offset;
        off.x *= static_cast<float>(facing_);
        // Where the node hangs from the bone's line of parents, its place and turn are those of
        // the bone's offset through the nodes between: no need to go through the world and back.
        Transform* const up = node->parent();
        Vector3 p = off;
        Quaternion q = Math3D::Identity();
        Transform* t = bone;
        for (; t && t != up; t = t->parent()) {
            p = t->localPosition() + t->localRotation() * (t->localScale() * p);
            q = t->localRotation() * q;
        }
        if (!t) {
            node->SetPosition(bone->TransformPoint(off));
            node->SetRotation(bone->rotation());
            continue;
        }
        if (!SameBits(node->localPosition(), p)) node->SetLocalPosition(p);
        const Quaternion r = glm::normalize(q);
        if (!SameBits(node->localRotation(), r)) node->SetLocalRotation(r);
    }
}

bool AntPoseDriver::IsStructural(const Transform* t) const {
    return structural_.count(t) > 0;
}

bool AntPoseDriver::RigAsWalked() {
    if (walked_.empty()) {
        treeAsWalked_ = 0;
        return false;
    }
    const std::uint64_t tree = transform()->treeStamp();
    if (treeAsWalked_ != 0 && tree == treeAsWalked_) return true;
    treeAsWalked_ = 0;
    // No child came or went anywhere under the roots: every walked node is as it was, and none
    // of them needs reading. Otherwise the nodes walked through are asked one by one (the
    // change may lie under a loose node, which the walk does not go into).
    bool treesAsSeen = true;
    for (const WalkedNode& w : walked_) {
        if (!w.isRoot) continue;
        if (w.root.get() != w.node) return false;
        treesAsSeen = treesAsSeen && w.node->treeStamp() == w.treeStamp;
    }
    if (!treesAsSeen) {
        for (const WalkedNode& w : walked_)
            if (w.node->childrenStamp() != w.childrenStamp) return false;
        for (WalkedNode& w : walked_)
            if (w.isRoot) w.treeStamp = w.node->treeStamp();
    }
    // Only where the walk's roots all hang below this object does its own stamp vouch for them.
    if (std::all_of(walked_.begin(), walked_.end(),
                    [&](const WalkedNode& w) { return !w.isRoot || w.node->IsChildOf(transform()); }))
        treeAsWalked_ = tree;
    return true;
}

void AntPoseDriver::MirrorAllLoose(Transform* model, bool asWalked) {
    // Every loose node was mirrored to the facing of the last walk; with the same facing and
    // no child come or gone under the nodes walked through, a walk would change nothing.
    if (asWalked && walkedFacing_ == facing_) return;
    walked_.clear();
    walkedFacing_ = facing_;
    MirrorLoose(model, true);
    for (auto& r : extraRoots_)
        if (Transform* t = r.get()) MirrorLoose(t, true);
    NoteWalkedNodes();
}

void AntPoseDriver::NoteWalkedNodes() {
    auto walked = [this](const Transform* t) {
        return t && std::any_of(walked_.begin(), walked_.end(), [t](const WalkedNode& w) { return w.node == t; });
    };
    for (size_t i = 0; i < static_cast<size_t>(AntBone::Count); ++i)
        boneWalked_[i] = bones_[i].get() == bonesAsBound_[i] && walked(bonesAsBound_[i]);
    for (auto& f : followers_)
        f.walked = f.node.get() == f.nodeAsBound && f.bone.get() == f.boneAsBound && walked(f.nodeAsBound) &&
                   walked(f.boneAsBound);
}

void AntPoseDriver::MirrorLoose(Transform* t, bool root) {
    if (!t) return;
    walked_.push_back(
        WalkedNode{root ? TesselEngine::ObjectRef<Transform>(t) : nullptr, t, t->childrenStamp(), t->treeStamp(), root});
    const bool want = facing_ < 0;
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (IsStructural(c)) {
            MirrorLoose(c, false);
            continue;
        }
        auto it = marks_.find(c);
        if (it == marks_.end() || !it->second.watch.Alive())
            it = marks_.insert_or_assign(c, MirrorMark{c->Watch(), false}).first;
        if (it->second.mirrored != want) {
            MirrorLocal(*c);
            it->second.mirrored = want;
        }
    }
}

void AntPoseDriver::ApplyVariants() {
    TesselEngine::Animator* anim = animator_.get();
    if (variantParameter_.empty() || variantNodes_.empty() || !anim || !anim->HasParameter(variantParameter_)) return;
    const int value = anim->GetInteger(variantParameter_);
    if (value == lastVariant_) return;
    lastVariant_ = value;
    for (auto& [key, path] : variantNodes_)
        if (Transform* t = transform()->Find(path)) t->gameObject()->SetActive(key == value);
}

}  // namespace Nq::Game
