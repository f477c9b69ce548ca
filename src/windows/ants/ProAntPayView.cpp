/*
 * Draws the ant sale window from a prop row and an optional ant row. SetContentInfo is the entry
 * point: it fills the top panel and the price, sizes the background by level, then rebuilds the
 * property rows under bg2. The "describe" object serves as the first row and as the template the
 * further rows are cloned from, so it must outlive each refill. Without an ant row the prop's own
 * name and icon name stand in, and no property row is shown.
 */
#include "windows/ants/ProAntPayView.h"

#include "core/tools/CommonTool.h"
#include "data/tables/AntBaseInfos.h"
#include "data/tables/ShopBaseInfos.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "windows/ants/AntWindowTexts.h"
#include "windows/ants/ProAntPayControll.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;
using namespace Nq::Game::Data;

void ProAntPayView::onViewAwake() {
    go_BG = FindWidgetObject("BG");
    go_Describe = FindWidgetObject("BG/bg2/describe");
    bg1 = FindWidgetObject("BG/bg1");
    bg2 = FindWidgetObject("BG/bg2");
    btn_Buy = FindWidgetObject("BG/Buy");
    if (GameObject* b = btn_Buy.get()) m_Widgets.AddButton("Buy", b->GetComponent<TesselEngine::Button>());
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    SetViewControl(std::make_unique<ProAntPayControll>(this));
}

void ProAntPayView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "Buy") return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void ProAntPayView::SetBGHeight(int level) {
    GameObject* bg = go_BG.get();
    auto* rt = bg ? dynamic_cast<TesselEngine::RectTransform*>(bg->transform()) : nullptr;
    // The height is linear in the level: level 5 gives 5 * 70 + 260 = 610, and level 0, used when
    // there is no ant row, gives 260. A transform that is not a RectTransform leaves the size
    // alone.
    if (rt) rt->SetSizeDelta({kWidth, static_cast<float>(level) * kRowHeight + kBaseHeight});
}

void ProAntPayView::SetDescribe(GameObject* row, const AntProperty& property, bool last) {
    if (!row) return;
    if (property.AntPropertyEnem == AntPropertyEnem::None) {
        row->SetActive(false);
        return;
    }
    // Needed because the first row is reused and may have been hidden by an earlier fill.
    row->SetActive(true);
    // A StrongDig value is appended to its description as a plain number; other values are put
    // into the description's format as a percentage.
    const std::string text =
        property.AntPropertyEnem == AntPropertyEnem::StrongDig
            ? WindowTools::Text(property.PropertyDescId) + AntWindowTexts::Plain(property.PropertyValue)
            : AntWindowTexts::Format(property.PropertyDescId, AntWindowTexts::Percent(property.PropertyValue));
    WindowTools::SetText(row, "Text", text);
    WindowTools::SetActive(row, "Underline", !last);
}

void ProAntPayView::SetContentInfo(const PropBaseInfo& ant, const AntEntity* antEntity) {
    GameObject* top = bg1.get();
    // 1.
    if (GameObject* frame = top && antEntity ? top->FindChild("IconBG") : nullptr)
        if (auto* img = frame->GetComponent<TesselEngine::Image>())
            img->SetSprite(CommonTool::LoadSprite("Textures/UI/AntFrameType", antEntity->AntLv));
    if (GameObject* icon = top ? top->FindChild("IconBG/Icon") : nullptr)
        if (auto* img = icon->GetComponent<TesselEngine::Image>())
            img->SetSprite(CommonTool::LoadSprite(ant.IconPath, ant.IconName));
    WindowTools::SetText(top, "Name", WindowTools::Text(antEntity ? antEntity->AntNameId : ant.PropNameId));
    // With no ant row the level label shows the prop's icon name, while the frame sprite above
    // keeps what it had.
    WindowTools::SetText(top, "LevelBG/Level", antEntity ? std::to_string(antEntity->AntLv) : ant.IconName);
    if (GameObject* b = btn_Buy.get()) WindowTools::SetText(b, "Text", std::to_string(ant.Price));
    // 2.
    SetBGHeight(antEntity ? antEntity->AntLv : 0);
    // 3, 4.
    GameObject* box = bg2.get();
    GameObject* first = go_Describe.get();
    if (!box || !first) return;
    // Removes the rows cloned by the previous fill. Counting down keeps the remaining indexes
    // valid as children vanish, and immediate destruction keeps old rows from mixing with the new
    // ones. Child 0 is spared, so the template row has to be the first child of bg2.
    for (int i = box->transform()->childCount() - 1; i >= 1; --i)
        TesselEngine::Object::DestroyImmediate(box->transform()->GetChild(i)->gameObject());
    const std::vector<AntProperty> none;
    const auto& props = antEntity ? antEntity->AntPropertysList : none;
    if (props.empty()) {
        first->SetActive(false);
        return;
    }
    // With three properties, k = 0 fills the template, k = 1 and 2 fill clones, and only k = 2 is
    // passed as last. With one property nothing is cloned and last is false.
    for (size_t k = 0; k < props.size(); ++k) {
        GameObject* row = k == 0 ? first : TesselEngine::Object::Instantiate(*first, box->transform());
        // The last row has no line below it; a single row keeps its own.
        SetDescribe(row, props[k], props.size() > 1 && k + 1 == props.size());
    }
}
