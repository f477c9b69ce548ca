/*
 * Presents a tutorial step: it places and types the tip, colours the mask and moves the finger
 * onto the target. SetGuideInfo applies the row first; after the opening animation the controller
 * calls KeepTipClearOf and then, for a step with a click target, SetFinger. tipState links the
 * first two: SetBG picks it, and it serves both as animator trigger and as key into GuideTipAnim's
 * heights. Typing runs as a named coroutine, which SetInfo stops before it starts another.
 */
#include "screens/guide/GuideView.h"

#include <algorithm>
#include <cmath>

#include "core/tools/CommonTool.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "screens/guide/GuideAnims.h"
#include "screens/guide/GuideControl.h"

using Nq::Game::Data::GameGuideType;
using Nq::Game::Data::GuideDialogViewType;

namespace {

// A tag of the tip's rich text starting at `pos`: its length, or 0 when none starts there.
size_t TagAt(const std::string& s, size_t pos) {
    // Whatever lies between '<' and the next '>' counts as a tag; an empty pair or an unclosed '<'
    // gives 0 and is typed as letters.
    if (s[pos] != '<') return 0;
    const size_t end = s.find('>', pos);
    if (end == std::string::npos || end == pos + 1) return 0;
    return end - pos + 1;
}

// The tag's name ("color" of "<color=#fff>" and of "</color>").
std::string TagName(const std::string& tag) {
    size_t b = tag[1] == '/' ? 2 : 1;
    size_t e = b;
    while (e < tag.size() && tag[e] != '=' && tag[e] != '>' && tag[e] != ' ') ++e;
    return tag.substr(b, e - b);
}

}  // namespace

void GuideView::onViewAwake() {
    img_Mask = FindWidget<TesselEngine::Image>("Mask");
    if (TesselEngine::GameObject* bg = FindWidgetObject("Tip/BG")) {
        rect_Tip = TesselEngine::RectTransform::From(bg->transform());
        animator_TipBG = bg->GetComponent<TesselEngine::Animator>();
    }
    text_TipInfo = FindWidget<TesselEngine::Text>("Tip/BG/Info");
    if (TesselEngine::GameObject* f = FindWidgetObject("Finger")) {
        rect_Finger = TesselEngine::RectTransform::From(f->transform());
        animator_Finger = f->GetComponent<TesselEngine::Animator>();
    }
    SetViewControl(std::make_unique<GuideControl>(this));
}

void GuideView::onViewEnable() {
    SetInfo("");
    SetMask(true);
    HideFinger();
    if (auto* f = rect_Finger.get()) f->SetLocalScale(TesselEngine::Vector3(1.0f));
}

void GuideView::onViewDisable() {
    ViewBase::onViewDisable();
    HideFinger();
}

void GuideView::HideFinger() {
    TesselEngine::RectTransform* f = rect_Finger.get();
    if (!f) return;
    // Back under the view, so that a target destroyed later never takes the finger with it.
    if (f->parent() != transform()) f->SetParent(transform(), false);
    f->gameObject()->SetActive(false);
}

void GuideView::SetGuideInfo(const GuideBaseInfo& info) {
    guideId = info.GuideId;
    if (info.GuideDialogViewType != GuideDialogViewType::Null) {
        SetBG(info.GuideDialogViewType);
        std::string text = info.ShowTip;
        if (LanguageManager* lang = LanguageManager::Instance()) text = lang->GetTextInfo(info.ShowTip);
        SetInfo(text);
    }
    SetMask(info);
    // Runs after the row's mask is set and changes only its colour: step 22 looks unmasked, yet
    // whether it takes touches stays as the row chose.
    for (int id : notMaskList)
        if (id == guideId) SetMask(false);
    if (auto* a = animator_Finger.get()) a->SetSpeed(info.AnimationSpeed);
}

void GuideView::SetMaskColor(const std::string& hex) {
    if (auto* m = img_Mask.get()) m->SetColor(CommonTool::ParseColorFromStringH(hex));
}

void GuideView::SetMask(bool value) { SetMaskColor(value ? "FFFFFF80" : "FFFFFF01"); }

void GuideView::SetMask(const GuideBaseInfo& info) {
    TesselEngine::Image* m = img_Mask.get();
    if (!m) return;
    // Off unless the step is one of the three types below, so in other steps the mask does not
    // take touches.
    m->SetRaycastTarget(false);
    if (info.MaskColor.empty())
        m->SetColor(TesselEngine::Color(0.0f, 0.0f, 0.0f, 200.0f / 255.0f));
    else
        SetMaskColor(info.MaskColor);
    const GameGuideType k = info.GameGuideType;
    if (k == GameGuideType::GGT_UIClick || k == GameGuideType::GGT_UIClickAndObjectHighLight ||
        k == GameGuideType::GGT_Delay)
        m->SetRaycastTarget(true);
}

void GuideView::SetBG(GuideDialogViewType type) {
    // The panel is first put at y -1500; the animator state named by the trigger then slides it to
    // its height through GuideTipAnim.
    if (auto* r = rect_Tip.get()) r->SetAnchoredPosition({0.0f, -1500.0f});
    TesselEngine::Animator* a = animator_TipBG.get();
    if (!a) return;
    switch (type) {
        case GuideDialogViewType::TipVertical:
        case GuideDialogViewType::TipHorizontal: tipState = "Null"; break;
        case GuideDialogViewType::TipUp: tipState = "Top"; break;
        case GuideDialogViewType::TipDown: tipState = "Down"; break;
        default: tipState.clear(); break;
    }
    if (!tipState.empty()) a->SetTrigger(tipState);
}

void GuideView::KeepTipClearOf(const std::vector<TesselEngine::RectTransform*>& lifted) {
    TesselEngine::RectTransform* tip = rect_Tip.get();
    TesselEngine::Animator* a = animator_TipBG.get();
    if (!tip || !a || tipState.empty() || !tip->parent()) return;
    const auto* anim = tip->gameObject()->GetComponent<GuideTipAnim>();
    if (!anim || !anim->states.count(tipState)) return;
    // The lifted elements' boxes in the space the panel moves in.
    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (const auto* r : lifted) {
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        for (const auto& c : r->GetWorldCorners()) {
            const auto p = tip->parent()->InverseTransformPoint(c);
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        }
        boxes.push_back(b);
    }
    const TesselEngine::Rect own = tip->rect();
    const float x = tip->anchoredPosition().x;
    // Tests the panel as if it stood at height y, not where it is now. With own y bounds of -100
    // to 100 and y 300 it spans 200 to 400: a box from 350 to 450 blocks it if the x ranges
    // overlap too, while one starting at exactly 400 does not.
    auto clear = [&](float y) {
        for (const Box& b : boxes)
            if (x + own.xMin() < b.x1 && x + own.xMax() > b.x0 && y + own.yMin() < b.y1 && y + own.yMax() > b.y0)
                return false;
        return true;
    };
    if (clear(anim->states.at(tipState))) return;
    // The first free place in this order wins; if none is free, the panel keeps the place it was
    // sent to.
    for (const char* other : {"Down", "Top", "Null"}) {
        const auto it = anim->states.find(other);
        if (it == anim->states.end() || it->first == tipState || !clear(it->second)) continue;
        tipState = other;
        a->SetTrigger(tipState);
        return;
    }
}

void GuideView::SetInfo(const std::string& info) {
    // Stopped before the label is blanked, or the old routine would go on writing its own text
    // over it.
    StopCoroutine("TypeInfo");
    if (auto* t = text_TipInfo.get()) t->SetText("");
    if (info.empty() || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(TypeInfo_IE(info), "TypeInfo");
}

float GuideView::TypeDuration(const std::string& info) {
    // Characters inside tags count here too. A tip of 64 characters takes 8 * 0.0625 = 0.5 seconds
    // and one of 256 takes 1 second, so longer tips type faster per letter.
    return std::sqrt(static_cast<float>(TesselEngine::Utf8::CountCodePoints(info))) * kTypeRate;
}

size_t GuideView::LetterCount(const std::string& info) {
    // Steps through the text just as TypedPrefix does, so that a shown count equal to this total
    // covers the whole tip.
    size_t n = 0;
    for (size_t pos = 0; pos < info.size();) {
        if (size_t tag = TagAt(info, pos)) {
            pos += tag;
            continue;
        }
        char32_t cp = 0;
        pos += TesselEngine::Utf8::Next(info, pos, cp);
        ++n;
    }
    return n;
}

std::string GuideView::TypedPrefix(const std::string& info, size_t shown) {
    // For a bold "Hi" with shown 1, the opening tag and "H" are copied, "i" ends the loop, and the
    // closing tag is added at the end.
    std::string out;
    std::vector<std::string> open;
    size_t letters = 0;
    for (size_t pos = 0; pos < info.size();) {
        if (size_t tag = TagAt(info, pos)) {
            const std::string t = info.substr(pos, tag);
            // Once enough letters are out, closing tags are still copied but an opening one ends
            // the text, so no empty pair is added.
            if (letters >= shown && t[1] != '/') break;
            if (t[1] == '/') {
                if (!open.empty() && open.back() == TagName(t)) open.pop_back();
            } else if (t[tag - 2] != '/') {
                open.push_back(TagName(t));
            }
            out += t;
            pos += tag;
            continue;
        }
        if (letters >= shown) break;
        char32_t cp = 0;
        const size_t len = TesselEngine::Utf8::Next(info, pos, cp);
        out.append(info, pos, len);
        pos += len;
        ++letters;
    }
    // Closed innermost first, which keeps the nesting of the copied tags intact.
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
    return out;
}

// Letter by letter at an even pace, after a pause.
TesselEngine::Routine GuideView::TypeInfo_IE(std::string info) {
    // The coroutine holds info by value, since SetGuideInfo's local string is gone before the
    // first letter appears.
    for (float t = 0.0f; t < kTypeDelay; t += TesselEngine::Time::deltaTime()) co_await TesselEngine::NextFrame{};
    const float duration = TypeDuration(info);
    const size_t letters = LetterCount(info);
    for (float t = 0.0f;; t += TesselEngine::Time::deltaTime()) {
        const float part = duration > 0.0f ? std::min(1.0f, t / duration) : 1.0f;
        // With 64 plain letters and 0.5 seconds, t = 0.25 gives part 0.5 and 32 letters. A tip
        // made only of tags has 0 letters and is set whole on the first pass.
        const size_t shown = static_cast<size_t>(std::floor(part * static_cast<float>(letters)));
        if (auto* label = text_TipInfo.get()) label->SetText(shown >= letters ? info : TypedPrefix(info, shown));
        if (shown >= letters) co_return;
        co_await TesselEngine::NextFrame{};
    }
}

void GuideView::SetFinger(TesselEngine::Transform* parent) {
    TesselEngine::RectTransform* f = rect_Finger.get();
    TesselEngine::RectTransform* target = parent ? TesselEngine::RectTransform::From(parent) : nullptr;
    if (!f || !target) return;
    f->SetParent(parent, false);
    f->SetLocalPosition(TesselEngine::Vector3(0.0f));
    f->SetLocalScale(TesselEngine::Vector3(1.0f));
    const TesselEngine::Rect r = target->rect();
    const TesselEngine::Vector2 pivot = target->pivot();
    // Shifts the finger from the target's pivot to its centre: pivot (0, 0) on a 200 by 100 target
    // adds (100, 50), a central pivot adds nothing.
    f->SetAnchoredPosition(f->anchoredPosition() +
                           TesselEngine::Vector2((0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height));
    f->gameObject()->SetActive(true);
}
