/*
 * Dresses an ant by attaching tool models to its bones and switching their visibility. The loading
 * methods first call WakeUp, which finds the bones and built-in models once, then ask
 * AntOutfitPaths for templates that fit the ant's type and level. Each attached model is held in a
 * slot that may be empty, and the helpers accept empty slots, so a missing bone or asset leaves
 * out that piece only. The head slot is shared by the basket and the work tools. InitOutfit has to
 * come before loading, and OnDestroy lets go of everything.
 */
#include "ants/outfit/AntOutfit.h"

#include "core/res/ResAsset.h"
#include "core/res/ResManager.h"
#include "engine/anim/Animation.h"
#include "engine/base/Math3D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace Nq::Game {

using TesselEngine::GameObject;
using TesselEngine::ObjectRef;
using TesselEngine::Transform;

// Only stores what later loads use to choose templates; pieces already attached are not exchanged.
void AntOutfit::InitOutfit(AntType antType, int antLv) {
    antType_ = antType;
    antLv_ = antLv;
}

// Runs its search once, but without a game object it returns before setting the flag, so a later
// call can still succeed. Paths that are not found leave their references empty.
void AntOutfit::WakeUp() {
    if (woken_ || !gameObject()) return;
    woken_ = true;
    Transform* root = transform();
    Ankle_L = root->Find(kAnkleL);
    Ankle_R = root->Find(kAnkleR);
    Head_M = root->Find(kHeadM);
    Wrist_L = root->Find(kWristL);
    Wrist_R = root->Find(kWristR);
    Chest_M = root->Find(kChestM);
    auto objectAt = [&](const char* path) -> GameObject* {
        Transform* t = root->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    tukuaiGo_anim = objectAt(kHandClod);
    mukuaiGo_anim = objectAt(kHandWood);
    stoneGo_anim = objectAt(kHandStone);
    _runEffectGo = objectAt(kRunEffect);
    // The hand models and the run effect belong to the ant's own hierarchy, so they are hidden
    // here until something asks for them.
    SetAnimStoneTypeVisiable(false, AntSkillType::AntSkillType_PT);
    Show(_runEffectGo, false);
}

Transform* AntOutfit::BoneOf(AntToolBone bone) const {
    switch (bone) {
        case AntToolBone::Chest_M: return Chest_M.get();
        case AntToolBone::Head_M: return Head_M.get();
        case AntToolBone::Wrist_L: return Wrist_L.get();
        case AntToolBone::Wrist_R: return Wrist_R.get();
        case AntToolBone::Ankle_L: return Ankle_L.get();
        case AntToolBone::Ankle_R: return Ankle_R.get();
    }
    return nullptr;
}

// Gives null when the bone, the asset or its template is missing, and callers store that as an
// empty slot. Position and rotation are cleared only for templates that ask for it; others keep
// the placement they were instantiated with.
GameObject* AntOutfit::Attach(const AntToolTemplate& tool, Transform* bone) {
    if (!bone) return nullptr;
    auto asset = ResManager::Instance()->Load(tool.folder, tool.name, true);
    if (!asset || !asset->AsTemplate()) return nullptr;  // the loader has logged the miss
    GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate(), bone);
    if (go && tool.reset) {
        go->transform()->SetLocalPosition(TesselEngine::Vector3(0.0f));
        go->transform()->SetLocalRotation(TesselEngine::Math3D::Identity());
    }
    return go;
}

// Accepts an empty reference and calls SetActive only on a real change.
void AntOutfit::Show(const ObjectRef<GameObject>& go, bool visible) {
    if (GameObject* g = go.get(); g && g->activeSelf() != visible) g->SetActive(visible);
}

void AntOutfit::Discard(ObjectRef<GameObject>& go) {
    if (GameObject* g = go.get()) {
        // Out of sight at once; the object itself goes at the end of the frame.
        g->SetActive(false);
        TesselEngine::Object::Destroy(g);
    }
    // The slot is emptied at once although the object lives until the end of the frame, so a
    // replacement can be attached in the same call.
    go.reset();
}

void AntOutfit::LoadSuit() {
    WakeUp();
    for (const AntSuitPiece& piece : AntOutfitPaths::Suit(antType_, antLv_)) {
        GameObject* go = Attach(piece.tool, BoneOf(piece.bone));
        switch (piece.bone) {
            case AntToolBone::Chest_M: WorkTools_Body = go; break;
            case AntToolBone::Ankle_L: WorkTools_Foot_L = go; break;
            case AntToolBone::Ankle_R: WorkTools_Foot_R = go; break;
            case AntToolBone::Wrist_L: WorkTools_Hand_L = go; break;
            case AntToolBone::Wrist_R: WorkTools_Hand_R = go; break;
            case AntToolBone::Head_M: break;
        }
    }
}

void AntOutfit::LoadBeiLou(bool isvisiable, AntSkillType curAntSkillType) {
    WakeUp();
    // Hiding covers the basket and the models inside it; the head tool is not touched.
    if (!isvisiable) {
        Show(WorkTools_BL, false);
        SetStoneVisiable(false, AntSkillType::AntSkillType_PT);
        return;
    }
    // The basket is attached only while its slot is empty. If the load fails the slot stays empty,
    // and the next call tries again.
    if (!WorkTools_BL) {
        if (auto basket = AntOutfitPaths::Basket(antType_, antLv_)) {
            WorkTools_BL = Attach(*basket, Chest_M.get());
            if (GameObject* bl = WorkTools_BL.get()) {
                auto objectAt = [&](const char* path) -> GameObject* {
                    Transform* t = bl->transform()->Find(path);
                    return t ? t->gameObject() : nullptr;
                };
                tukuaiGo = objectAt(kBasketClod);
                mukuaiGo = objectAt(kBasketWood);
                stoneGo = objectAt(kBasketStone);
                SetStoneVisiable(false, AntSkillType::AntSkillType_PT);
            }
        }
    }
    // An existing head tool is kept whatever skill it was loaded for, since LoadWorkTools fills
    // the same slot.
    if (!WorkTools_Head)
        if (auto head = AntOutfitPaths::BasketHeadTool(antType_, antLv_, curAntSkillType))
            WorkTools_Head = Attach(*head, Head_M.get());
    Show(WorkTools_Head, true);
}

// Exchanges tools only when the wanted skill differs from the current one; a SuperAnt keeps the
// tools it has through changes of skill. Going from AntSkillType_WT to AntSkillType_WST replaces
// head and hand tool for other ants. The result tells whether the skill is one that uses tools,
// not whether a model was found.
bool AntOutfit::LoadWorkTools(AntSkillType skillType, AntSkillType curAntSkillType) {
    WakeUp();
    if (skillType == AntSkillType::AntSkillType_PT) {
        // The hand tool is hidden but kept, so returning to the same skill shows it again without
        // loading.
        Show(WorkTools_GJ, false);
        return false;
    }
    const bool isSuper = antType_ == AntType::SuperAnt;
    // Head tool.
    if (!((WorkTools_Head && skillType == curAntSkillType) || (isSuper && WorkTools_Head))) {
        Discard(WorkTools_Head);
        if (auto head = AntOutfitPaths::HeadTool(antType_, antLv_, skillType))
            WorkTools_Head = Attach(*head, Head_M.get());
    }
    Show(WorkTools_Head, true);
    // Hand tool.
    if (!(WorkTools_GJ && (skillType == curAntSkillType || isSuper))) {
        Discard(WorkTools_GJ);
        // The animation belongs to the hand tool just discarded, so it must be dropped with it; it
        // is found again only on a tool with a drill.
        zhuantouAnim.reset();
        if (auto hand = AntOutfitPaths::HandTool(antType_, antLv_, skillType)) {
            WorkTools_GJ = Attach(*hand, Wrist_R.get());
            if (GameObject* gj = WorkTools_GJ.get(); gj && AntOutfitPaths::HasDrill(antType_, skillType))
                zhuantouAnim = gj->GetComponentInChildren<TesselEngine::Animation>(true);
        }
    }
    Show(WorkTools_GJ, true);
    return true;
}

// Works for both the basket's and the hand's set of models and shows at most one of the three.
// Hiding takes precedence over the skill: with isVisiable false all three go, even for a skill
// that has no model.
void AntOutfit::SetModels(ObjectRef<GameObject>* clod, ObjectRef<GameObject>* wood, ObjectRef<GameObject>* stone,
                          bool isVisiable, AntSkillType skill) {
    bool c, w, s;
    if (!isVisiable || skill == AntSkillType::AntSkillType_PT) {
        c = w = s = false;
    } else if (skill == AntSkillType::AntSkillType_WT) {
        c = true, w = false, s = false;
    } else if (skill == AntSkillType::AntSkillType_JMT) {
        c = false, w = true, s = false;
    } else if (skill == AntSkillType::AntSkillType_WST) {
        c = false, w = false, s = true;
    } else {
        return;  // no model stands for that skill: leave them as they are
    }
    Show(*clod, c);
    Show(*wood, w);
    Show(*stone, s);
}

void AntOutfit::SetStoneVisiable(bool isVisiable, AntSkillType antSkillType) {
    SetModels(&tukuaiGo, &mukuaiGo, &stoneGo, isVisiable, antSkillType);
}

void AntOutfit::SetAnimStoneTypeVisiable(bool isVisiable, AntSkillType antSkillType) {
    SetModels(&tukuaiGo_anim, &mukuaiGo_anim, &stoneGo_anim, isVisiable, antSkillType);
}

// Starting needs AntSkillType_WST, but stopping works for any skill. The isPlaying checks keep
// repeated calls from starting a running drill again.
void AntOutfit::PlayWorkToolsAnim(bool isPlay, AntSkillType antSkillType) {
    TesselEngine::Animation* drill = zhuantouAnim.get();
    if (!drill) return;
    if (isPlay && antSkillType == AntSkillType::AntSkillType_WST && !drill->isPlaying())
        drill->Play();
    else if (!isPlay && drill->isPlaying())
        drill->Stop();
}

void AntOutfit::SetRunEffectVisiable(bool visible) {
    Show(_runEffectGo, visible);
}

bool AntOutfit::IsRunEffectVisiable() const {
    GameObject* g = _runEffectGo.get();
    // Reads the effect's own active flag, so it can be true while a parent object is inactive; a
    // missing effect counts as not visible.
    return g && g->activeSelf();
}

void AntOutfit::OnDestroy() {
    for (ObjectRef<GameObject>* go :
         {&tukuaiGo, &mukuaiGo, &stoneGo, &WorkTools_BL, &WorkTools_Body, &WorkTools_Foot_L, &WorkTools_Foot_R,
          &WorkTools_GJ, &WorkTools_Hand_L, &WorkTools_Hand_R, &WorkTools_Head, &tukuaiGo_anim, &mukuaiGo_anim,
          &stoneGo_anim})
        if (GameObject* g = go->get()) TesselEngine::Object::Destroy(g);
    // This list also holds the run effect, which is only let go here and not destroyed above. The
    // woken flag stays set, so a later WakeUp does not look up the bones again.
    for (ObjectRef<GameObject>* go : {&tukuaiGo, &mukuaiGo, &stoneGo, &WorkTools_BL, &WorkTools_Body,
                                      &WorkTools_Foot_L, &WorkTools_Foot_R, &WorkTools_GJ, &WorkTools_Hand_L,
                                      &WorkTools_Hand_R, &WorkTools_Head, &tukuaiGo_anim, &mukuaiGo_anim,
                                      &stoneGo_anim, &_runEffectGo})
        go->reset();
    zhuantouAnim.reset();
    Ankle_L.reset(), Ankle_R.reset(), Head_M.reset(), Wrist_L.reset(), Wrist_R.reset(), Chest_M.reset();
}

}  // namespace Nq::Game
