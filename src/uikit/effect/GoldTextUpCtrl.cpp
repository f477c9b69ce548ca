#include "uikit/effect/GoldTextUpCtrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/num/IdleNum.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace {

// The gold texts on show (played ones go back to the pool, hidden).
std::vector<TesselEngine::ObjectRef<GoldTextUpCtrl>>& Live() {
    static std::vector<TesselEngine::ObjectRef<GoldTextUpCtrl>> live;
    return live;
}

}  // namespace

void GoldTextUpCtrl::Awake() {
    if (auto* g = gameObject()->FindChild("Txt_Gold")) Txt_Gold = g->GetComponent<TesselEngine::TextMesh>();
}

void GoldTextUpCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_PlayPos = Param<TesselEngine::Vector3>(parms, "PLAY_POS") + TesselEngine::Vector3(0.0f, 0.0f, -1.0f);
    transform()->SetRotation(TesselEngine::Math3D::Identity());
    transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
    if (auto* label = Txt_Gold.get()) {
        const auto gold = Param<NQ::Core::Num::IdleNum>(parms, "GOLD_NUM");
        label->text = "+" + gold.ToString();
        TesselEngine::DOKill(*label->transform());
        label->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
        m_PlayPos = ClearOfOthers(m_PlayPos);
    }
    transform()->SetPosition(m_PlayPos);
}

TesselEngine::Vector3 GoldTextUpCtrl::ClearOfOthers(TesselEngine::Vector3 at) {
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(),
                              [this](const TesselEngine::ObjectRef<GoldTextUpCtrl>& c) {
                                  return !c || c.get() == this || !c->gameObject()->activeInHierarchy() ||
                                         !c->Txt_Gold;
                              }),
               live.end());
    const TesselEngine::TextMesh* own = Txt_Gold.get();
    const TesselEngine::Vector3 offset = own->transform()->localPosition();
    const glm::vec2 size = own->EstimatedSize() * kGlyphSpread;
    // Each pass lifts it above one text it meets; a text met once lies below it after that.
    for (size_t pass = 0; pass <= live.size(); ++pass) {
        bool moved = false;
        const TesselEngine::Vector3 mine = at + offset;
        for (const auto& c : live) {
            const TesselEngine::TextMesh* other = c->Txt_Gold.get();
            const TesselEngine::Vector3 p = other->transform()->position();
            const glm::vec2 s = other->EstimatedSize() * kGlyphSpread;
            if (std::abs(p.x - mine.x) < 0.5f * (s.x + size.x) && std::abs(p.y - mine.y) < 0.5f * (s.y + size.y)) {
                at.y = p.y + 0.5f * (s.y + size.y) - offset.y;
                moved = true;
            }
        }
        if (!moved) break;
    }
    live.emplace_back(this);
    return at;
}

void GoldTextUpCtrl::Play(float time) {
    AnimControl::Play(time);
    if (auto* label = Txt_Gold.get()) TesselEngine::DOLocalMove(*label->transform(), {0.0f, 1.0f, 1.0f}, time);
}
