#pragma once
// The garden catalogue ("Prefab/UI/MainScene/GardenView"): the map's garden items as cards, one
// block per item type titled with the type and its purchases, in one scrolled grid; the list
// jumps or scrolls to an item, and the confirmation panel of a purchase opens over it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/GardenItemType.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/garden/IGardenView.h"

namespace TesselEngine {
class GameObject;
class Image;
class RectTransform;
class Template;
class Text;
}  // namespace TesselEngine
class GardenItemView;

class GardenView : public ViewBase<IGardenView> {
public:
    using GardenItemType = Nq::Game::Data::GardenItemType;
    static constexpr const char* kTemplatePath = "Prefab/UI/ViewChild";
    static constexpr const char* kTypeIconPath = "Textures/UI/GardenType";
    // Height of a block's title above its cards.
    static constexpr float kTitleHeight = 110.0f;
    static constexpr const char* m_Str_ItemTypeName = "{0} ({1}/{2})";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetOnUnlockItemClick(std::function<void()> actUnCanUnlock) override {
        OnActionUnCanUnlock = std::move(actUnCanUnlock);
    }
    void SetOnUnCanBuyItemClick(std::function<void(int)> actUnCanBuy) override {
        OnActionUnCanBuy = std::move(actUnCanBuy);
    }
    void SetOnBuyItemClick(std::function<void(int)> actBuyItem) override { OnActionBuyItem = std::move(actBuyItem); }
    void InitViewShow(ItemList& userGardenItemInfoList) override;
    void UpdViewShow() override;
    void SetViewVisiable(bool isVisiable) override;
    void SetBuySuccPanel(bool isShow, const Nq::Game::Data::UserGardenItemInfo* userItemInfo) override;
    void SetGirdPosition(const Nq::Game::Data::UserGardenItemInfo* userItemInfo) override;
    void AutoMoveToItemPos(const Nq::Game::Data::UserGardenItemInfo* userItemInfo) override;
    void SetText(const std::string& name, const std::string& value) override;

    // Where the grid stands for the item (its anchored y).
    float GetGirdPosition(const Nq::Game::Data::UserGardenItemInfo& userItemInfo) const;
    // The cards of a type, in spawn order; every card (tests, diagnostics).
    std::vector<GardenItemView*> Cards(GardenItemType type) const;
    std::vector<GardenItemView*> Cards() const;
    std::string BlockTitle(GardenItemType type) const;
    float GridY() const;
    bool JumpPending() const { return m_IsStartMovePos; }
    bool Visible() const;

protected:
    void onViewAwake() override;
    void onViewDestroy() override;

private:
    struct Block {
        TesselEngine::ObjectRef<TesselEngine::GameObject> item, title;
        TesselEngine::ObjectRef<TesselEngine::Text> titleText;
        TesselEngine::ObjectRef<TesselEngine::GameObject> grid;
        std::vector<TesselEngine::ObjectRef<GardenItemView>> cards;
    };
    void UpdTypeTitles();
    TesselEngine::Routine LayoutRoutine();
    TesselEngine::RectTransform* GridRect() const;
    void SetGridY(float y);
    void FillBuySuccPanel(const Nq::Game::Data::UserGardenItemInfo& item);

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_Parent, m_GardenTypeParent;
    std::shared_ptr<const TesselEngine::Template> m_GardenTypeItemPfb, m_GardenItemPfb;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_BuyItemSuccPanel, m_BuyItemAnimGo;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_ItemName, Txt_Tip, Txt_AddEarn, m_Title, m_ConfirmTitle,
        m_ConfirmOk;
    TesselEngine::ObjectRef<TesselEngine::Image> Img_ItemIcon;
    TesselEngine::ObjectRef<TesselEngine::Button> Btn_BuySuccOk, Btn_BuySuccClose;
    // The blocks by type, in type order.
    std::map<GardenItemType, Block> m_Blocks;
    bool m_IsStartMovePos = false;
    int m_MoveItemId = 0;
    int m_MoveMapId = 0;
    TesselEngine::Tween m_Move, m_PanelIn;
    std::function<void(int)> OnActionBuyItem;
    std::function<void()> OnActionUnCanUnlock;
    std::function<void(int)> OnActionUnCanBuy;
    // The confirmation's action, run once its press has reached every listener of the button.
    std::function<void()> m_SureBuySucc;
    bool m_SurePending = false;
    // The item of the open confirmation, whose texts follow the language.
    const Nq::Game::Data::UserGardenItemInfo* m_PanelItem = nullptr;
};
