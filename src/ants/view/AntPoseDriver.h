#pragma once
// Moves an ant's drawn rig from its animator state: each animator state plays a motion of
// AntPoseMotion over the length of its clip (the walk bobs and swings the legs, a dig swings
// the tool), with a short blend when the state changes. It also keeps the drawing upright in
// the view plane: the actor's object turns in 3-D to face its way (paths, lines), while the
// rig faces left or right by its forward direction, tilted along slopes. Facing left mirrors
// the rig: bones are posed mirrored, and every other node hanging from the rig (sprites,
// attached tools and outfits) is mirrored as a whole - placement mirrored, x scale negative -
// once when the facing changes or when it first appears.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ants/view/AntPoseMotion.h"
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LifeToken.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animator;
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class AntPoseDriver : public TesselEngine::Behaviour {
public:
    // +1 facing right (+x), -1 facing left.
    int facing() const { return facing_; }
    // Degrees the rig is tilted (nose up positive), before mirroring.
    float tilt() const { return tilt_; }
    AntMotion motion() const { return motion_; }
    float phase() const { return phase_; }
    TesselEngine::Animator* animator() const { return animator_.get(); }
    TesselEngine::Transform* Bone(AntBone bone) const;
    // The motion an animator state plays (None for states the template does not name).
    AntMotion MotionOfState(const std::string& stateName) const;

    // Poses the rig for the current animator state, `dt` seconds after the last call (the
    // engine calls it every LateUpdate; tests call it directly).
    void Apply(float dt);

    // {"model": "antAll_anim", "extraRoots": ["AntRunEffect"], "motions": {"<state>": "<motion>"},
    //  "followers": [{"node": "antAll_anim/Stone", "bone": "Wrist_R", "offset": [x, y, z]}],
    //  "variants": {"parameter": "WaiterAntType", "nodes": {"1": "<path>", ...}},
    //  "maxTilt": degrees, "blendTime": seconds}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Rest {
        TesselEngine::Vector3 position{0.0f};
        float angle = 0.0f;
    };
    struct Follower {
        std::string nodePath;
        std::string boneName;
        TesselEngine::Vector3 offset{0.0f};
        TesselEngine::ObjectRef<TesselEngine::Transform> node;
        TesselEngine::ObjectRef<TesselEngine::Transform> bone;
        // As bound; followed only while the rig is as walked and the walk went through both.
        TesselEngine::Transform* nodeAsBound = nullptr;
        TesselEngine::Transform* boneAsBound = nullptr;
        bool walked = false;
    };
    struct MirrorMark {
        TesselEngine::LifeWatch watch;
        bool mirrored = false;
    };
    // A node the last mirror walk went through, with its children as they were then. The
    // walk lists a node after the node it hangs from, so while each node listed before it
    // still has the same children, it is still there: only the walk's roots are looked up.
    struct WalkedNode {
        TesselEngine::ObjectRef<TesselEngine::Transform> root;  // the walk's roots only
        TesselEngine::Transform* node = nullptr;
        std::uint64_t childrenStamp = 0;
        std::uint64_t treeStamp = 0;  // roots: their whole subtree's, as last seen as walked
        bool isRoot = false;
    };

    void Bind();
    // From the actor's forward direction.
    void UpdateFacing(const TesselEngine::Vector3& forward);
    struct Turned;
    // Turns a node hanging from this object to a rotation in the world, given this object's
    // rotation; the node is not set again while that gives what it holds.
    void TurnInWorld(TesselEngine::Transform* t, const TesselEngine::Quaternion& q,
                     const TesselEngine::Quaternion& rootRotation, Turned& was);
    void PoseBones(const AntPose& pose, bool asWalked);
    void PlaceFollowers(bool asWalked);
    // Mirrors what hangs loose below the model and the extra roots, when the facing or the
    // nodes below the rig changed since the last walk.
    void MirrorAllLoose(TesselEngine::Transform* model, bool asWalked);
    void MirrorLoose(TesselEngine::Transform* t, bool root);
    // Whether every node of the last walk is still there with the same children.
    bool RigAsWalked();
    // Which bones and followers the last walk went through.
    void NoteWalkedNodes();
    void ApplyVariants();
    bool IsStructural(const TesselEngine::Transform* t) const;

    std::string modelPath_ = "antAll_anim";
    std::vector<std::string> extraRootPaths_;
    std::map<std::string, AntMotion, std::less<>> motions_;
    std::vector<Follower> followers_;
    std::string variantParameter_;
    std::map<int, std::string> variantNodes_;
    float maxTilt_ = 35.0f;
    float blendTime_ = 0.12f;

    bool bound_ = false;
    TesselEngine::ObjectRef<TesselEngine::Transform> model_;
    TesselEngine::Transform* modelAsBound_ = nullptr;
    // This object's tree stamp when the rig was last found as walked (0: not yet). While it
    // holds, no child came or went anywhere below: the model and the walk's roots, all below
    // this object, are still there, and their handles need not be asked.
    std::uint64_t treeAsWalked_ = 0;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Transform>> extraRoots_;
    TesselEngine::ObjectRef<TesselEngine::Animator> animator_;
    TesselEngine::ObjectRef<TesselEngine::Transform> bones_[static_cast<size_t>(AntBone::Count)];
    // The bones as bound, and whether the last walk went through each (see WalkedNode): a
    // bone walked through is followed without its handle while the rig is as walked.
    TesselEngine::Transform* bonesAsBound_[static_cast<size_t>(AntBone::Count)] = {};
    bool boneWalked_[static_cast<size_t>(AntBone::Count)] = {};
    Rest rest_[static_cast<size_t>(AntBone::Count)];
    // The angle each bone was last turned to and the rotation that gave it, so a bone whose
    // angle holds is not set again (nor its transform marked as moved).
    struct Turned {
        float angle = 0.0f;
        TesselEngine::Quaternion asked{0.0f, 0.0f, 0.0f, 0.0f};     // the local rotation asked for
        TesselEngine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};  // what it gave (none yet)
    };
    Turned turned_[static_cast<size_t>(AntBone::Count)];
    Turned modelTurned_;
    std::vector<Turned> extraRootsTurned_;  // one for each of extraRoots_
    std::unordered_map<const TesselEngine::Transform*, MirrorMark> marks_;
    // Posed nodes and their ancestors below the root (plain pointers: children of this
    // object, compared only, never followed once gone).
    std::unordered_set<const TesselEngine::Transform*> structural_;
    std::vector<WalkedNode> walked_;
    int walkedFacing_ = 0;  // the facing of the last mirror walk (0: none yet)

    int facing_ = 1;
    float tilt_ = 0.0f;
    AntMotion motion_ = AntMotion::None;
    std::string stateName_;
    AntMotion stateMotion_ = AntMotion::None;  // the motion of stateName_
    float phase_ = 0.0f;
    AntPose pose_;
    AntPose blendFrom_;
    float blendLeft_ = 0.0f;
    int lastVariant_ = -1;
};

}  // namespace Nq::Game
