#include "uikit/effect/GetBookCtrl.h"

#include <algorithm>

#include "core/tools/MathTools.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "uikit/effect/EffectSpace.h"

using TesselEngine::Vector3;

void GetBookCtrl::Awake() {
    rectTf = TesselEngine::RectTransform::From(transform());
    if (auto* books = gameObject()->FindChild("BookIcons"))
        for (auto* img : books->GetComponentsInChildren<TesselEngine::Image>())
            if (img->gameObject() != books) bookIcons.emplace_back(img);
    if (auto* w = gameObject()->FindChild("WaiterIcon")) waiterIcon = w->GetComponent<TesselEngine::Image>();
}

int GetBookCtrl::ShownBooks() const {
    return std::clamp(m_bookNum, 0, static_cast<int>(bookIcons.size()));
}

void GetBookCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_startPos = Param<Vector3>(parms, "START_POS");
    m_endPos = Param<Vector3>(parms, "END_POS");
    m_startPos.z = 0.0f;
    m_endPos.z = 0.0f;
    m_bookNum = Param<int>(parms, "BOOK_NUM");
    transform()->SetLocalScale(Vector3(1.0f));
    transform()->SetLocalPosition(Vector3(0.0f));
    if (auto* rt = rectTf.get()) rt->SetSizeDelta({0.0f, 0.0f});
    if (auto* w = waiterIcon.get()) {
        TesselEngine::DOKill(*w->transform());
        w->transform()->SetPosition(m_endPos);
        w->transform()->SetLocalScale(Vector3(1.0f));
        w->SetEnabled(false);
    }
    IsFlyCenterEnd = false;
    IsFlyToTargetBegin = false;
    const float unit = EffectSpace::Unit();
    for (size_t i = 0; i < bookIcons.size(); ++i) {
        auto* img = bookIcons[i].get();
        if (!img) continue;
        TesselEngine::GameObject* g = img->gameObject();
        TesselEngine::DOKill(*g->transform());
        if (static_cast<int>(i) < m_bookNum) {
            if (!g->activeSelf()) g->SetActive(true);
            Vector3 p = m_startPos;
            if (m_bookNum != 1) p += EffectSpace::InsideUnitSphere() * unit;
            g->transform()->SetPosition(p);
            g->transform()->SetLocalScale(Vector3(0.5f));
        } else {
            g->SetActive(false);
        }
    }
}

void GetBookCtrl::Play(float /*time*/) {
    if (ShownBooks() == 0) {
        // No book to show or to fly: end now rather than after the time limit.
        CallPlayOver();
        return;
    }
    StopCoroutine("FlyToCenterEff");
    StopCoroutine("FlyToTargetEff");
    StartCoroutine(FlyToCenterEff(), "FlyToCenterEff");
    AnimControl::Play(kTimeLimit);
}

TesselEngine::Routine GetBookCtrl::FlyToCenterEff() {
    co_await TesselEngine::WaitForSeconds{0.5f};
    const Vector3 origin = EffectSpace::Origin();
    for (int i = 0; i < ShownBooks(); ++i)
        if (auto* img = bookIcons[static_cast<size_t>(i)].get()) {
            TesselEngine::DOMove(*img->transform(), origin, 2.0f);
            TesselEngine::DOScale(*img->transform(), Vector3(1.5f), 2.0f);
        }
    co_await TesselEngine::WaitForSeconds{2.0f};
    IsFlyCenterEnd = true;
}

void GetBookCtrl::Update() {
    if (!IsFlyCenterEnd || IsFlyToTargetBegin) return;
    bool pressed = TesselEngine::Input::GetMouseButtonDown(0);
    for (const auto& t : TesselEngine::Input::touches())
        if (t.phase == TesselEngine::TouchPhase::Began) pressed = true;
    if (!pressed) return;
    IsFlyToTargetBegin = true;
    StartCoroutine(FlyToTargetEff(), "FlyToTargetEff");
}

TesselEngine::Routine GetBookCtrl::FlyToTargetEff() {
    for (int i = 1; i < ShownBooks(); ++i)
        if (auto* img = bookIcons[static_cast<size_t>(i)].get()) img->gameObject()->SetActive(false);
    auto* book = bookIcons.empty() ? nullptr : bookIcons.front().get();
    if (!book) {
        CallPlayOver();
        co_return;
    }
    TesselEngine::DOKill(*book->transform());
    TesselEngine::DOScale(*book->transform(), Vector3(0.5f), 1.0f);
    // The curve is worked out with the UI's origin as its start.
    const Vector3 origin = EffectSpace::Origin();
    const Vector3 target = m_endPos - origin;
    const Vector3 dir = Nq::Tools::MathTools::GetCZPFLine(Vector3(0.0f), target, 0);
    const Vector3 control = dir * (glm::length(target) / 2.0f);
    float t = 0.0f;
    while (t < 1.0f) {
        co_await TesselEngine::FixedStep{};
        t = std::min(t + TesselEngine::Time::fixedDeltaTime(), 1.0f);
        if (auto* b = bookIcons.front().get())
            b->transform()->SetPosition(origin + Nq::Tools::MathTools::Bezier(Vector3(0.0f), control, target, t));
    }
    if (auto* b = bookIcons.front().get()) b->gameObject()->SetActive(false);
    if (auto* w = waiterIcon.get()) {
        w->SetEnabled(true);
        TesselEngine::DOPunchScale(*w->transform(), Vector3(1.2f, 1.2f, 1.0f), 0.5f, 2, 0.2f);
    }
    co_await TesselEngine::WaitForSeconds{1.0f};
    CallPlayOver();
}
