#include "uikit/effect/GoldTextUpCtrl.h"

#include "core/num/IdleNum.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"

void GoldTextUpCtrl::Awake() {
    if (auto* g = gameObject()->FindChild("Txt_Gold")) Txt_Gold = g->GetComponent<TesselEngine::TextMesh>();
}

void GoldTextUpCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_PlayPos = Param<TesselEngine::Vector3>(parms, "PLAY_POS") + TesselEngine::Vector3(0.0f, 0.0f, -1.0f);
    transform()->SetPosition(m_PlayPos);
    transform()->SetRotation(TesselEngine::Math3D::Identity());
    transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
    if (auto* label = Txt_Gold.get()) {
        const auto gold = Param<NQ::Core::Num::IdleNum>(parms, "GOLD_NUM");
        label->text = "+" + gold.ToString();
        TesselEngine::DOKill(*label->transform());
        label->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    }
}

void GoldTextUpCtrl::Play(float time) {
    AnimControl::Play(time);
    if (auto* label = Txt_Gold.get()) TesselEngine::DOLocalMove(*label->transform(), {0.0f, 1.0f, 1.0f}, time);
}
