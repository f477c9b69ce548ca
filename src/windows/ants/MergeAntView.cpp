// The merge window's widgets, its grid of places, the selection and the shop row (the effects
// and the new-ant panel are in MergeAntViewEffects.cpp).
#include "windows/ants/MergeAntView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/tables/ParamsData.h"
#include "data/tables/ShopBaseInfos.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "uikit/view/UIManager.h"
#include "windows/ants/AntWindowTexts.h"
#include "windows/ants/MergeAntControl.h"
#include "windows/ants/MergeAntRules.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;

namespace {

template <class T>
T* At(GameObject* root, std::string_view path) {
    GameObject* g = root ? root->FindChild(path) : nullptr;
    return g ? g->GetComponent<T>() : nullptr;
}

// An index out of range gives null instead of reaching GetChild, so callers can meet a missing
// child without checking counts first.
GameObject* ChildAt(GameObject* root, int index) {
    if (!root || index < 0 || index >= root->transform()->childCount()) return nullptr;
    return root->transform()->GetChild(index)->gameObject();
}

// Reads the level back from the text SetGridInfo wrote into the place, so that text must stay a
// plain number. Missing or unreadable text counts as 0, a level SelectionLevel refuses.
int LevelOf(GameObject* place) {
    auto* t = At<TesselEngine::Text>(place, "Level/Text");
    if (!t) return 0;
    try {
        return std::stoi(t->text());
    } catch (...) {
        return 0;
    }
}

void SetSprite(TesselEngine::Image* img, const char* path, int name, bool native = false) {
    if (!img) return;
    img->SetSprite(CommonTool::LoadSprite(path, name));
    if (native) img->SetNativeSize();
}

}  // namespace

void MergeAntView::onViewAwake() {
    go_Mask = FindWidgetObject("Mask");
    go_Frame = FindWidgetObject("BG/Top/Frame");
    go_Effect = FindWidgetObject("BG/Top/Frame/Effect");
    go_Boom = FindWidgetObject("BG/Top/Frame/Boom");
    img_Ant = FindWidget<TesselEngine::Image>("BG/Top/Frame/Ant");
    if (GameObject* down = FindWidgetObject("BG/Down/BG"))
        rect_Down = dynamic_cast<TesselEngine::RectTransform*>(down->transform());
    text_Count = FindWidget<TesselEngine::Text>("BG/Down/BG/Total");
    go_Grid = FindWidgetObject(kGridPath);
    // Child 0 of the grid is the template: it is hidden below, copied by SetGridInfo and skipped
    // by Places, so it must stay first.
    go_Item = ChildAt(go_Grid.get(), 0);
    text_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    for (const char* slot : {"BG/Top/Merge1", "BG/Top/Merge2", "BG/Top/Merge3"}) {
        // Both lists grow in step, so index k means the same slot in each, as RefreshSlots
        // expects.
        mergeTransfromList.emplace_back(FindWidgetObject(slot));
        mergeImageList.emplace_back(FindWidget<TesselEngine::Image>(std::string(slot) + "/Icon"));
    }
    btn_Merge = FindWidget<TesselEngine::Button>("BG/Top/Merge");
    m_Widgets.AddButton("Merge", btn_Merge.get());
    text_MergeLabel = FindWidget<TesselEngine::Text>("BG/Top/Merge/Text");
    text_Hint = FindWidget<TesselEngine::Text>("BG/Down/BG/Hint");
    m_Widgets.AddButton("Help", FindWidget<TesselEngine::Button>("BG/Top/Help"));
    rect_ShopGrid = FindWidgetObject("BG/Down/BG/Shop");
    go_ShopGridItem = FindWidgetObject("BG/Down/BG/Shop/Item");
    go_MerageAntPanel = FindWidgetObject("go_MerageAntPanel");
    img_MerageAntFrame = FindWidgetObject("go_MerageAntPanel/img_MerageAntFrame");
    img_MerageAntIcon = FindWidget<TesselEngine::Image>("go_MerageAntPanel/img_MerageAntFrame/img_MerageAntIcon");
    text_MerageAntLevel =
        FindWidget<TesselEngine::Text>("go_MerageAntPanel/img_MerageAntFrame/Level/text_MerageAntLevel");
    text_MerageAntName = FindWidget<TesselEngine::Text>("go_MerageAntPanel/text_MerageAntName");
    go_MerageAntGrid = FindWidgetObject("go_MerageAntPanel/Info/go_MerageAntGrid");
    go_MerageAntItem = FindWidgetObject("go_MerageAntPanel/Info/go_MerageAntGrid/go_MerageAntItem");
    btn_MerageAntOK = FindWidgetObject("go_MerageAntPanel/Info/go_MerageAntGrid/btn_MerageAntOK");
    text_OK = FindWidget<TesselEngine::Text>("go_MerageAntPanel/Info/go_MerageAntGrid/btn_MerageAntOK/Text");
    text_Diamond = FindWidget<TesselEngine::Text>("BG/DiamondInfo/Txt_DiamondNum");
    m_Widgets.AddButton("Shop", FindWidget<TesselEngine::Button>("BG/Shop"));
    text_ShopLabel = FindWidget<TesselEngine::Text>("BG/Shop/Text");
    WindowTools::SetActive(go_Item.get(), false);
    WindowTools::SetActive(go_ShopGridItem.get(), false);
    WindowTools::SetActive(go_MerageAntPanel.get(), false);
    WindowTools::SetActive(go_MerageAntItem.get(), false);
    // The control is attached last, when the widgets and buttons it reaches through this view have
    // been looked up.
    SetViewControl(std::make_unique<MergeAntControl>(this));
}

void MergeAntView::onViewEnable() {
    // The lower panel spans the UI root's width and the share of its height the panel's parent
    // is anchored to.
    TesselEngine::RectTransform* down = rect_Down.get();
    UIManager* ui = UIManager::Instance();
    auto* root = ui && ui->transform()->parent() ? dynamic_cast<TesselEngine::RectTransform*>(ui->transform()->parent())
                                                 : nullptr;
    auto* parent = down ? dynamic_cast<TesselEngine::RectTransform*>(down->parent()) : nullptr;
    if (down && root && parent) {
        const auto r = root->rect();
        // A root of 1080 by 1920 and a parent anchored up to 0.6 give 1080 by 1152. The clamp
        // keeps the height between zero and the root's own.
        down->SetSizeDelta({r.width, r.height * std::clamp(parent->anchorMax().y, 0.0f, 1.0f)});
    }
}

void MergeAntView::onViewDisable() {
    ViewBase::onViewDisable();
    FinishPendingEffect();
}

void MergeAntView::onViewUpdate() {
    // A place gained since the last showing breathes while its animator runs.
    m_pulse += TesselEngine::Time::deltaTime();
    // One breath takes a second, as the factor is two pi: a quarter second in, the scale is 1.06,
    // at three quarters 0.94. The shared m_pulse keeps the places in step.
    const float s = 1.0f + 0.06f * std::sin(m_pulse * 6.2831853f);
    for (GameObject* place : Places()) {
        auto* anim = place->GetComponent<TesselEngine::Animator>();
        GameObject* frame = place->FindChild("Frame");
        if (!anim || !frame) continue;
        // The animator's enabled flag, set by SetGridInfo, picks the breathing places. The others
        // are put back to full size, so a frame whose animator was switched off isn't left
        // mid-breath.
        frame->transform()->SetLocalScale(anim->enabled() ? TesselEngine::Vector3(s, s, 1.0f)
                                                          : TesselEngine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void MergeAntView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Merge" && name != "Help" && name != "Exit" && name != "Shop") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

// An unknown name or a missing widget is passed over silently. NewMark has no single widget: it
// goes to each place in the grid, so places already filled get the new wording without a refill.
void MergeAntView::SetText(const std::string& name, const std::string& value) {
    TesselEngine::Text* t = nullptr;
    if (name == "Title") t = text_Title.get();
    if (name == "MergeLabel") t = text_MergeLabel.get();
    if (name == "ShopLabel") t = text_ShopLabel.get();
    if (name == "Hint") t = text_Hint.get();
    if (name == "OK") t = text_OK.get();
    if (name == "Total") t = text_Count.get();
    if (name == "NewMark")
        for (GameObject* p : Places()) WindowTools::SetText(p, "New/Text", value);
    if (t) t->SetText(value);
}

void MergeAntView::SetDiamond(int num) {
    if (auto* t = text_Diamond.get()) t->SetText(std::to_string(num));
}

// Returns the places in child order, locked ones included. Counting starts at 1 to pass the
// template. The pointers are raw, so don't keep them over a refill, which may destroy places.
std::vector<GameObject*> MergeAntView::Places() const {
    std::vector<GameObject*> out;
    GameObject* grid = go_Grid.get();
    if (!grid) return out;
    for (int i = 1; i < grid->transform()->childCount(); ++i) {
        GameObject* g = grid->transform()->GetChild(i)->gameObject();
        if (!g->destroying()) out.push_back(g);
    }
    return out;
}

// Empties the list and its count together, then lets RefreshSlots hide the slot icons and disable
// the merge button. The grid's toggles aren't touched here; SetGridInfo resets those of the ants
// it shows.
void MergeAntView::ClearSelection() {
    selectAntDic.clear();
    mergeIndex = 0;
    RefreshSlots();
}

// Refills the grid, reusing places from the last filling. An index stands for an owned ant, an
// open empty place or a locked place, in that order. The caller's list is sorted in place. A
// place's name carries its meaning onward: the ant's id, "0" when empty, or the house id when
// locked.
void MergeAntView::SetGridInfo(std::vector<NormalAntInfoPtr>& normalAntInfoList, int curBuyHaveAntNum,
                               int curMaxHaveAntNum, int curWaitUnlockAntNum, int startMaxHaveAntNum,
                               int beginAddAntNumHouseId, UnlockAction unlockAction) {
    // 1.
    WindowTools::SetActive(go_Mask.get(), false);
    ClearSelection();
    for (auto& img : mergeImageList)
        if (TesselEngine::Image* i = img.get()) {
            i->gameObject()->SetActive(false);
            WindowTools::SetActive(ChildAt(i->gameObject(), 0), false);
        }
    WindowTools::SetActive(go_Effect.get(), false);
    if (TesselEngine::Image* ant = img_Ant.get()) ant->gameObject()->SetActive(false);
    // 2.
    MergeAntRules::SortForGrid(normalAntInfoList);
    GameObject* grid = go_Grid.get();
    GameObject* item = go_Item.get();
    if (!grid || !item) return;
    // 3. The grid's places: every place a map can open, and never fewer than the ants owned.
    const int ants = static_cast<int>(normalAntInfoList.size());
    // The same sum as MergeAntRules::OpenPlaces, so the place at index open is the one UnlockPlace
    // accepts.
    const int open = curMaxHaveAntNum + curBuyHaveAntNum;
    const int maxPlaces =
        Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ParamsData>().GetIntParam("Max_Have_Ant_Num");
    // With Max_Have_Ant_Num 30, curBuyHaveAntNum 2, 12 open and 5 ants, 32 places are wanted.
    // Taking the largest number keeps ants visible even when they outnumber the places, up to
    // kMaxPlaces.
    const int want = std::clamp(std::max({maxPlaces + curBuyHaveAntNum, ants, open}), 0, kMaxPlaces);
    // The minus one leaves out the template. A failed copy ends the loop, which might otherwise
    // never finish; the filling below skips the places it lacks.
    while (grid->transform()->childCount() - 1 < want)
        if (!TesselEngine::Object::Instantiate(*item, grid->transform())) break;
    // Removal must be immediate, because the loop tests childCount, which has to drop on each
    // pass. Taking from the end spares the template.
    while (grid->transform()->childCount() - 1 > want)
        TesselEngine::Object::DestroyImmediate(ChildAt(grid, grid->transform()->childCount() - 1));
    // 4.
    const int fresh = open - curWaitUnlockAntNum;
    for (int i = 0; i < want; ++i) {
        GameObject* place = ChildAt(grid, i + 1);
        if (!place) continue;
        auto* button = place->GetComponent<TesselEngine::Button>();
        // A reused button still has the action of the last filling; without this, one click would
        // run several.
        if (button) button->onClick.RemoveAllListeners();
        auto* anim = place->GetComponent<TesselEngine::Animator>();
        auto* frame = At<TesselEngine::Image>(place, "Frame");
        if (i < ants && normalAntInfoList[static_cast<size_t>(i)]) {
            const auto& ant = *normalAntInfoList[static_cast<size_t>(i)];
            WindowTools::SetActive(place, "Level", true);
            WindowTools::SetText(place, "Level/Text", std::to_string(ant.AntLv));
            SetSprite(frame, kAntFramePath, ant.AntLv);
            WindowTools::SetActive(place, "New", ant.isNew > 0);
            WindowTools::SetText(place, "New/Text", WindowTools::Text(AntWindowTexts::NewMark));
            WindowTools::SetActive(place, "Lock", false);
            WindowTools::SetActive(place, "Icon", true);
            SetSprite(At<TesselEngine::Image>(place, "Icon"), kAntIconPath, ant.AntLv, true);
            if (auto* toggle = At<TesselEngine::Toggle>(place, "Icon")) {
                // Listeners go before the toggle is reset, so that switching it off can't run
                // AntSelectAction from the last filling. Top-level ants get no new listener and so
                // can't be selected.
                toggle->onValueChanged.RemoveAllListeners();
                toggle->SetIsOn(false);
                toggle->SetInteractable(true);
                if (ant.AntLv < MergeAntRules::kTopLevel) {
                    // The listener holds a reference it can test, as a later refill may destroy
                    // the place.
                    TesselEngine::ObjectRef<GameObject> ref(place);
                    toggle->onValueChanged.AddListener([this, ref](bool on) {
                        if (GameObject* p = ref.get()) AntSelectAction(p, on);
                    });
                }
            }
            WindowTools::SetActive(place, "Select", ant.AntLv < MergeAntRules::kTopLevel);
            if (anim) anim->SetEnabled(false);
            WindowTools::SetActive(place, "Tip", false);
            place->SetName(ant.Uid.str());
        } else if (i < open) {
            for (const char* c : {"Level", "New", "Select", "Icon", "Lock", "Tip"})
                WindowTools::SetActive(place, c, false);
            SetSprite(frame, kAntFramePath, 1);
            // With 12 places open and 2 waiting, fresh is 10, so places 10 and 11 breathe unless
            // ants fill them.
            if (anim) anim->SetEnabled(i >= fresh);
            place->SetName("0");
        } else {
            for (const char* c : {"Level", "New", "Select", "Icon"}) WindowTools::SetActive(place, c, false);
            WindowTools::SetActive(place, "Lock", true);
            SetSprite(frame, kAntFramePath, 1);
            if (anim) anim->SetEnabled(false);
            // House ids run in step with the places: with beginAddAntNumHouseId 100 and
            // startMaxHaveAntNum 10, place 12 gets 102.
            const int houseId = i + beginAddAntNumHouseId - startMaxHaveAntNum;
            const bool first = i == open;
            // Locked places beyond the first also answer a click, but pass false as the last
            // argument. The values are copied because i changes and the locals end with each pass.
            if (button && unlockAction)
                button->onClick.AddListener([unlockAction, i, houseId, first] { unlockAction(i, houseId, first); });
            WindowTools::SetActive(place, "Tip", first);
            place->SetName(std::to_string(houseId));
        }
        place->SetActive(true);
    }
    // 5.
    if (auto* t = text_Count.get()) t->SetText(AntWindowTexts::Format(AntWindowTexts::TotalAnts, std::to_string(ants)));
}

// The ids come in the order of selection and may be fewer than three, so Merge can still refuse
// them.
std::vector<std::string> MergeAntView::GetSelectAntListUid() {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : selectAntDic) out.push_back(name);
    return out;
}

// Handles one ant's toggle being switched. mergeIndex must equal the size of selectAntDic, so the
// two change together. The first ant chosen fixes the level, and toggles of other levels stay
// locked until the selection is empty again.
void MergeAntView::AntSelectAction(GameObject* place, bool value) {
    if (!place) return;
    // 1.
    const int level = LevelOf(place);
    const std::string name = place->name();
    auto selected =
        std::find_if(selectAntDic.begin(), selectAntDic.end(), [&](const auto& e) { return e.first == name; });
    if (value) {
        // 2.
        if (level >= MergeAntRules::kTopLevel) return;
        // A fourth ant is turned down by switching its toggle back. If that calls this method
        // again, the name isn't in the list and nothing is removed.
        if (mergeIndex >= MergeAntRules::kMergeCount) {
            if (auto* toggle = At<TesselEngine::Toggle>(place, "Icon")) toggle->SetIsOn(false);
            return;
        }
        // Switching on an ant already listed adds nothing, which keeps the ids distinct as
        // SelectionLevel demands.
        if (selected == selectAntDic.end()) {
            auto* icon = At<TesselEngine::Image>(place, "Icon");
            selectAntDic.emplace_back(name, icon ? icon->sprite() : nullptr);
            mergeIndex += 1;
            FlashLight(place);
        }
    } else if (selected != selectAntDic.end()) {
        // 3.
        selectAntDic.erase(selected);
        // Later ants have now moved up: removing the first of three leaves the other two in slots
        // 0 and 1.
        mergeIndex -= 1;
    }
    // 4. Only ants of the first selected ant's level can join it.
    if (mergeIndex == 0) {
        for (GameObject* p : Places())
            if (auto* t = At<TesselEngine::Toggle>(p, "Icon")) t->SetInteractable(true);
    } else if (mergeIndex == 1) {
        // Going from two ants back to one repeats this with the same result, since the ant removed
        // had the same level.
        for (GameObject* p : Places())
            if (LevelOf(p) != level)
                if (auto* t = At<TesselEngine::Toggle>(p, "Icon")) t->SetInteractable(false);
    }
    // 5.
    RefreshSlots();
}

// Draws the slots from selectAntDic alone, so it can run after any change to it. With two ants,
// slots 0 and 1 show their icon and child 1, while child 2 appears in all slots together once the
// third ant is in.
void MergeAntView::RefreshSlots() {
    const int n = static_cast<int>(selectAntDic.size());
    for (int k = 0; k < static_cast<int>(mergeTransfromList.size()); ++k) {
        TesselEngine::Image* icon = k < static_cast<int>(mergeImageList.size()) ? mergeImageList[k].get() : nullptr;
        if (icon) {
            if (k < n) icon->SetSprite(selectAntDic[static_cast<size_t>(k)].second);
            icon->gameObject()->SetActive(k < n);
        }
        GameObject* slot = mergeTransfromList[static_cast<size_t>(k)].get();
        WindowTools::SetActive(ChildAt(slot, 1), k < n);
        WindowTools::SetActive(ChildAt(slot, 2), n == MergeAntRules::kMergeCount);
    }
    if (auto* b = btn_Merge.get()) b->SetInteractable(n == MergeAntRules::kMergeCount);
}

// Shows the place's light in full white and fades it over a second. The closures hold a testable
// reference, as a refill can destroy the place before the fade ends.
void MergeAntView::FlashLight(GameObject* place) {
    auto* light = At<TesselEngine::Image>(place, "Light");
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!light) return;
    light->gameObject()->SetActive(true);
    light->SetColor(TesselEngine::Color(1, 1, 1, 1));
    if (!tm) return;
    TesselEngine::ObjectRef<TesselEngine::Image> ref(light);
    tm->To([ref] { return ref.get() ? glm::vec4(ref.get()->color()) : glm::vec4(0.0f); },
           [ref](glm::vec4 c) {
               if (auto* l = ref.get()) l->SetColor(TesselEngine::Color(c));
           },
           glm::vec4(0.0f, 0.0f, 0.0f, 0.0f), 1.0f)
        .SetTarget(light, light->Watch())
        .OnComplete([ref] {
            // The light is set back to white because the tween left its colour fully transparent.
            if (auto* l = ref.get()) {
                l->gameObject()->SetActive(false);
                l->SetColor(TesselEngine::Color(1, 1, 1, 1));
            }
        });
}

// Replaces the row's cells with one copy of the template per prop, then slides the row in. The
// template must stay child 0, which the removal spares; clearing runs from the last child down so
// that the indices still to visit stay valid.
void MergeAntView::SetShopAnt(const std::vector<Nq::Game::Data::PropBaseInfo>& propBaseInfoList,
                              std::function<void(int propId)> action) {
    GameObject* row = rect_ShopGrid.get();
    GameObject* item = go_ShopGridItem.get();
    if (!row || !item) return;
    // 1.
    for (int i = row->transform()->childCount() - 1; i >= 1; --i)
        TesselEngine::Object::DestroyImmediate(ChildAt(row, i));
    // 2.
    for (const auto& prop : propBaseInfoList) {
        GameObject* cell = TesselEngine::Object::Instantiate(*item, row->transform());
        if (!cell) continue;
        cell->SetName(std::to_string(prop.PropId));
        WindowTools::SetText(cell, "Level/Text", prop.IconName);
        if (auto* icon = At<TesselEngine::Image>(cell, "Icon"))
            icon->SetSprite(CommonTool::LoadSprite(prop.IconPath, prop.IconName));
        WindowTools::SetText(cell, "Price/Text", std::to_string(prop.Price));
        // The id is copied because prop refers to the caller's list, which the button's action may
        // outlive.
        const int id = prop.PropId;
        if (auto* b = WindowTools::ButtonAt(cell, "Price")) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([action, id] {
                if (action) action(id);
            });
        }
        cell->SetActive(true);
    }
    // 3. The row slides in from below.
    auto* rt = dynamic_cast<TesselEngine::RectTransform*>(row->transform());
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!rt) return;
    // A slide still running from an earlier call would pull the row away from its new start
    // position.
    m_shopSlide.Kill();
    // A row 200 high starts at -200 and rises to 0, passing it slightly before settling, as
    // OutBack does.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, -rt->rect().height});
    // With no tween manager the row is placed at its end position at once; otherwise it would stay
    // at the start.
    if (!tm) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, 0.0f});
        return;
    }
    TesselEngine::ObjectRef<TesselEngine::RectTransform> ref(rt);
    m_shopSlide = tm->To([ref] { return ref.get() ? ref.get()->anchoredPosition().y : 0.0f; },
                         [ref](float y) {
                             if (auto* r = ref.get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                         },
                         0.0f, 1.0f)
                      .SetEase(TesselEngine::Ease::OutBack)
                      .SetTarget(rt, rt->Watch());
}
