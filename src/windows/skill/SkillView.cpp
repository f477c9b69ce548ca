/*
 * Builds the grid of skill cards by copying a hidden template card. onViewAwake finds the grid and
 * the template and then makes the controller, which passes in the data through SetGridInfo. Each
 * such call throws the old cards away and makes new ones from the medal rows, so no state is
 * carried from one filling to the next. Whether a card looks locked, unlocked or new depends on
 * the skill lists in the ant record, not on the medal count passed in.
 */
#include "windows/skill/SkillView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tools/CommonTool.h"
#include "core/tools/EnumLabelTables.h"
#include "core/tools/EnumTools.h"
#include "data/records/UserAntInfos.h"
#include "data/tables/MedalBaseInfos.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/skill/SkillControl.h"

using Nq::Game::Data::AntSkillType;
using TesselEngine::GameObject;

namespace {

constexpr auto kButtonError = "绑定非法按钮事件:{0}->{1}";

// Without a language manager the id itself becomes the text: 206 gives "206".
std::string Text(int id) {
    LanguageManager* lang = LanguageManager::Instance();
    return lang ? lang->GetTextInfo(id) : std::to_string(id);
}

bool Holds(const std::vector<AntSkillType>& list, AntSkillType s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// A card that lacks the child is left as it is, so a mark missing from the template does no harm
// to the rest.
void Show(GameObject* card, const char* child, bool shown) {
    if (GameObject* g = card->FindChild(child)) g->SetActive(shown);
}

}  // namespace

void SkillView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    m_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    if (GameObject* grid = FindWidgetObject("BG/Scroll/Grid")) m_Grid = grid->transform();
    m_Item = FindWidgetObject("BG/Scroll/Grid/Item");
    // The template remains a child of the grid, so unless hidden it would show as one card too
    // many.
    if (GameObject* item = m_Item.get()) item->SetActive(false);
    SetViewControl(std::make_unique<SkillControl>(this));
}

void SkillView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit") {
        TesselEngine::Debug::LogError(fmt::format(kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action), kButtonError);
}

void SkillView::TextChange(const std::string& name, const std::string& info) {
    if (name != "Title") return;
    if (TesselEngine::Text* t = m_Title.get()) t->SetText(info);
}

// Leaves out the template, which sits among the cards in the grid. The result is a separate list,
// which lets SetGridInfo destroy the cards while walking it; walking the grid's own children would
// shift the places under the loop.
std::vector<GameObject*> SkillView::Cards() const {
    std::vector<GameObject*> out;
    const TesselEngine::Transform* grid = m_Grid.get();
    if (!grid) return out;
    for (int i = 0; i < grid->childCount(); ++i) {
        GameObject* g = grid->GetChild(i)->gameObject();
        if (g != m_Item.get()) out.push_back(g);
    }
    return out;
}

void SkillView::SetGridInfo(const Nq::Game::Data::MedalBaseInfos& medalBaseInfos,
                            const Nq::Game::Data::UserAntInfos& userAntInfos, int curUserMedel) {
    (void)curUserMedel;
    TesselEngine::Transform* grid = m_Grid.get();
    GameObject* item = m_Item.get();
    if (!grid || !item) return;
    // 1. At once: the new cards must be the only ones when this returns.
    for (GameObject* old : Cards()) TesselEngine::Object::DestroyImmediate(old);
    // 2.
    const std::string medals = Text(kMedalTextId);
    for (const Nq::Game::Data::MedalBaseInfo& row : medalBaseInfos.MedalBaseInfo_List) {
        if (row.AntSkillType == AntSkillType::AntSkillType_PT) continue;
        GameObject* card = TesselEngine::Object::Instantiate(*item, grid);
        if (!card) continue;
        const int number = static_cast<int>(row.AntSkillType);
        const bool unlocked = Holds(userAntInfos.UnlockSkill_List, row.AntSkillType);
        auto* icon =
            card->FindChild("Type/Icon") ? card->FindChild("Type/Icon")->GetComponent<TesselEngine::Image>() : nullptr;
        auto* count = card->FindChild("Count") ? card->FindChild("Count")->GetComponent<TesselEngine::Text>() : nullptr;
        // The picture number is the skill number times ten, plus 1 for unlocked or 2 for locked:
        // skill 3 uses 31 once unlocked and 32 before.
        if (icon) icon->SetSprite(CommonTool::LoadSprite(kIconPath, number * 10 + (unlocked ? 1 : 2)));
        if (unlocked) {
            if (count) count->SetText("0\n" + medals);
            Show(card, "Count", false);
            Show(card, "Select", true);
            Show(card, "Unlock", false);
            Show(card, "Lock", false);
            Show(card, "New", Holds(userAntInfos.NewSkill_List, row.AntSkillType));
        } else {
            // Two lines, the need above the medal word: a need of 20 gives "20" with the text of
            // kMedalTextId below it.
            if (count) count->SetText(std::to_string(row.NeedMedalNum) + "\n" + medals);
            Show(card, "Count", true);
            Show(card, "Select", false);
            Show(card, "Unlock", false);
            Show(card, "Lock", true);
            Show(card, "New", false);
        }
        if (GameObject* name = card->FindChild("Text"))
            if (auto* label = name->GetComponent<TesselEngine::Text>()) {
                const auto textId = Nq::Tools::EnumTools::GetEnumLangIndex(row.AntSkillType);
                // A skill without a language id gets an empty name, which also replaces the
                // template's own text.
                label->SetText(textId ? Text(*textId) : std::string());
            }
        card->SetName("Skill_" + std::to_string(number));
        // The card was copied from a hidden template, so it is switched on here, after its
        // picture, marks and name are set.
        card->SetActive(true);
    }
}
