#include "uikit/effect/PaperCtrl.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "uikit/view/UIManager.h"

void PaperCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    hight = Param<float>(parms, "Hight");
    if (auto* rt = TesselEngine::RectTransform::From(transform())) {
        // The height comes in screen pixels; the rectangle is laid out in UI units.
        UIManager* ui = UIManager::Instance();
        const float scale = ui ? ui->UIScale() : 1.0f;
        rt->SetSizeDelta({0.0f, hight / scale});
        rt->SetAnchoredPosition({0.0f, 0.0f});
    }
    transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
}

void PaperCtrl::Play(float time) {
    AnimControl::Play(time);
    StopCoroutine("PaperEff");
    StartCoroutine(PaperEff(), "PaperEff");
}

TesselEngine::Routine PaperCtrl::PaperEff() {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    co_await TesselEngine::WaitForSeconds{kPaperTime};
    CallPlayOver();
}
