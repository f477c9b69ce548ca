/*
 * Shows one buffer's picture and animates its time fill. ShowUI stores the data, sets the fill at
 * once from Passed, then hands the remaining time to a tween kept in m_FillTween, which OnDisable
 * kills.
 */
#include "screens/buffer/GameBufferItemView.h"

#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

void GameBufferItemView::Awake() {
    Bind();
}

void GameBufferItemView::Bind() {
    auto image = [&](const char* name) -> TesselEngine::Image* {
        TesselEngine::GameObject* go = gameObject()->FindChild(name);
        return go ? go->GetComponent<TesselEngine::Image>() : nullptr;
    };
    m_Icon = image("Img_BufferIcon");
    m_Cd = image("Img_BufferCd");
}

void GameBufferItemView::OnDisable() {
    m_FillTween.Kill();
}

// Begin 100, end 200 and now 150 give 0.5; times outside the span are clamped to 0 or 1. A zero or
// negative length returns early, which also avoids dividing by zero.
float GameBufferItemView::Passed(const GameBufferInfo& bufferInfo, std::int64_t now) {
    const double total = static_cast<double>(bufferInfo.EndTime - bufferInfo.BeginTime);
    if (total <= 0.0) return 1.0f;
    const double passed = static_cast<double>(now - bufferInfo.BeginTime) / total;
    return passed < 0.0 ? 0.0f : passed > 1.0 ? 1.0f : static_cast<float>(passed);
}

void GameBufferItemView::ShowUI(const GameBufferInfo& bufferInfo) {
    // Looks the images up again when either reference is empty, so ShowUI also works before Awake.
    if (!m_Icon || !m_Cd) Bind();
    m_BufferInfo = bufferInfo;
    if (TesselEngine::Image* icon = m_Icon.get())
        icon->SetSprite(CommonTool::LoadSprite(kIconPath, bufferInfo.BufferId));
    TesselEngine::Image* cd = m_Cd.get();
    if (!cd) return;
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    cd->SetFillAmount(Passed(bufferInfo, now));
    // A tween from an earlier call would keep writing to the same image.
    m_FillTween.Kill();
    const float left = static_cast<float>(bufferInfo.EndTime - now);
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    if (!tweens || left <= 0.0f) {
        cd->SetFillAmount(1.0f);
        return;
    }
    // The callbacks hold this reference and test it on each use instead of keeping the raw
    // pointer.
    TesselEngine::ObjectRef<TesselEngine::Image> ref(cd);
    m_FillTween = tweens
                      ->To([ref] { return ref ? ref->fillAmount() : 1.0f; },
                           [ref](float v) {
                               if (TesselEngine::Image* i = ref.get()) i->SetFillAmount(v);
                           },
                           1.0f, left)
                      .SetTarget(cd, cd->Watch());
}
