/*
 * Builds a scrolling column of ant cards from a list of kinds. SetContentInfo clears the clones of
 * the last fill, fills the card that came with the prefab, then clones it for each further kind
 * and places the clones downwards by hand. SetItemAllInfo fills one card and sizes its property
 * box, and SetOneDescribe writes one property line. The prefab's card and its first line serve as
 * templates, so they must outlive every refill.
 */
#include "windows/ants/AntsSynthesisView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tools/CommonTool.h"
#include "data/tables/AntBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "windows/ants/AntWindowTexts.h"
#include "windows/ants/AntsSynthesisController.h"
#include "windows/ants/MergeAntView.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;
using namespace Nq::Game::Data;

namespace {

TesselEngine::RectTransform* Rect(GameObject* g) {
    // The cast gives null for an object with a plain Transform, so callers test the result before
    // placing or sizing.
    return g ? dynamic_cast<TesselEngine::RectTransform*>(g->transform()) : nullptr;
}

}  // namespace

void AntsSynthesisView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("bg/exit"));
    go_Content = FindWidgetObject("bg/Scroll/Viewport/Content");
    go_Card = FindWidgetObject("bg/Scroll/Viewport/Content/AntInfoView");
    // The line template sits inside the first card, so destroying that card would lose both
    // templates.
    go_Line = FindWidgetObject("bg/Scroll/Viewport/Content/AntInfoView/bg2/describe");
    go_Title = FindWidgetObject("bg/Title");
    SetViewControl(std::make_unique<AntsSynthesisController>(this));
}

void AntsSynthesisView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void AntsSynthesisView::SetText(const std::string& name, const std::string& value) {
    if (name == "Title") WindowTools::SetText(go_Title.get(), "Text", value);
}

void AntsSynthesisView::SetContentInfo(const std::vector<AntEntity>& list) {
    GameObject* content = go_Content.get();
    GameObject* first = go_Card.get();
    if (!content || !first) return;
    // 1.
    for (int i = content->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* g = content->transform()->GetChild(i)->gameObject();
        // DestroyImmediate takes the child out at once and shifts later indexes, hence the walk
        // from the last child to the first.
        if (g != first) TesselEngine::Object::DestroyImmediate(g);
    }
    if (list.empty()) {
        first->SetActive(false);
        return;
    }
    // An earlier empty list may have hidden the card.
    first->SetActive(true);
    // 2.
    SetItemAllInfo(first, list[0]);
    // 3.
    TesselEngine::RectTransform* prev = Rect(first);
    // The first card is not moved, so its position is a stable start for every refill. Y grows
    // upwards, so cards further down have smaller values.
    float y = prev ? prev->anchoredPosition().y : 0.0f;
    float bottom = -y + kCardStep;
    for (size_t k = 1; k < list.size(); ++k) {
        const size_t n = list[k - 1].AntPropertysList.size();
        // The step depends on the card above: with three properties it is 310 + 2 * 85 = 480, with
        // one or none it is 310.
        y -= kCardStep + (n > 1 ? kLineStep * static_cast<float>(n - 1) : 0.0f);
        // The copy is taken after the first card was filled, so it carries that kind's texts and
        // extra lines; SetItemAllInfo has to overwrite or hide them.
        GameObject* card = TesselEngine::Object::Instantiate(*first, content->transform());
        if (!card) continue;
        if (auto* rt = Rect(card)) rt->SetAnchoredPosition({0.0f, y});
        SetItemAllInfo(card, list[k]);
        const size_t m = list[k].AntPropertysList.size();
        // Bottom edge of the card just placed: at y = -480 with two properties it is 480 + 310 +
        // 85 = 875. The last card's value becomes the content height.
        bottom = -y + kCardStep + (m > 1 ? kLineStep * static_cast<float>(m - 1) : 0.0f);
    }
    // The content is as tall as its cards, so the list scrolls to the last one.
    if (auto* rt = Rect(content)) rt->SetSizeDelta({rt->sizeDelta().x, bottom});
}

void AntsSynthesisView::SetItemAllInfo(GameObject* item, const AntEntity& ant) {
    if (!item) return;
    // 1. (the portrait's frame in the level's colour, as in the merge window)
    if (GameObject* frame = item->FindChild("bg1/touxiang"))
        if (auto* img = frame->GetComponent<TesselEngine::Image>())
            img->SetSprite(CommonTool::LoadSprite(MergeAntView::kAntFramePath, ant.AntLv));
    if (GameObject* icon = item->FindChild("bg1/touxiang/Icon"))
        if (auto* img = icon->GetComponent<TesselEngine::Image>())
            img->SetSprite(CommonTool::LoadSprite(MergeAntView::kAntIconPath, ant.AntLv));
    WindowTools::SetText(item, "bg1/AntName", WindowTools::Text(ant.AntNameId));
    WindowTools::SetText(item, "bg1/Text", WindowTools::Text(ant.AntDescId));
    WindowTools::SetText(item, "bg1/AntLevel/Text", std::to_string(ant.AntLv));
    // 2.
    GameObject* box = item->FindChild("bg2");
    if (!box) return;
    const auto& props = ant.AntPropertysList;
    const int n = static_cast<int>(props.size());
    // A kind without properties shows no empty box.
    box->SetActive(n > 0);
    if (auto* rt = Rect(box)) {
        // Two properties give a height of 190, three give 270.
        if (n > 1) rt->SetSizeDelta({kBoxWidth, 80.0f * static_cast<float>(n) + 30.0f});
        if (n == 1) rt->SetSizeDelta({kBoxWidth, props[0].AntPropertyEnem == AntPropertyEnem::None ? 58.0f : 80.0f});
    }
    // 3. The lines there are first, then new ones from the template; lines beyond the kind's
    // properties are hidden.
    int line = 0;
    for (int i = 0; i < box->transform()->childCount(); ++i, ++line) {
        GameObject* l = box->transform()->GetChild(i)->gameObject();
        // Lines hang from the top of the box at -15, -95, -175 and so on.
        if (auto* rt = Rect(l)) rt->SetAnchoredPosition({0.0f, -15.0f - 80.0f * static_cast<float>(line)});
        if (line < n)
            SetOneDescribe(l, ant, line);
        else
            l->SetActive(false);
    }
    for (; line < n; ++line) {
        GameObject* tpl = go_Line.get();
        GameObject* l = tpl ? TesselEngine::Object::Instantiate(*tpl, box->transform()) : nullptr;
        if (auto* rt = Rect(l)) rt->SetAnchoredPosition({0.0f, -15.0f - 80.0f * static_cast<float>(line)});
        SetOneDescribe(l, ant, line);
    }
}

void AntsSynthesisView::SetOneDescribe(GameObject* line, const AntEntity& ant, int propNum) {
    if (!line || propNum < 0 || propNum >= static_cast<int>(ant.AntPropertysList.size())) return;
    const AntProperty& p = ant.AntPropertysList[static_cast<size_t>(propNum)];
    if (p.AntPropertyEnem == AntPropertyEnem::None) {
        line->SetActive(false);
        return;
    }
    line->SetActive(true);
    // A StrongDig text is shown as it stands; the others take the value as a percentage, so 0.125
    // fills the placeholder with 12.5.
    WindowTools::SetText(line, "Text",
                         p.AntPropertyEnem == AntPropertyEnem::StrongDig
                             ? WindowTools::Text(p.PropertyDescId)
                             : AntWindowTexts::Format(p.PropertyDescId, AntWindowTexts::Percent(p.PropertyValue)));
}
