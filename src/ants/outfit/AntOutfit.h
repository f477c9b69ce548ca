#pragma once
// The models a worker ant wears and holds, attached to the bones of its rig: the outfit of a
// hired ant's level, the basket with the clod, wood or stone it carries, the head tool, the
// hand tool of each dig skill (with the drill's own animation), the clod, wood or stone in its
// hands, and the run effect. The worker-ant machine calls these operations; it keeps the flags
// they imply (the tool in hand, the load in the basket) and passes in the skill of the tool in
// hand. Attached models live as long as the ant and are destroyed with it.
#include <string>

#include "ants/outfit/AntOutfitPaths.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animation;
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class AntOutfit : public TesselEngine::Behaviour {
public:
    using AntType = Data::AntType;
    using AntSkillType = Data::AntSkillType;

    // Bone and object paths below the ant's root.
    static constexpr const char* kAnkleL = "antAll_anim/Group/Main/DeformationSystem/Root_M/Hip_L/Knee_L/Ankle_L";
    static constexpr const char* kAnkleR = "antAll_anim/Group/Main/DeformationSystem/Root_M/Hip_R/Knee_R/Ankle_R";
    static constexpr const char* kHeadM = "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M/Head_M";
    static constexpr const char* kWristL =
        "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_L/Elbow_L/Wrist_L";
    static constexpr const char* kWristR =
        "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_R/Elbow_R/Wrist_R";
    static constexpr const char* kChestM = "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M";
    static constexpr const char* kHandClod = "antAll_anim/Stone/2";
    static constexpr const char* kHandWood = "antAll_anim/Stone/3";
    static constexpr const char* kHandStone = "antAll_anim/Stone/4";
    static constexpr const char* kRunEffect = "AntRunEffect";
    // Below the basket.
    static constexpr const char* kBasketClod = "Stone/2";
    static constexpr const char* kBasketWood = "Stone/3";
    static constexpr const char* kBasketStone = "Stone/4";

    TesselEngine::ObjectRef<TesselEngine::Transform> Ankle_L, Ankle_R, Head_M, Wrist_L, Wrist_R, Chest_M;
    TesselEngine::ObjectRef<TesselEngine::GameObject> tukuaiGo, mukuaiGo, stoneGo;
    TesselEngine::ObjectRef<TesselEngine::GameObject> WorkTools_BL, WorkTools_Body, WorkTools_Foot_L, WorkTools_Foot_R,
        WorkTools_GJ, WorkTools_Hand_L, WorkTools_Hand_R, WorkTools_Head;
    TesselEngine::ObjectRef<TesselEngine::GameObject> tukuaiGo_anim, mukuaiGo_anim, stoneGo_anim;
    TesselEngine::ObjectRef<TesselEngine::Animation> zhuantouAnim;
    TesselEngine::ObjectRef<TesselEngine::GameObject> _runEffectGo;

    // The kind and level that choose the templates (a hired ant's level; 0 for visitors).
    void InitOutfit(AntType antType, int antLv);
    AntType antType() const { return antType_; }
    int antLv() const { return antLv_; }

    // Finds the bones, the models in the hands and the run effect, and hides those (done when
    // the object wakes; safe to call again).
    void WakeUp();
    // The outfit of a hired ant of level 2 or more.
    void LoadSuit();
    // True: makes sure basket and head tool exist and shows the head tool. False: hides the
    // basket and what is in it. `curAntSkillType` is the skill of the tool in hand.
    void LoadBeiLou(bool isvisiable, AntSkillType curAntSkillType);
    // Puts the tools of a skill in place (the plain skill puts the hand tool away). Returns
    // whether the ant now holds a skill tool (the machine's `_isEqualTools`).
    bool LoadWorkTools(AntSkillType skillType, AntSkillType curAntSkillType);
    // The clod, wood or stone in the basket for a skill, or none; the machine sets its
    // `_isHaveStone` to `isVisiable` after it.
    void SetStoneVisiable(bool isVisiable, AntSkillType antSkillType);
    // The same for the models in the hands.
    void SetAnimStoneTypeVisiable(bool isVisiable, AntSkillType antSkillType);
    // Starts (chisel skill) or stops the drill's animation.
    void PlayWorkToolsAnim(bool isPlay, AntSkillType antSkillType);
    void SetRunEffectVisiable(bool visible);
    bool IsRunEffectVisiable() const;

protected:
    void Awake() override { WakeUp(); }
    void OnDestroy() override;

private:
    TesselEngine::GameObject* Attach(const AntToolTemplate& tool, TesselEngine::Transform* bone);
    TesselEngine::Transform* BoneOf(AntToolBone bone) const;
    static void Show(const TesselEngine::ObjectRef<TesselEngine::GameObject>& go, bool visible);
    static void Discard(TesselEngine::ObjectRef<TesselEngine::GameObject>& go);
    static void SetModels(TesselEngine::ObjectRef<TesselEngine::GameObject>* clod,
                          TesselEngine::ObjectRef<TesselEngine::GameObject>* wood,
                          TesselEngine::ObjectRef<TesselEngine::GameObject>* stone, bool isVisiable,
                          AntSkillType antSkillType);

    AntType antType_ = AntType::Normal;
    int antLv_ = 1;
    bool woken_ = false;
};

}  // namespace Nq::Game
